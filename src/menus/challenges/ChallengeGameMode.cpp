/*
 * Fills a race's upgrades, backdrop, record and series name from DailyChallengesController, which
 * has to exist when they are asked for. Quitting and the results screen's button take one path
 * back to the menu.
 */
#include "menus/challenges/ChallengeGameMode.h"

#include "core/flow/LoadingManager.h"
#include "engine/base/Strings.h"
#include "menus/challenges/DailyChallengesController.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/stats/UpgradeManager.h"

namespace velmora {

void ChallengeGameMode::OnRaceQuit() {
    // Set before the menu is loaded, so that it already holds for whatever reads it during the
    // load.
    StaticData::ComingBackToWeeklyChallenges = true;
    LoadingManager::LoadMainMenu();
}

void ChallengeGameMode::OnResultsScreenNextButtonClick() {
    OnRaceQuit();
}

bool ChallengeGameMode::ApplyUpgrades(UpgradeManager& p_upgrades) const {
    // The selected race's own flags are not applied here but in RefreshUpgrades.
    p_upgrades.PopulateWithDebug();
    return true;
}

void ChallengeGameMode::RefreshUpgrades(UpgradeManager& p_upgrades) const {
    p_upgrades.PopulateWithFlags(DailyChallengesController::Instance()->SelectedRace().GetUpgrades());
}

std::optional<RaceBackdrop> ChallengeGameMode::Backdrop() const {
    const auto& race = DailyChallengesController::Instance()->RaceInfos().at(StaticData::ChallengeRaceIndex);
    return RaceBackdrop{race.GetDayTexture(), race.GetNightTexture(), race.GetAlphaTexture(), race.GetAnimation()};
}

std::shared_ptr<PlayerRace> ChallengeGameMode::RecordToScore() const {
    const DailyChallengesController& challenges = *DailyChallengesController::Instance();
    const WeeklyChallengeRaceInfo& challenge = challenges.SelectedRace();
    return UserProfilePersistence::Instance().GetChallengeRace(challenges.SeasonId(), challenge.RaceId,
                                                               challenge.GetBaseRaceId());
}

std::string ChallengeGameMode::SeriesName(const Race& /*p_race*/) const {
    // The translated text is the format that the season number goes into. The race plays no part,
    // so the races of a season share one name.
    return engine::ToUpper(
        engine::Format(TextLocalization::Localize("day"), DailyChallengesController::Instance()->SeasonNumber()));
}

}  // namespace velmora
