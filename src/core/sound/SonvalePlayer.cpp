/*
 * Connects named animation and UI events to the sound library through methods that the schemas
 * expose. The dispatcher allows unknown names, while the player for buttons and toggles leaves
 * failure disallowed, so that a wrong name there is logged.
 */
#include "core/sound/SonvalePlayer.h"

#include "core/sound/Sonvale.h"
#include "engine/scene/Schema.h"

namespace Fenwold::Sonvale {

void SoundEventDispatcher::Describe(engine::Schema<SoundEventDispatcher>& p_schema) {
    p_schema.Method("PlaySound2D", &SoundEventDispatcher::PlaySound2D);
    p_schema.Method("PlaySound3D", &SoundEventDispatcher::PlaySound3D);
}

void SoundEventDispatcher::PlaySound2D(std::string_view p_groupName) {
    Sonvale::Play(p_groupName, /*p_allowFail=*/true);
}

void SoundEventDispatcher::PlaySound3D(std::string_view p_groupName) {
    // The position is read once, at the event, so the sound does not follow the object afterwards.
    Sonvale::Play(p_groupName, GetObject().Position(), /*p_looped=*/false, /*p_allowFail=*/true);
}

}  // namespace Fenwold::Sonvale

namespace velmora {

void SonvalePlayer::Describe(engine::Schema<SonvalePlayer>& p_schema) {
    p_schema.Method("Play", &SonvalePlayer::Play);
    p_schema.Method("PlayToggleSound", &SonvalePlayer::PlayToggleSound);
    p_schema.Method("PlayToggleUpgradeSound", &SonvalePlayer::PlayToggleUpgradeSound);
}

void SonvalePlayer::Play(std::string_view p_group) {
    Sonvale::Play(p_group);
}

void SonvalePlayer::PlayToggleSound(bool p_value) {
    // Switching off is silent, so a change from one toggle to another sounds once.
    if (p_value) {
        Sonvale::Play("sfx_ui_buttonselect");
    }
}

void SonvalePlayer::PlayToggleUpgradeSound(bool p_value) {
    if (p_value) {
        Sonvale::Play("sfx_ui_buttonupgrades");
    }
}

}  // namespace velmora
