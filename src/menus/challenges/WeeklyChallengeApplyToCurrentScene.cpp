/*
 * Changes the loaded race scene into the selected daily challenge. Apply runs as a routine from
 * the component's start: it first checks the game mode, then waits for the application object, and
 * then applies the challenge. The rival groups are replaced first, if the challenge has its own,
 * and the remaining changes go through the challenge's Override.
 */
#include "menus/challenges/WeeklyChallengeApplyToCurrentScene.h"

#include "core/roots/GxApplication.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/DailyChallengesController.h"
#include "progression/modes/GameMode.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

namespace {

/// Gives the scene's holder of rival groups exactly these groups.
void ReplaceRivals(const std::vector<RivalGroup>& p_groups, RaceDataManager& p_raceData) {
    const engine::Handle<SplineEnemies> first = engine::FindInScenes<SplineEnemies>();
    if (!first) {
        engine::LogInfo("No SplineEnemies found in this Scene");
        return;
    }
    // The holder is resized to the number of wanted groups, so that each index below pairs one
    // holder group with one of the challenge's.
    const auto groups = ResizeRivalGroups(first->GetObject(), p_groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        groups[index]->SetGroup(p_groups[index]);
        groups[index]->Randomize();
    }
    // Passed on only after each group has its new data and has been randomized.
    p_raceData.UpdateEnemiesInfo(groups);
}

}  // namespace

engine::Routine WeeklyChallengeApplyToCurrentScene::Apply() {
    if (!CurrentGameMode().RacesTheDailyChallenge()) {
        engine::Destroy(GetObject());
        co_return;
    }
    // The configuration and upgrades used below belong to the application object, so the routine
    // tries again each frame until it exists.
    while (!GxApplication::Instance()) {
        co_await engine::NextFrame();
    }
    const WeeklyChallengeRaceInfo& race = DailyChallengesController::Instance()->SelectedRace();
    RaceDataManager& raceData = *engine::FindInScenes<RaceDataManager>();
    // An empty list means that the base race keeps its rivals; passing it on would ask for zero
    // groups.
    if (!race.GetSplineEnemies().empty()) {
        ReplaceRivals(race.GetSplineEnemies(), raceData);
    }
    race.GetChallengeOverrideContent().Override(*GxApplication::Instance()->Configuration(),
                                                *GxApplication::Instance()->Upgrades(), raceData);
}

}  // namespace velmora
