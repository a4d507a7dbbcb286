/*
 * Works out which four races and which prize belong to the current local day and holds them for
 * the menus and the race scene. On creation the controller turns the clock into a day number,
 * draws one race from each pool with it, and then asks the skin list for the prize. A race info
 * pairs the key of the player's record with a pointer into its loaded pool, and its getters read
 * through that pointer. Backdrop keys that the challenge leaves empty are looked up in the base
 * race on each call.
 */
#include "menus/challenges/DailyChallengesController.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/DailyChallengesSkins.h"
#include "menus/challenges/SubtractiveRandom.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"

namespace velmora {

namespace {

using namespace std::chrono;

constexpr std::string_view PATH = "challenges/DC_Race_";
constexpr local_days DAILY_CHALLENGES_RELEASE_DATE{2022y / March / 16};

// The member pointer selects which of the base race's keys stands in for an empty one. When the
// base race is not found either, the result is the empty key.
std::string KeyOrBaseRaces(const std::string& p_key, const std::string& p_baseRaceId, std::string Race::*p_baseKey) {
    const std::shared_ptr<Race> base = GameItemContainer::WorldTourInstance().GetRaceById(p_baseRaceId);
    return p_key.empty() && base ? (*base).*p_baseKey : p_key;
}

}  // namespace

const std::string& WeeklyChallengeRaceInfo::GetBaseRaceId() const {
    return RaceObject->BaseRaceId;
}

int WeeklyChallengeRaceInfo::GetNumberOfLaps() const {
    return RaceObject->NumberOfLaps;
}

std::vector<bool> WeeklyChallengeRaceInfo::GetUpgrades() const {
    return RaceObject->UpgradeFlags();
}

const std::vector<RivalGroup>& WeeklyChallengeRaceInfo::GetSplineEnemies() const {
    return RaceObject->Rivals;
}

std::string WeeklyChallengeRaceInfo::GetDayTexture() const {
    return KeyOrBaseRaces(RaceObject->DayTexture, GetBaseRaceId(), &Race::DayTexture);
}

std::string WeeklyChallengeRaceInfo::GetNightTexture() const {
    return KeyOrBaseRaces(RaceObject->NightTexture, GetBaseRaceId(), &Race::NightTexture);
}

std::string WeeklyChallengeRaceInfo::GetAlphaTexture() const {
    return KeyOrBaseRaces(RaceObject->AlphaTexture, GetBaseRaceId(), &Race::AlphaTexture);
}

std::string WeeklyChallengeRaceInfo::GetAnimation() const {
    return KeyOrBaseRaces(RaceObject->Animation, GetBaseRaceId(), &Race::Animation);
}

engine::Handle<DailyChallengesController> DailyChallengesController::Instance() {
    static engine::Handle<DailyChallengesController> instance;
    if (!instance) {
        instance = engine::Object::Create("DailyChallengesController").Add<DailyChallengesController>();
    }
    return instance;
}

int DailyChallengesController::DayNumberAt(engine::LocalTime p_time) {
    // Counts full 24-hour steps from midnight of the release date: 17 March 2022 at 15:00 is 39
    // hours later and gives day 1. The cast cuts towards zero, so the last hours before the
    // release also count as day 0 and log nothing.
    const auto dayNumber = duration_cast<days>(p_time - DAILY_CHALLENGES_RELEASE_DATE).count();
    if (dayNumber < 0) {
        engine::LogError("Date is before Daily Challenges release date 2022 March 16th, setting to DAY 0");
        return 0;
    }
    return static_cast<int>(dayNumber);
}

const WeeklyChallengeRaceInfo& DailyChallengesController::SelectedRace() const {
    // The index must lie within the drawn races, 0 to 3 when all pools loaded; at() throws for
    // anything else.
    return m_raceInfos.at(static_cast<std::size_t>(StaticData::ChallengeRaceIndex));
}

void DailyChallengesController::OnCreate() {
    engine::KeepAcrossScenes(GetObject());
    // The clock is read once, so that races and prize belong to the same day even if midnight
    // passes during loading.
    const engine::LocalTime now = engine::WallClock::LocalNow();
    // Must be set before DrawRaces, which uses it both for the draw and in the record keys.
    m_seasonNumber = DayNumberAt(now);
    DrawRaces();
    m_currentPrizeSkin = engine::Assets::Load<DailyChallengesSkins>("challenges/DailyChallengesSkins")
                             ->GetSkinOfTheDayID(m_seasonNumber, floor<days>(now));
}

// Appends to the race list, so it may run only once for a controller. All pools are loaded before
// the first race is added.
void DailyChallengesController::DrawRaces() {
    std::vector<std::shared_ptr<const ChallengePool>> pools;
    std::vector<int> sizes;
    for (int number = 1; number <= kPoolCount; ++number) {
        pools.push_back(engine::Assets::Load<ChallengePool>(fmt::format("{}{}", PATH, number)));
        sizes.push_back(static_cast<int>(pools.back()->Races.size()));
    }

    // The picks come back in the order of the sizes, so picks[index] is a position within
    // pools[index].
    const std::vector<int> picks = DrawForDay(m_seasonNumber, sizes);
    for (std::size_t index = 0; index < pools.size(); ++index) {
        const ChallengeOverrideContent& race = pools[index]->Races.at(static_cast<std::size_t>(picks[index]));
        // These two words are part of the stored keys.
        const std::string_view tier = index + 1 == pools.size() ? "Premium" : "Free";
        // The pointer shares ownership of the whole pool while pointing at one race in it, so the
        // race stays valid as long as the info does. On day 12 a race named X from the first pool
        // gets the key day12_Free_X; only the last pool says Premium.
        m_raceInfos.push_back({fmt::format("day{}_{}_{}", m_seasonNumber, tier, race.Name), {pools[index], &race}});
    }
}

}  // namespace velmora
