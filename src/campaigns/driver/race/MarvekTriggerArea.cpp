/*
 * Turns the player's passage through a trigger prop into rain and crowd changes. The prop holds a
 * list of actions read from its scene data, and passes them one by one to a free function that
 * reaches the weather sound or the car's view through the application root.
 */
#include "campaigns/driver/race/MarvekTriggerArea.h"

#include "audio/ambience/WeatherSoundPlayer.h"
#include "core/roots/GxApplication.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

constexpr float kCrowdFadeInSeconds = 0.5f;
constexpr float kCrowdFadeOutSeconds = 0.25f;

/// The home crowd cheers only for the career's own driver.
void PlayCrowdSound(std::string_view p_side, bool p_isHomeCircuit) {
    // In a championship even the home actions fall back to the ordinary crowd.
    const bool isHomeCrowd = p_isHomeCircuit && StaticData::SelectedGameMode() != GameModeType::MarvekChampionship;
    // The clip name is built from its parts: a home action on the left gives
    // "sfx_environment_grandstands_crowd_interlagos_left" in the career and
    // "sfx_environment_grandstands_crowd_left" in a championship.
    GxApplication::Instance()->WeatherSound()->StartCrowd(
        kCrowdFadeInSeconds,
        fmt::format("sfx_environment_grandstands_crowd_{}{}", isHomeCrowd ? "interlagos_" : "", p_side));
}

}  // namespace

void MarvekTriggerAreaController::DoMarvekTriggerAction(OnTriggerActions p_action) {
    using enum OnTriggerActions;
    switch (p_action) {
        case StopRain:
        case StartRain:
            // Both rain actions share this call, and the comparison yields true only for the
            // start.
            GxApplication::Instance()->Game()->GetPlayerCar()->PlayerView()->SetRainActive(p_action == StartRain);
            break;
        case StartCheersCrowdCenter:
        case StartCheersCrowdCenterInterlagos:
            PlayCrowdSound("center", p_action == StartCheersCrowdCenterInterlagos);
            break;
        case StartCheersCrowdLeft:
        case StartCheersCrowdLeftInterlagos:
            PlayCrowdSound("left", p_action == StartCheersCrowdLeftInterlagos);
            break;
        case StartCheersCrowdRight:
        case StartCheersCrowdRightInterlagos:
            PlayCrowdSound("right", p_action == StartCheersCrowdRightInterlagos);
            break;
        case StopCheersCrowd:
            GxApplication::Instance()->WeatherSound()->StopCrowd(kCrowdFadeOutSeconds);
            break;
        // These two do nothing here, but naming them keeps every enumerator covered without a
        // default.
        case None:
        case WhoshEffect:
            break;
    }
}

void MarvekTriggerArea::Describe(engine::Schema<MarvekTriggerArea>& p_schema) {
    p_schema.Base<PropCollidable>();
    p_schema.Field("on_trigger_actions", &MarvekTriggerArea::m_onTriggerActions);
}

void MarvekTriggerArea::OnPlayerPass() const {
    // Order matters when a list both stops and starts the crowd, since the later action acts last.
    // An empty list does nothing.
    std::ranges::for_each(m_onTriggerActions, MarvekTriggerAreaController::DoMarvekTriggerAction);
}

}  // namespace velmora
