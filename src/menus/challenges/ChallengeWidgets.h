#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "menus/map/RaceCardParts.h"
#include "menus/map/TrackOutline.h"
#include "menus/race_ui/RaceTexts.h"
#include "road/weather/RaceConditions.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

/// A best position above this is no result.
constexpr int kLastChallengePlace = 20;

/// The best place and time, or dashes for a race that was never finished.
struct ChallengeResultTexts {
    static void Describe(engine::Schema<ChallengeResultTexts>& p_schema);

    void Show(int p_bestPosition, double p_bestSeconds) const;

    PositionFields Position;
    TimeFields Time;
};

/// One of the day's races in the list.
class RaceButtonWeeklyChallenges : public engine::Component {
public:
    static void Describe(engine::Schema<RaceButtonWeeklyChallenges>& p_schema);

    /// A best position of 0 means that the race was never finished.
    void SetupRaceButton(std::string_view p_raceName, int p_bestPosition);
    /// For a button that has texts of its own for the place and the time.
    void SetupRaceButton(std::string_view p_raceName, int p_bestPosition, bool p_proScore, double p_bestSeconds);
    void SetSelectedRace(bool p_selected) { m_selectedHighlight->SetActive(p_selected); }

private:
    engine::Handle<engine::Text> m_raceName;
    engine::Handle<engine::Object> m_selectedHighlight;
    TrophyIcons m_trophies;
    engine::Handle<engine::Object> m_defaultColorBar;
    engine::Handle<engine::Object> m_goldColorBar;
    engine::Handle<engine::Object> m_secondColorBar;
    engine::Handle<engine::Object> m_plainColorBar;
    std::optional<ChallengeResultTexts> m_result;
};

/// The details of the selected race.
class SelectedRaceWeeklyChallenges : public engine::Component {
public:
    static void Describe(engine::Schema<SelectedRaceWeeklyChallenges>& p_schema);

    /// An id that is no race of the world tour changes nothing.
    void SetupRaceTrackValues(std::string_view p_raceItemId, int p_laps);
    void SetupRaceButton(int p_bestPosition, double p_bestSeconds);
    void SetWeatherConditions(const RaceConditions& p_conditions) { m_conditions.SetConditions(p_conditions); }

private:
    engine::Handle<engine::Text> m_raceNameTitle;
    TrackOutline m_track;
    engine::Handle<engine::Image> m_cityBadge;
    RaceInformation m_information;
    ConditionIcons m_conditions;

    TrophyIcons m_trophies;
    engine::Handle<engine::Object> m_goldColorBar;
    engine::Handle<engine::Object> m_podiumColorBar;
    engine::Handle<engine::Object> m_plainColorBar;
    ChallengeResultTexts m_result;
};

/// How many of the day's races are won.
class PrizeBarWeeklyChallenges : public engine::Component {
public:
    static void Describe(engine::Schema<PrizeBarWeeklyChallenges>& p_schema);

    void SetupBarModules(int p_raceCount, int p_racesWon);

private:
    engine::Handle<engine::Object> m_barModule;  // the images below it are the segments
    engine::Handle<engine::Text> m_progressionText;
    engine::Color m_barGold;
    engine::Color m_barBlack = engine::kBlack;
};

}  // namespace velmora
