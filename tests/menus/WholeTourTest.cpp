#include <nlohmann/json.hpp>
#include <set>

#include "core/flow/LoadingManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "services/social/AchievementDataHolder.h"
#include "services/social/DesktopGameServices.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

/// Plays as a person would: it looks at the screen, and acts through the keys and the mouse alone.
class WholeTour : public GameTest {
protected:
    static const GameItemContainer& Items() { return GameItemContainer::WorldTourInstance(); }

    void Press(std::string_view p_key) { Drive(fmt::format("key {}\nwait 1.2", p_key)); }

    /// Does something until the goal is reached, and fails when that takes more tries than it could need.
    void Repeat(const std::function<void()>& p_action, const std::function<bool()>& p_goal, int p_tries = 12) {
        for (; !p_goal(); --p_tries) {
            if (p_tries == 0) {
                throw std::runtime_error("stuck at " + State().dump());
            }
            p_action();
        }
    }

    /// Confirms results and celebrations, and closes dialogs, until the map has been at rest for a while.
    void GoOnToTheMap() {
        constexpr int kLooksAtRest = 3;
        int looksAtRest = 0;
        const auto look = [&] {
            const nlohmann::ordered_json state = State();
            const std::string focus = state["focus"];
            m_scenesSeen.insert(state["scene"].get<std::string>());
            if (LoadingManager::IsLoading() || state["scene"] != "map") {
                looksAtRest = 0;
                Press("Return");
            } else if (focus.empty() || engine::Contains(focus, "dialog")) {
                looksAtRest = 0;
                Press("Escape");
            } else {
                ++looksAtRest;
                Drive("wait 1");
            }
        };
        Repeat(
            look, [&] { return looksAtRest == kLooksAtRest; }, 200);
    }

    void ChooseRace(const Race& p_race) {
        if (engine::CanvasProbe::ShowsText("Choose a race")) {
            Press("Escape");
            GoOnToTheMap();
        }
        const auto canClick = [](std::string_view p_path) {
            return engine::CanvasProbe::AimAt(p_path).Point.has_value();
        };
        const std::string city = p_race.CupId + "/" + p_race.CityId;
        Repeat([&] { Drive("click previous_cup\nwait 1"); },
               [&] { return canClick(city) || !canClick("previous_cup"); });
        Repeat([&] { Drive("click next_cup\nwait 1"); }, [&] { return canClick(city); });
        Drive("click " + city);
        GoOnToTheMap();
        Repeat([&] { Press(StaticData::GetRace()->ItemId < p_race.ItemId ? "Right" : "Left"); },
               [&] { return StaticData::GetRace()->ItemId == p_race.ItemId; });
        Drive("click to_cars\nuntil text \"Choose a car\" 2\nwait 1");
    }

    void ChooseFastestCar() {
        const auto owned = Items().GetItemsOfType<CarModel>(
            [](const CarModel& p_car) { return UserProfilePersistence::Instance().HasCarUnlocked(p_car.ItemId); });
        const std::string fastest = std::ranges::max(owned, {}, &CarModel::MaxSpeedInKPH)->ItemId;
        for (std::size_t turn = 0; turn < owned.size() && StaticData::CarId != fastest; ++turn) {
            Press("Left");
        }
        Repeat([&] { Press("Right"); }, [&] { return StaticData::CarId == fastest; }, static_cast<int>(owned.size()));
    }

    /// Or, in a city where no pro score is counted, whether it has been raced at all.
    static bool HasProScore(const Race& p_race) {
        const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_race.ItemId);
        const std::shared_ptr<City> city = Items().GetCityById(p_race.CityId);
        return record && record->BestPosition > 0 && (record->HasProScore || city->IsBonus || city->IsSpecial);
    }

    std::set<std::string> m_scenesSeen;
};

TEST_F(WholeTour, AnAceWinsEveryRaceFromAFirstLaunchToTheEndScene) {
    Launch();
    GoOnToTheMap();
    const auto races =
        Items().GetItemsOfType<Race>([](const Race& p_race) { return !p_race.CupId.starts_with("ev_"); });
    ASSERT_GE(races.size(), 48u);

    // A player after every achievement races again where a coin got away.
    constexpr int kTriesForAProScore = 3;
    for (const std::shared_ptr<Race>& race : races) {
        SCOPED_TRACE(race->ItemId);
        for (int tries = 0; tries < kTriesForAProScore && !HasProScore(*race); ++tries) {
            ChooseRace(*race);
            ChooseFastestCar();
            Drive(fmt::format("click start_race\nuntil scene {}\nautopilot ace\nuntil race results 240\nautopilot off",
                              race->ItemId));
            EXPECT_EQ(State()["race"]["position"], 1) << "in " << StaticData::CarId;
            GoOnToTheMap();
        }
    }

    // Each cup is celebrated with a scene of its own, "06_iceland" with "06_congratulations_iceland", and earns both of
    // its achievements.
    std::vector<std::string> scenes{"credits", "game_over"};
    std::vector<std::string> cupAchievements;
    for (const std::shared_ptr<Cup>& cup : Items().GetValidCups()) {
        scenes.push_back(cup->ItemId.substr(0, 3) + "congratulations_" + cup->ItemId.substr(3));
        for (const AchievementType type : {AchievementDataHolder::GetCupCompletedAchievement(cup->ItemId),
                                           AchievementDataHolder::GetCup100Achievement(cup->ItemId)}) {
            cupAchievements.push_back(AchievementDataHolder::GetAchievementId(type));
        }
    }
    EXPECT_THAT(m_scenesSeen, ::testing::IsSupersetOf(scenes));
    EXPECT_THAT(DesktopPlayerRecord::Load().Achievements, ::testing::IsSupersetOf(cupAchievements));
    // A podium in each bonus city earns one upgrade.
    EXPECT_EQ(UserProfilePersistence::Instance().GetUserProfile()->Upgrades.size(),
              Items().GetItemsOfType<City>(&City::IsBonus).size());
}

}  // namespace
}  // namespace velmora
