/*
 * Sends the player on after a race: the world tour loads the map scene, while a challenge sets its
 * flag in `StaticData` before loading the main menu.
 */
#include "race/modes/GameMode.h"

#include "core/flow/LoadingManager.h"
#include "progression/StaticData.h"

namespace velmora {

void WorldTourGameMode::OnRaceQuit() {
    LoadingManager::LoadScene(EProjectScene::Map, 0.0f, false);
}

void WorldTourGameMode::OnResultsScreenNextButtonClick() {
    LoadingManager::LoadScene(EProjectScene::Map, 0.0f, true);
}

void ChallengeGameMode::OnRaceQuit() {
    StaticData::ComingBackToWeeklyChallenges = true;
    LoadingManager::LoadMainMenu();
}

void ChallengeGameMode::OnResultsScreenNextButtonClick() {
    OnRaceQuit();
}

}  // namespace velmora
