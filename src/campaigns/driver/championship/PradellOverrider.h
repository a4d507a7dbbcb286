#pragma once

#include <array>
#include <memory>

#include "audio/AudioManager.h"
#include "engine/scene/Component.h"

namespace velmora {

class RivalPreset;

/// Replaces a driver-campaign race's rivals and pace by those of the career, or of the championship's difficulty.
class PradellOverrider : public engine::Component, public ISceneMusic {
public:
    static void Describe(engine::Schema<PradellOverrider>& p_schema);

    /// Null leaves the choice to the audio manager.
    const std::shared_ptr<engine::AudioClip>& MusicToUse() const override { return m_musicToUse; }

    /// The fields that replace the race's: the career's, then those of Easy, Medium and Hard.
    std::array<const RivalPreset*, 4> Sets() const;

protected:
    void OnStart() override;

private:
    struct Overrides {
        static void Describe(engine::Schema<Overrides>& p_schema);

        /// The rival groups and the banding that replace the race's.
        std::shared_ptr<RivalPreset> Preset;
        /// 0 keeps the race's own.
        float ReferencePlayerSpeed = 0.0f;
        /// The preset's groups and banding, made the first time that they are needed.
        engine::Handle<engine::Object> Holder;
    };

    engine::Routine OverrideWhenRaceIsSetUp();
    Overrides& ChampionshipOverrides();
    void ApplyOverrides(Overrides& p_overrides);
    engine::Object& HolderOf(Overrides& p_overrides);

    Overrides m_career;
    Overrides m_easy;
    Overrides m_medium;
    Overrides m_hard;
    std::shared_ptr<engine::AudioClip> m_musicToUse;
};

}  // namespace velmora
