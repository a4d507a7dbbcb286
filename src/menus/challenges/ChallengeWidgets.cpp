/*
 * Fills the widgets of the daily challenge menu: the buttons in the race list, the panel of the
 * selected race and the bar of races won. The Describe functions bind the fields to named entries
 * of the scene's data, and the Setup functions then write plain values from the caller into them.
 * Nothing here looks up the player's records, so places, times and wins must be passed in again
 * whenever they change. List button and panel share ChallengeResultTexts for place and time, but
 * each has its own rule for the colour bars.
 */
#include "menus/challenges/ChallengeWidgets.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

void ChallengeResultTexts::Describe(engine::Schema<ChallengeResultTexts>& p_schema) {
    p_schema.Field("position", &ChallengeResultTexts::Position).Required();
    p_schema.Field("time", &ChallengeResultTexts::Time).Required();
}

// Places 1 to 20 are shown with their time. Anything else, such as 0 for a race never finished or
// 21, gives dashes, and the time passed in is then ignored.
void ChallengeResultTexts::Show(int p_bestPosition, double p_bestSeconds) const {
    if (p_bestPosition >= 1 && p_bestPosition <= kLastChallengePlace) {
        Position.Show(p_bestPosition);
        Time.Show(p_bestSeconds);
        return;
    }
    // The two texts are written directly here, because there is no number to show. Both must be
    // set, or a reused widget would keep the suffix of an earlier place.
    Position.Position->SetText("--");
    Position.Suffix->SetText(" ");
    // The same marks as a set time, so that no time reads differently from one screen to the next.
    constexpr double kNoTime = -1.0;
    Time.Show(kNoTime);
}

void RaceButtonWeeklyChallenges::Describe(engine::Schema<RaceButtonWeeklyChallenges>& p_schema) {
    using Self = RaceButtonWeeklyChallenges;
    p_schema.Field("race_name", &Self::m_raceName).Required();
    p_schema.Field("selected_highlight", &Self::m_selectedHighlight).Required();
    p_schema.Field("trophies", &Self::m_trophies).Required();
    p_schema.Field("default_color_bar", &Self::m_defaultColorBar).Required();
    p_schema.Field("gold_color_bar", &Self::m_goldColorBar).Required();
    p_schema.Field("second_color_bar", &Self::m_secondColorBar).Required();
    p_schema.Field("plain_color_bar", &Self::m_plainColorBar).Required();
    p_schema.Field("result", &Self::m_result);
}

// The four conditions cover every integer without overlap, so exactly one bar is active: 0 lights
// the default bar, 1 the gold one, 2 the second one, and 3, 21 or -1 the plain one. Keep that when
// changing a condition, or two bars or none will show.
void RaceButtonWeeklyChallenges::SetupRaceButton(std::string_view p_raceName, int p_bestPosition) {
    m_raceName->SetText(p_raceName);
    m_trophies.Show(p_bestPosition);
    m_defaultColorBar->SetActive(p_bestPosition == 0);
    m_goldColorBar->SetActive(p_bestPosition == 1);
    m_secondColorBar->SetActive(p_bestPosition == 2);
    m_plainColorBar->SetActive(p_bestPosition < 0 || p_bestPosition > 2);
}

void RaceButtonWeeklyChallenges::SetupRaceButton(std::string_view p_raceName, int p_bestPosition, bool p_proScore,
                                                 double p_bestSeconds) {
    SetupRaceButton(p_raceName, p_bestPosition);
    // The short overload has already set the trophies without the pro score, so this call must
    // come after it to have the last word.
    m_trophies.Show(p_bestPosition, p_proScore);
    // The result texts are optional in the schema, so a button without them still gets its name,
    // trophies and bar.
    if (m_result) {
        m_result->Show(p_bestPosition, p_bestSeconds);
    }
}

void SelectedRaceWeeklyChallenges::Describe(engine::Schema<SelectedRaceWeeklyChallenges>& p_schema) {
    using Self = SelectedRaceWeeklyChallenges;
    p_schema.Field("race_name_title", &Self::m_raceNameTitle).Required();
    p_schema.Field("track", &Self::m_track).Required();
    p_schema.Field("city_badge", &Self::m_cityBadge).Required();
    p_schema.Field("information", &Self::m_information).Required();
    p_schema.Field("conditions", &Self::m_conditions);
    p_schema.Field("trophies", &Self::m_trophies).Required();
    p_schema.Field("gold_color_bar", &Self::m_goldColorBar).Required();
    p_schema.Field("podium_color_bar", &Self::m_podiumColorBar).Required();
    p_schema.Field("plain_color_bar", &Self::m_plainColorBar).Required();
    p_schema.Field("result", &Self::m_result).Required();
}

// The lap count comes from the caller, since a challenge can differ from its base race in it,
// while name, city, outline and distance are those of the base race.
void SelectedRaceWeeklyChallenges::SetupRaceTrackValues(std::string_view p_raceItemId, int p_laps) {
    const std::shared_ptr<Race> race = GameItemContainer::WorldTourInstance().GetRaceById(p_raceItemId);
    // Leaves before the first write, so the panel never mixes the details of two races.
    if (!race) {
        return;
    }
    m_raceNameTitle->SetText(TextLocalization::Localize(race->ItemName));
    m_cityBadge->SetTexture(engine::Assets::TryLoad<engine::Texture>(fmt::format("map/cities/{}.svg", race->CityId)));
    m_track.SetupTrackRenderer(*race);
    m_information.SetRaceInformation(p_laps, race->RaceDistance);
}

// Second and third place share the podium bar here, unlike in the list button. Place 0 lights the
// plain bar, as does 4 or above, so again exactly one is active.
void SelectedRaceWeeklyChallenges::SetupRaceButton(int p_bestPosition, double p_bestSeconds) {
    m_result.Show(p_bestPosition, p_bestSeconds);
    m_trophies.Show(p_bestPosition);
    m_goldColorBar->SetActive(p_bestPosition == 1);
    m_podiumColorBar->SetActive(p_bestPosition == 2 || p_bestPosition == 3);
    m_plainColorBar->SetActive(p_bestPosition < 1 || p_bestPosition > 3);
}

void PrizeBarWeeklyChallenges::Describe(engine::Schema<PrizeBarWeeklyChallenges>& p_schema) {
    p_schema.Field("bar_module", &PrizeBarWeeklyChallenges::m_barModule).Required();
    p_schema.Field("progression_text", &PrizeBarWeeklyChallenges::m_progressionText).Required();
    p_schema.Field("bar_gold", &PrizeBarWeeklyChallenges::m_barGold);
    p_schema.Field("bar_black", &PrizeBarWeeklyChallenges::m_barBlack);
}

// The number of segments is whatever the scene holds under the bar; the race count goes only into
// the text. With 4 races and 3 won, the first three segments turn gold, the others black, and the
// text reads 3/4.
void PrizeBarWeeklyChallenges::SetupBarModules(int p_raceCount, int p_racesWon) {
    int index = 0;
    for (const engine::Handle<engine::Image>& segment : m_barModule->GetAllInChildren<engine::Image>()) {
        segment->SetColor(index++ < p_racesWon ? m_barGold : m_barBlack);
    }
    m_progressionText->SetText(fmt::format("{}/{}", p_racesWon, p_raceCount));
}

}  // namespace velmora
