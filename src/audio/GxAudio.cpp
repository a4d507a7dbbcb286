/*
 * Plays the score sting that belongs to the selected car, building the sound's name from the car's
 * id.
 */
#include "audio/GxAudio.h"

#include "core/sound/Sonvale.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"

namespace velmora {
namespace {

// With no car selected the caller's fallback is used: "fury" gives
// "sfx_ui_race_totalscoreshine_fury".
void PlaySelectedCarSting(std::string_view p_fallbackCarId) {
    const std::string_view carId = StaticData::CarId;
    Sonvale::Play(GxAudio::StingOf(carId.empty() ? p_fallbackCarId : carId));
}

}  // namespace

// The id goes in unchanged, so each car that can be selected needs a sound with exactly this
// ending.
std::string GxAudio::StingOf(std::string_view p_carId) {
    return fmt::format("sfx_ui_race_totalscoreshine_{}", p_carId);
}

void GxAudio::PlayRaceOrTotalScoreSound() {
    PlaySelectedCarSting("fury");
}

void PlayCurrentCarModelSting::Describe(engine::Schema<PlayCurrentCarModelSting>& p_schema) {
    p_schema.Method("PlayCarSting", &PlayCurrentCarModelSting::PlayCarSting);
}

void PlayCurrentCarModelSting::PlayCarSting() {
    PlaySelectedCarSting("cruiser");
}

}  // namespace velmora
