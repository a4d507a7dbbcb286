#include "campaigns/driver/race/PlayStartingMotorSounds.h"

#include "audio/library/Sonvale.h"
#include "progression/StaticData.h"
#include "race/modes/GameMode.h"

namespace velmora {

namespace {

constexpr std::string_view kMotorSoundGroup = "sfx_ui_countdown_motorsounds_pradell";

}  // namespace

void PlayStartingMotorSounds::OnEnable() {
    if (IsDriverCampaign(StaticData::SelectedGameMode())) {
        Sonvale::Play(kMotorSoundGroup);
    }
}

void PlayStartingMotorSounds::FadeOutAndStopMotorSounds() {
    if (IsDriverCampaign(StaticData::SelectedGameMode())) {
        Sonvale::Stop(kMotorSoundGroup);
    }
}

}  // namespace velmora
