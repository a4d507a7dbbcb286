#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "menus/map/RaceCardParts.h"
#include "menus/race_ui/RaceTexts.h"
#include "road/weather/RaceConditions.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

/// The gold, silver and bronze trophy, of which a podium place shows one.
struct Trophies {
    static void Describe(engine::Schema<Trophies>& p_schema);

    void Show(int p_position) const;

    engine::Handle<engine::Object> Gold;
    engine::Handle<engine::Object> Silver;
    engine::Handle<engine::Object> Bronze;
};

/// One of the day's races in the list.
class RaceButtonWeeklyChallenges : public engine::Component {
public:
    static void Describe(engine::Schema<RaceButtonWeeklyChallenges>& p_schema);

    /// A best position of 0 means that the race was never finished.
    void SetupRaceButton(std::string_view p_raceName, int p_bestPosition);
    void SetSelectedRace(bool p_selected) { m_selectedHighlight->SetActive(p_selected); }

private:
    engine::Handle<engine::Text> m_raceName;
    engine::Handle<engine::Object> m_selectedHighlight;
    Trophies m_trophies;
    engine::Handle<engine::Object> m_defaultColorBar;
    engine::Handle<engine::Object> m_goldColorBar;
    engine::Handle<engine::Object> m_secondColorBar;
    engine::Handle<engine::Object> m_plainColorBar;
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

    Trophies m_trophies;
    engine::Handle<engine::Object> m_goldColorBar;
    engine::Handle<engine::Object> m_podiumColorBar;
    engine::Handle<engine::Object> m_plainColorBar;
    PositionFields m_position;
    TimeFields m_time;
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
