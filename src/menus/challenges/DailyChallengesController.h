#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace velmora {

struct ChallengeOverrideContent;
struct RivalGroup;

/// One of the day's four races.
struct WeeklyChallengeRaceInfo {
    const ChallengeOverrideContent& GetChallengeOverrideContent() const { return *RaceObject; }
    const std::string& GetBaseRaceId() const;
    int GetNumberOfLaps() const;
    std::vector<bool> GetUpgrades() const;
    /// Empty when the base race keeps its own rivals.
    const std::vector<RivalGroup>& GetSplineEnemies() const;
    // The keys of the race's backdrop.
    std::string GetDayTexture() const;
    std::string GetNightTexture() const;
    std::string GetAlphaTexture() const;
    std::string GetAnimation() const;

    /// The key of the player's record for this race on this day.
    std::string RaceId;
    std::shared_ptr<const ChallengeOverrideContent> RaceObject;
};

/// The races of one day. Several names here say weekly, but a season is a day.
class WeeklyChallengeSeason : public engine::Component {
public:
    int SeasonNumber() const { return m_seasonNumber; }
    /// The key of the day's records.
    std::string SeasonId() const { return "day_" + std::to_string(m_seasonNumber); }
    /// One from each pool; none when a pool is broken.
    const std::vector<WeeklyChallengeRaceInfo>& RaceInfos() const { return m_raceInfos; }

protected:
    int m_seasonNumber = 0;
    std::vector<WeeklyChallengeRaceInfo> m_raceInfos;
};

/// Draws the day's races and prize from the local date, so that all players get the same ones without a server.
/// They then stand until the game is restarted, even past midnight.
class DailyChallengesController : public WeeklyChallengeSeason {
public:
    static constexpr int kPoolCount = 4;

    /// Created on first use, and kept across scenes.
    static engine::Handle<DailyChallengesController> Instance();
    /// Whole days since the challenges were released, by the local calendar.
    static int DayNumberAt(engine::LocalTime p_time);

    /// The one that `StaticData::ChallengeRaceIndex` names.
    const WeeklyChallengeRaceInfo& SelectedRace() const;
    /// Empty on a day without a prize.
    const std::string& CurrentPrizeSkin() const { return m_currentPrizeSkin; }

private:
    void OnCreate() override;
    void DrawRaces();

    std::string m_currentPrizeSkin;
};

}  // namespace velmora
