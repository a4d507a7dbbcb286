/*
 * Fills the pieces of a race's card: laps and length, tokens, best result with its trophy, and the
 * icons for light and weather. The Describe methods bind the references by name, and the setters
 * write straight into the objects referred to. No setter remembers the race it was given, so a
 * card can be refilled for another race, and each call has to overwrite what the last one left.
 * Icons that may be left out go through one null-tolerant helper, while required references are
 * used directly.
 */
#include "menus/map/RaceCardParts.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {
namespace {

constexpr float kMetresPerKilometre = 1000.0f;
constexpr float kKilometresPerMile = 1.6f;  // the round figure that every screen uses

void ShowIf(const engine::Handle<engine::Object>& p_object, bool p_shown) {
    if (p_object) {
        p_object->SetActive(p_shown);
    }
}

/// The length, and the text key of its unit.
std::pair<float, std::string_view> InPreferredUnit(float p_metres) {
    // For 4800 metres this gives 4.8 kilometres, or 4800 / 1000 / 1.6 = 3.0 miles. Any other unit
    // keeps the length in metres.
    switch (UserProfilePersistence::Instance().GetUserProfile()->FavoriteSpeedUnit) {
        case SpeedConverterUtils::SpeedUnit::KilometersPerHour:
            return {p_metres / kMetresPerKilometre, "kilometers_abbreviation"};
        case SpeedConverterUtils::SpeedUnit::MilesPerHour:
            return {p_metres / kMetresPerKilometre / kKilometresPerMile, "miles_abbreviation"};
        default:
            return {p_metres, "meters_abbreviation"};
    }
}

}  // namespace

void RaceInformation::Describe(engine::Schema<RaceInformation>& p_schema) {
    p_schema.Field("number_of_laps", &RaceInformation::NumberOfLaps).Required();
    p_schema.Field("track_length", &RaceInformation::TrackLength).Required();
    p_schema.Field("length_unit", &RaceInformation::LengthUnit).Required();
}

void RaceInformation::SetRaceInformation(int p_laps, float p_metres) const {
    const auto [length, unitKey] = InPreferredUnit(p_metres);
    NumberOfLaps->SetText(std::to_string(p_laps));
    // One decimal is kept, so 4830 metres reads as 4.8 in kilometres.
    TrackLength->SetText(engine::Format("{0:0.0}", length));
    LengthUnit->SetText(TextLocalization::Localize(unitKey));
}

void ScoreInformation::ScoreSection::Describe(engine::Schema<ScoreSection>& p_schema) {
    p_schema.Field("parent", &ScoreSection::Parent).Required();
    p_schema.Field("coin_count", &ScoreSection::CoinCount).Required();
    p_schema.Field("max_count", &ScoreSection::MaxCount).Required();
}

void ScoreInformation::Describe(engine::Schema<ScoreInformation>& p_schema) {
    p_schema.Field("normal_score_bar", &ScoreInformation::NormalScoreBar).Required();
    p_schema.Field("pro_score_bar", &ScoreInformation::ProScoreBar).Required();
}

void ScoreInformation::SetScore(bool p_proScore, int p_count, int p_maximum) const {
    // The two parents get opposite values, so one bar replaces the other when a card is refilled.
    NormalScoreBar.Parent->SetActive(!p_proScore);
    ProScoreBar.Parent->SetActive(p_proScore);
    const ScoreSection& bar = p_proScore ? ProScoreBar : NormalScoreBar;
    // A negative count is shown as 0. The maximum is written as it comes.
    bar.CoinCount->SetText(std::to_string(std::max(p_count, 0)));
    bar.MaxCount->SetText(fmt::format("/{}", p_maximum));
}

void TrophyIcons::Describe(engine::Schema<TrophyIcons>& p_schema) {
    p_schema.Field("pro_gold", &TrophyIcons::ProGold);
    p_schema.Field("gold", &TrophyIcons::Gold);
    p_schema.Field("silver", &TrophyIcons::Silver);
    p_schema.Field("bronze", &TrophyIcons::Bronze);
}

void TrophyIcons::Show(int p_position, bool p_proScore) const {
    // The enum's order doubles as the finishing place: Gold is 1, Silver 2 and Bronze 3. Place 2
    // is therefore cast to Silver, while 0 or 4 becomes None and hides all the icons. Reordering
    // the enum would break the cast.
    const bool isOnPodium = p_position >= 1 && p_position <= static_cast<int>(ETrophyColor::Bronze);
    const ETrophyColor color = isOnPodium ? static_cast<ETrophyColor>(p_position) : ETrophyColor::None;
    ShowIf(ProGold, color == ETrophyColor::Gold && p_proScore);
    ShowIf(Gold, color == ETrophyColor::Gold && !p_proScore);
    ShowIf(Silver, color == ETrophyColor::Silver);
    ShowIf(Bronze, color == ETrophyColor::Bronze);
}

void BestInformation::Square::Describe(engine::Schema<Square>& p_schema) {
    p_schema.Field("bar", &Square::Bar).Required();
    p_schema.Field("fields", &Square::Fields).Required();
}

void BestInformation::Describe(engine::Schema<BestInformation>& p_schema) {
    p_schema.Field("squares", &BestInformation::Squares).Required();
    p_schema.Field("best_time", &BestInformation::BestTime).Required();
    p_schema.Field("trophies", &BestInformation::Trophies);
}

BestInformation::EQualification BestInformation::QualificationOf(int p_position, int p_qualificationPosition) {
    // Position 0 has to be caught here, since it would otherwise pass as better than the limit.
    // With a limit of 3, place 1 is First, 2 and 3 are Qualified, and 0 and 4 are NotQualified.
    if (p_position < 1 || p_position > p_qualificationPosition) {
        return EQualification::NotQualified;
    }
    return p_position == 1 ? EQualification::First : EQualification::Qualified;
}

void BestInformation::SetBestInformation(int p_position, double p_bestTime, bool p_proScore,
                                         int p_qualificationPosition) const {
    // The enum's value is the index into the array, so both must keep the same order.
    const Square& shown = Squares.at(static_cast<std::size_t>(QualificationOf(p_position, p_qualificationPosition)));
    for (const Square& square : Squares) {
        // Squares are compared by address, which leaves exactly one bar on.
        square.Bar->SetActive(&square == &shown);
    }
    // A place outside the limit is still written out: with a limit of 3, place 5 appears in the
    // NotQualified square. Only a race without a finish gets the dashes.
    if (p_position > 0) {
        shown.Fields.ShowInCapitals(p_position);
    } else {
        shown.Fields.Position->SetText("--");
        shown.Fields.Suffix->SetText("");
    }

    constexpr double kNoTime = -1.0;
    // A time below the shortest one accepted is replaced by -1 before it is shown. This call must
    // precede the replacement below, which edits the text it leaves in the seconds field.
    BestTime.Show(p_bestTime >= PlayerRace::kShortestTime ? p_bestTime : kNoTime);
    // A card is short of room, and marks the seconds with one character.
    BestTime.Seconds->SetText(engine::ReplaceAll(BestTime.Seconds->GetText(), "''", "\""));
    Trophies.Show(p_position, p_proScore);
}

void ConditionIcons::Describe(engine::Schema<ConditionIcons>& p_schema) {
    p_schema.Field("day_icon", &ConditionIcons::DayIcon);
    p_schema.Field("sunset_icon", &ConditionIcons::SunsetIcon);
    p_schema.Field("night_icon", &ConditionIcons::NightIcon);
    p_schema.Field("cloudy_icon", &ConditionIcons::CloudyIcon);
    p_schema.Field("rain_icon", &ConditionIcons::RainIcon);
    p_schema.Field("snow_icon", &ConditionIcons::SnowIcon);
}

// Time of day and weather are set independently, so a rainy night lights two icons. Each call sets
// every icon present, which clears those of the previous race.
void ConditionIcons::SetConditions(const RaceConditions& p_conditions) const {
    ShowIf(DayIcon, p_conditions.TimeOfDay == ETimeOfDay::Day);
    ShowIf(SunsetIcon, p_conditions.TimeOfDay == ETimeOfDay::Sunset);
    ShowIf(NightIcon, p_conditions.TimeOfDay == ETimeOfDay::Night);
    ShowIf(CloudyIcon, p_conditions.Weather == EWeather::Cloudy);
    ShowIf(RainIcon, p_conditions.Weather == EWeather::Rain);
    ShowIf(SnowIcon, p_conditions.Weather == EWeather::Snow);
}

}  // namespace velmora
