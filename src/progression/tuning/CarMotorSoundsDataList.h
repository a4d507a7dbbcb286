#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixer.h"
#include "progression/items/CarModel.h"

namespace engine {
class AudioClip;
}

namespace velmora {

/// The engine sounds of each family of motor.
struct CarMotorSoundsDataList : engine::Asset {
    struct MotorSoundData {
        static void Describe(engine::Schema<MotorSoundData>& p_schema);

        MotorType Type = MotorType::MuscleCar;
        engine::MixerGroup EngineMixerGroup;
        std::vector<std::shared_ptr<engine::AudioClip>> MotorSounds;
    };

    static void Describe(engine::Schema<CarMotorSoundsDataList>& p_schema);

    std::vector<MotorSoundData> MotorSoundDatas;

    /// Throws a `ContentError` for a type that has no record.
    MotorSoundData GetMotorSoundsForMotorType(MotorType p_type) const;

    void OnLoaded(const engine::Node& p_source) override;
};

}  // namespace velmora
