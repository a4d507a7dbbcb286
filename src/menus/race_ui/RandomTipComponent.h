#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// Shows another tip each time the loading screen appears. The driver campaign has tips of its own.
class RandomTipComponent : public engine::Component {
public:
    static void Describe(engine::Schema<RandomTipComponent>& p_schema);

    /// The numbers of the general tips, both included.
    int MinRange = 1;
    int MaxRange = 1;

private:
    void OnEnable() override { ShowTip(); }
    void OnStart() override { ShowTip(); }
    void ShowTip();
    std::string DrawKey() const;

    engine::Handle<engine::Text> m_text;
};

}  // namespace velmora
