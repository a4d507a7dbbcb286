#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Freezes clips of its object's player while the game is paused.
class TimeDependentAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<TimeDependentAnimation>& p_schema);

private:
    struct WatchedClip {
        std::string name;
        std::optional<float> savedSpeed;  // set only while this component holds the clip still
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPause(bool p_paused);

    bool m_anyAnimation = false;
    std::vector<std::string> m_dependentAnimationNames;
    std::vector<WatchedClip> m_clips;
};

}  // namespace velmora
