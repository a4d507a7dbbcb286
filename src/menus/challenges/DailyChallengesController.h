#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

struct ChallengeOverrideContent;

/// One of the day's four races.
struct WeeklyChallengeRaceInfo {
    const ChallengeOverrideContent& GetChallengeOverrideContent() const { return *RaceObject; }
    const std::string& GetBaseRaceId() const;
    int GetNumberOfLaps() const;
    std::vector<bool> GetUpgrades() const;
    // The keys of the race's backdrop.
    std::string GetDayTexture() const;
    std::string GetNightTexture() const;
    std::string GetAlphaTexture() const;
    std::string GetAnimation() const;

    /// The key of the player's record for this race on this day.
    std::string RaceId;
    std::shared_ptr<const ChallengeOverrideContent> RaceObject;
};

/// A paint that can be the day's prize.
struct DailyChallengesSkinsInfo {
    static void Describe(engine::Schema<DailyChallengesSkinsInfo>& p_schema);

    std::string SkinID;
    /// Whether it takes part in the rotation.
    bool Available = true;
    /// With both set, it is the prize on that date of every year, and on no other.
    int Day = 0;
    int Month = 0;
};

/// The prizes of the daily challenges.
struct DailyChallengesSkins : engine::Asset {
    static constexpr std::string_view kNotFound = "NOT FOUND";

    static void Describe(engine::Schema<DailyChallengesSkins>& p_schema);

    /// Chosen once in a run. Empty on a day without a prize.
    std::string GetSkinOfTheDayID(int p_seasonNumber, std::chrono::local_days p_date) const;
    /// `kNotFound` on a day without a prize.
    std::string GetSkinOfTheDay(int p_seasonNumber, std::chrono::local_days p_date) const;

    void Check(engine::CheckReport& p_report) const override;

    std::vector<DailyChallengesSkinsInfo> SkinsInfo;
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
