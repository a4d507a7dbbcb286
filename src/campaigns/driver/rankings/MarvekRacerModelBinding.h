#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine {
class CheckReport;
}

namespace velmora {

/// One row of a ranking: place, driver, team with its badge, points and time. The player's row is highlighted.
class MarvekRacerModelBinding : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekRacerModelBinding>& p_schema);

    /// After a career race: only the player's row has a time.
    void InitializePilotItemEndCareerRace(int p_position, std::string_view p_pilotName, std::string_view p_team,
                                          float p_totalTime, bool p_isPlayer);
    /// In the standings. With `p_showScoreToSum` the points are what a race adds, and carry a "+", even +0.
    void InitializePilotItemTrackSelection(int p_position, std::string_view p_pilotName, std::string_view p_team,
                                           int p_score, bool p_isPlayer, bool p_showScoreToSum);
    void InitializePilotItemEndRace(int p_position, std::string_view p_pilotName, std::string_view p_team, int p_score,
                                    float p_totalTime);
    /// Dashes, and no badge.
    void ClearScoreValues();
    void SetTeamImage(std::string_view p_teamId);

    /// 75.5 s is "01' 15'' 50"; hours are dropped, and no time at all shows dashes.
    static std::string DecomposeTime(float p_seconds);
    /// What a row shows of a driver's name; the placeholder of a name that was taken twice is replaced.
    static std::string ShownName(std::string_view p_pilotName);
    /// For a `Check`: a championship's table has a row for each of its twenty drivers, no more and no fewer.
    static void CheckRowsOfEveryDriver(const engine::Object& p_table, engine::CheckReport& p_report);

private:
    void ShowRow(int p_position, std::string_view p_pilotName, std::string_view p_team);
    void SetTime(const std::string& p_time);

    engine::Handle<engine::Text> m_position;
    engine::Handle<engine::Text> m_name;
    engine::Handle<engine::Text> m_team;
    engine::Handle<engine::Text> m_score;
    engine::Handle<engine::Text> m_time;
    engine::Handle<engine::Image> m_teamLogo;
    engine::Handle<engine::Object> m_playerBar;
};

}  // namespace velmora
