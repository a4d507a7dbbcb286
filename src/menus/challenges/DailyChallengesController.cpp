#include "menus/challenges/DailyChallengesController.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/SubtractiveRandom.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/paint/CarColorDataList.h"

namespace velmora {

namespace {

using namespace std::chrono;

constexpr std::string_view PATH = "challenges/DC_Race_";
constexpr local_days DAILY_CHALLENGES_RELEASE_DATE{2022y / March / 16};
/// Until this day the prizes simply came in list order.
constexpr local_days kStartRandomizingSkinsDate{2022y / November / 2};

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

void DailyChallengesSkinsInfo::Describe(engine::Schema<DailyChallengesSkinsInfo>& p_schema) {
    p_schema.Field("skin_id", &DailyChallengesSkinsInfo::SkinID).Required();
    p_schema.Field("available", &DailyChallengesSkinsInfo::Available);
    p_schema.Field("day", &DailyChallengesSkinsInfo::Day);
    p_schema.Field("month", &DailyChallengesSkinsInfo::Month);
}

void DailyChallengesSkins::Describe(engine::Schema<DailyChallengesSkins>& p_schema) {
    p_schema.Field("skins_info", &DailyChallengesSkins::SkinsInfo);
}

std::string DailyChallengesSkins::GetSkinOfTheDayID(int p_seasonNumber, local_days p_date) const {
    std::string& chosen = StaticData::CurrentDailyChallengePrizeSkinID;
    if (const std::string skin = GetSkinOfTheDay(p_seasonNumber, p_date); chosen.empty() && skin != kNotFound) {
        chosen = skin;
    }
    return chosen;
}

std::string DailyChallengesSkins::GetSkinOfTheDay(int p_seasonNumber, local_days p_date) const {
    const year_month_day date(p_date);
    std::vector<std::string> candidates;
    for (const DailyChallengesSkinsInfo& skin : SkinsInfo) {
        if (day(static_cast<unsigned>(skin.Day)) == date.day() &&
            month(static_cast<unsigned>(skin.Month)) == date.month()) {
            return skin.SkinID;
        }
        if (skin.Available && (skin.Day == 0 || skin.Month == 0)) {
            candidates.push_back(skin.SkinID);
        }
    }
    if (candidates.empty()) {
        return std::string(kNotFound);
    }
    const int count = static_cast<int>(candidates.size());
    const int index = p_date < kStartRandomizingSkinsDate ? (p_seasonNumber % count + count) % count
                                                          : DrawForDay(p_seasonNumber, std::array{count}).front();
    return candidates.at(static_cast<std::size_t>(index));
}

void DailyChallengesSkins::Check(engine::CheckReport& p_report) const {
    for (const DailyChallengesSkinsInfo& skin : SkinsInfo) {
        if (CarColorDataList::Instance().GetCarColorIndex(skin.SkinID) == 0) {
            p_report.Add(Where(), fmt::format("'{}' is not one of a car's extra paints", skin.SkinID));
        }
    }
}

engine::Handle<DailyChallengesController> DailyChallengesController::Instance() {
    static engine::Handle<DailyChallengesController> instance;
    if (!instance) {
        instance = engine::Object::Create("DailyChallengesController").Add<DailyChallengesController>();
    }
    return instance;
}

int DailyChallengesController::DayNumberAt(engine::LocalTime p_time) {
    const auto dayNumber = duration_cast<days>(p_time - DAILY_CHALLENGES_RELEASE_DATE).count();
    if (dayNumber < 0) {
        engine::LogError("Date is before Daily Challenges release date 2022 March 16th, setting to DAY 0");
        return 0;
    }
    return static_cast<int>(dayNumber);
}

const WeeklyChallengeRaceInfo& DailyChallengesController::SelectedRace() const {
    return m_raceInfos.at(static_cast<std::size_t>(StaticData::ChallengeRaceIndex));
}

void DailyChallengesController::OnCreate() {
    engine::KeepAcrossScenes(GetObject());
    const engine::LocalTime now = engine::WallClock::LocalNow();
    m_seasonNumber = DayNumberAt(now);
    DrawRaces();
    m_currentPrizeSkin = engine::Assets::Load<DailyChallengesSkins>("challenges/DailyChallengesSkins")
                             ->GetSkinOfTheDayID(m_seasonNumber, floor<days>(now));
}

void DailyChallengesController::DrawRaces() {
    std::vector<std::shared_ptr<const ChallengePool>> pools;
    std::vector<int> sizes;
    for (int number = 1; number <= kPoolCount; ++number) {
        pools.push_back(engine::Assets::Load<ChallengePool>(fmt::format("{}{}", PATH, number)));
        sizes.push_back(static_cast<int>(pools.back()->Races.size()));
    }

    const std::vector<int> picks = DrawForDay(m_seasonNumber, sizes);
    for (std::size_t index = 0; index < pools.size(); ++index) {
        const ChallengeOverrideContent& race = pools[index]->Races.at(static_cast<std::size_t>(picks[index]));
        // These two words are part of the stored keys.
        const std::string_view tier = index + 1 == pools.size() ? "Premium" : "Free";
        m_raceInfos.push_back({fmt::format("day{}_{}_{}", m_seasonNumber, tier, race.Name), {pools[index], &race}});
    }
}

}  // namespace velmora
