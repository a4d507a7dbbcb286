/*
 * Plays the countdown's motor sounds when the component is enabled and stops them through a static
 * call, each only in a mode that drives formula cars.
 */
#include "campaigns/driver/race/PlayStartingMotorSounds.h"

#include "core/sound/Sonvale.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

constexpr std::string_view kMotorSoundGroup = "sfx_ui_countdown_motorsounds_pradell";

}  // namespace

void PlayStartingMotorSounds::OnEnable() {
    if (CurrentGameMode().DrivesFormulaCars()) {
        Sonvale::Play(kMotorSoundGroup);
    }
}

void PlayStartingMotorSounds::FadeOutAndStopMotorSounds() {
    if (CurrentGameMode().DrivesFormulaCars()) {
        Sonvale::Stop(kMotorSoundGroup);
    }
}

}  // namespace velmora
