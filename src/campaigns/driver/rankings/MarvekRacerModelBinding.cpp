/*
 * Writes one ranking row into its texts and badge. The three Initialize methods go through ShowRow
 * for place, name, team and badge, and differ in the points, time and highlight they add;
 * ClearScoreValues turns a row without a driver into dashes. The team, score and time texts are
 * optional, so a row may lack them and writes to them are guarded. Rows can be filled again: the
 * badge that clearing hides is switched back on by the next fill.
 */
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"

#include "campaigns/driver/rankings/MarvekTeamImageController.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

namespace {

constexpr std::string_view kDuplicateName = "DUPLICATE_ERROR_";
// Stands in for a rival whose drawn name was already taken.
constexpr std::string_view kStandInName = "Orin Vaskel";
constexpr std::string_view kNoValue = "--";

}  // namespace

void MarvekRacerModelBinding::Describe(engine::Schema<MarvekRacerModelBinding>& p_schema) {
    using Self = MarvekRacerModelBinding;
    p_schema.Field("position", &Self::m_position).Required();
    p_schema.Field("name", &Self::m_name).Required();
    p_schema.Field("team", &Self::m_team);
    p_schema.Field("score", &Self::m_score);
    p_schema.Field("time", &Self::m_time);
    p_schema.Field("team_logo", &Self::m_teamLogo).Required();
    p_schema.Field("player_bar", &Self::m_playerBar).Required();
}

// Rounds to whole milliseconds before splitting, so a carry reaches the minutes: 59.9996 s becomes
// 60000 ms and shows 01' 00'' 00, not sixty seconds. The last field is hundredths, cut and not
// rounded: 75.509 s gives 75509 ms, whose remainder 509 / 10 shows as 50.
std::string MarvekRacerModelBinding::DecomposeTime(float p_seconds) {
    if (p_seconds <= 0.0f) {
        return "--' --'' --";
    }
    const auto milliseconds = static_cast<long long>(std::llround(static_cast<double>(p_seconds) * 1000.0));
    constexpr long long kPerMinute = 60'000;
    constexpr long long kPerHour = 60 * kPerMinute;
    return fmt::format("{:02}' {:02}'' {:02}", milliseconds % kPerHour / kPerMinute, milliseconds % kPerMinute / 1000,
                       milliseconds % 1000 / 10);
}

// A substring test, so the marker is caught wherever it stands in the name; rivals whose names
// carry it all show the same replacement.
std::string MarvekRacerModelBinding::ShownName(std::string_view p_pilotName) {
    return std::string(engine::Contains(p_pilotName, kDuplicateName) ? kStandInName : p_pilotName);
}

void MarvekRacerModelBinding::ShowRow(int p_position, std::string_view p_pilotName, std::string_view p_team) {
    m_position->SetText(std::to_string(p_position));
    m_name->SetText(ShownName(p_pilotName));
    if (m_team) {
        m_team->SetText(TextLocalization::Localize(p_team));
    }
    // The badge is looked up by the raw team id, not by the localized text shown above.
    SetTeamImage(p_team);
}

void MarvekRacerModelBinding::SetTime(const std::string& p_time) {
    if (m_time) {
        m_time->SetText(p_time);
    }
}

void MarvekRacerModelBinding::InitializePilotItemEndCareerRace(int p_position, std::string_view p_pilotName,
                                                               std::string_view p_team, float p_totalTime,
                                                               bool p_isPlayer) {
    ShowRow(p_position, p_pilotName, p_team);
    // An empty text, not a skipped call, wipes a time left from an earlier use of the row.
    SetTime(p_isPlayer ? DecomposeTime(p_totalTime) : std::string());
    m_playerBar->SetActive(p_isPlayer);
}

void MarvekRacerModelBinding::InitializePilotItemTrackSelection(int p_position, std::string_view p_pilotName,
                                                                std::string_view p_team, int p_score, bool p_isPlayer,
                                                                bool p_showScoreToSum) {
    m_playerBar->SetActive(p_isPlayer);
    ShowRow(p_position, p_pilotName, p_team);
    if (m_score) {
        m_score->SetText(fmt::format("{}{}", p_showScoreToSum ? "+" : "", p_score));
    }
}

void MarvekRacerModelBinding::InitializePilotItemEndRace(int p_position, std::string_view p_pilotName,
                                                         std::string_view p_team, int p_score, float p_totalTime) {
    ShowRow(p_position, p_pilotName, p_team);
    if (m_score) {
        // Only a gain gets a sign here: 5 shows as "+5", 0 as "0".
        m_score->SetText(fmt::format("{}{}", p_score > 0 ? "+" : "", p_score));
    }
    SetTime(DecomposeTime(p_totalTime));
}

void MarvekRacerModelBinding::ClearScoreValues() {
    for (const engine::Handle<engine::Text>& text : {m_position, m_name, m_team, m_score}) {
        if (text) {
            text->SetText(kNoValue);
        }
    }
    m_teamLogo->GetObject().SetActive(false);
}

void MarvekRacerModelBinding::SetTeamImage(std::string_view p_teamId) {
    m_teamLogo->SetTexture(MarvekTeamImageController::GetMarvekTeamSprite(p_teamId));
    m_teamLogo->GetObject().SetActive(true);
}

void MarvekRacerModelBinding::CheckRowsOfEveryDriver(const engine::Object& p_table, engine::CheckReport& p_report) {
    constexpr std::size_t kDrivers = 20;  // nineteen rivals and the player
    // Rows that are switched off count too, so the total does not depend on what is visible at the
    // time.
    const auto rows = p_table.GetAllInChildren<MarvekRacerModelBinding>(engine::Search::IncludeInactive);
    if (rows.size() != kDrivers) {
        p_report.Add(p_table.Where(), fmt::format("\"{}\" has {} rows, and needs one for each of the {} drivers",
                                                  p_table.Name(), rows.size(), kDrivers));
    }
}

}  // namespace velmora
