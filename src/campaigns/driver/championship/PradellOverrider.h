#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace velmora {

/// Replaces a driver-campaign race's rivals and pace by those of the career, or of the championship's difficulty.
class PradellOverrider : public engine::Component {
public:
    static void Describe(engine::Schema<PradellOverrider>& p_schema);

    /// Null leaves the choice to the audio manager.
    const std::shared_ptr<engine::AudioClip>& MusicToUse() const { return m_musicToUse; }

protected:
    void OnStart() override;

private:
    struct Overrides {
        static void Describe(engine::Schema<Overrides>& p_schema);

        engine::Handle<engine::Object> EnemySplinesObject;
        engine::Handle<engine::Object> SplineBandingObject;
        /// 0 keeps the race's own.
        float ReferencePlayerSpeed = 0.0f;
    };

    engine::Routine OverrideWhenRaceIsSetUp();
    const Overrides& ChampionshipOverrides() const;
    static void ApplyOverrides(const Overrides& p_overrides);

    Overrides m_career;
    Overrides m_easy;
    Overrides m_medium;
    Overrides m_hard;
    std::shared_ptr<engine::AudioClip> m_musicToUse;
};

}  // namespace velmora
