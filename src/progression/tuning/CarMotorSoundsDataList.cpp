/*
 * Describes the list of motor sounds, checks it once loaded and looks up the record of one motor
 * type. The check for duplicates lets the lookup stop at the first match.
 */
#include "progression/tuning/CarMotorSoundsDataList.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Schema.h"

namespace velmora {

void CarMotorSoundsDataList::MotorSoundData::Describe(engine::Schema<MotorSoundData>& p_schema) {
    // Required because the member defaults to MuscleCar, which a record without a type would
    // otherwise silently keep.
    p_schema.Field("type", &MotorSoundData::Type).Required();
    p_schema.Field("engine_mixer_group", &MotorSoundData::EngineMixerGroup);
    p_schema.Field("motor_sounds", &MotorSoundData::MotorSounds).Required();
}

void CarMotorSoundsDataList::Describe(engine::Schema<CarMotorSoundsDataList>& p_schema) {
    p_schema.Field("motor_sound_datas", &CarMotorSoundsDataList::MotorSoundDatas);
}

void CarMotorSoundsDataList::OnLoaded(const engine::Node& p_source) {
    for (const MotorSoundData& sounds : MotorSoundDatas) {
        // The count includes the record itself, so 1 is normal and 2 means a duplicate. An empty
        // list passes.
        if (std::ranges::count(MotorSoundDatas, sounds.Type, &MotorSoundData::Type) > 1) {
            p_source.Fail(fmt::format("{} is listed twice", engine::EnumName(sounds.Type)));
        }
    }
}

// Returns a copy of the record, but the clips in it are shared pointers and so stay shared with
// the list.
CarMotorSoundsDataList::MotorSoundData CarMotorSoundsDataList::GetMotorSoundsForMotorType(MotorType p_type) const {
    const auto found = std::ranges::find(MotorSoundDatas, p_type, &MotorSoundData::Type);
    if (found == MotorSoundDatas.end()) {
        throw engine::ContentError(Where(), fmt::format("there are no sounds for {}", engine::EnumName(p_type)));
    }
    return *found;
}

}  // namespace velmora
