/*
 * Puts the game into the state of an advanced player without playing there. `SetUp` marks the
 * hints as seen, `Finish` writes a result straight into the profile's record, and `OpenMap` shows
 * what came of it.
 */
#include "support/TourTest.h"

#include "core/flow/LoadingManager.h"
#include "core/startup/SplashScreenManager.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/rules/PlayerItemValidator.h"

namespace velmora {

void TourTest::SetUp() {
    MenuTest::SetUp();
    Launch();
    ASSERT_TRUE(StepUntil(SplashScreenManager::HasPlayed));
    // Sets the bit of the named step and all bits below it: if that step were 8, 2 * 8 - 1 = 15 =
    // 8 + 4 + 2 + 1.
    constexpr int kEveryStep = 2 * static_cast<int>(TutorialSteps::ProScoreTutorial) - 1;
    Profile().Tutorial = static_cast<TutorialSteps>(kEveryStep);
    Profile().HasSeenUnlockAnimation = true;
}

void TourTest::Finish(std::string_view p_raceId, int p_position, int p_tokens) {
    // A repeated finish of the same race overwrites its one record.
    if (!PlayerItemContainer::Instance().HasPlayerItem(p_raceId)) {
        const auto race = GameItemContainer::Instance().GetRaceById(p_raceId);
        Persistence().AddPlayerRaceToUserProfile(std::make_shared<PlayerRace>(*race), true);
    }
    const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_raceId);
    record->BestPosition = p_position;
    record->BestTime = 100.0;
    record->TokensCollected = p_tokens;
    PlayerItemValidator::Validate(false);
}

void TourTest::OpenMap() {
    LoadingManager::LoadScene(EProjectScene::Map);
    Drive("wait 1\nuntil scene map\nwait 0.5");
}

}  // namespace velmora
