/*
 * Closes a race, either by scoring it or by ending it on an empty tank, and reports achievements
 * once the results open. OnGameEnd lets the current mode choose the record, and Score and
 * UpdateBestTime write to that record and to the public result fields. OutOfFuelEndGame skips
 * scoring, so it writes neither a prize nor a position. ReportAchievements reads what scoring left
 * behind, so NotifyResultsShown has to come after it.
 */
#include "race/GameManager.h"

#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Strings.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/IRaceHud.h"
#include "race/IRaceSound.h"
#include "race/cars/PlayerCar.h"
#include "services/social/AchievementDataHolder.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

constexpr int kFuelPointsForFullTank = 10;
constexpr double kMillisecondsPerSecond = 1000.0;

// Answers null without a race as well as without a record, so a caller needs just one check.
std::shared_ptr<PlayerRace> GetPlayerRace(const std::shared_ptr<Race>& p_race) {
    return p_race ? PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_race->ItemId) : nullptr;
}

// A race whose city is not found still scores its fuel; only a bonus, special or "ev_" cup city
// turns it off.
bool ScoresFuel(const Race& p_race) {
    const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(p_race.CityId);
    return !city || !(city->IsBonus || city->IsSpecial || engine::Contains(city->CupId, "ev_"));
}

}  // namespace

void GameManager::OnGameEnd() {
    // Later contacts no longer add to m_collisions, which is read again when the results open.
    m_playerCar->OnCoinCollect.Remove(this, &GameManager::HandlePlayerCoinCollect);
    m_playerCar->OnCarCollision.Remove(this, &GameManager::HandlePlayerCarCollision);
    GxApplication::Instance()->Sound()->SetResultsSnapshot();
    Sonvale::StopAllSounds();

    GameMode& mode = CurrentGameMode();
    mode.OnRaceEnd(*this);
    const std::shared_ptr<PlayerRace> record = mode.RecordToScore();
    // Without a record from the mode, nothing is scored, validated or committed here.
    if (!record) {
        return;
    }
    Score(*record);

    const Race& race = *StaticData::GetRace();
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    profile.CheckHasToSendIncrease100TokensEvent(PointsDiff);
    profile.SaveCurrent();
    PlayerItemValidator::Validate(false);
    PlayerItemValidator::ValidateProScore(race, PrizeEarnedByPosition, m_numberOfCoinsCollected);
    profile.UpdateCongratulations(race.CupId);

    LastCarUnlockedId = profile.LastCarUnlockedId();
    // The starter car does not count as an unlock, so the results get an empty id instead.
    if (engine::EqualsIgnoringCase(LastCarUnlockedId, PlayerItemValidator::kStarterCarId)) {
        LastCarUnlockedId.clear();
    }
    StaticData::AlreadyUseBoost = false;
    profile.SetHasFinishedFirstRace(true);
    profile.CommitProfile();
}

void GameManager::Score(PlayerRace& p_record) {
    // Any started tenth counts as a whole point: a level of 0.42 gives 4.2, which rounds up to 5.
    const float fuelPoints = m_playerCar->FuelTank().FuelLevelNormalized() * kFuelPointsForFullTank;
    RemainingFuel =
        ScoresFuel(*StaticData::GetRace()) ? std::min(engine::CeilToInt(fuelPoints), kFuelPointsForFullTank) : 0;
    PrizeEarnedByPosition = PlayerItemValidator::GetTokensCollected(p_record.BaseGameItemId, EndPlayerPosition);
    // The stored score has to be read before the record is overwritten below. A prize of 20, 8
    // coins and 5 for fuel against a stored 30 give 3, a new record; an equal score gives 0 and is
    // none.
    PointsDiff = PrizeEarnedByPosition + m_numberOfCoinsCollected + RemainingFuel - p_record.Score();

    // A best position below 1 means that none is stored yet; otherwise the lower number wins.
    if (p_record.BestPosition < 1 || p_record.BestPosition > EndPlayerPosition) {
        p_record.BestPosition = EndPlayerPosition;
    }
    UpdateBestTime(p_record);
    HasNewScoreRecord = PointsDiff > 0;
    if (HasNewScoreRecord) {
        p_record.TokensCollected = PrizeEarnedByPosition;
        p_record.CoinsCollected = m_numberOfCoinsCollected;
        p_record.FuelRemaining = RemainingFuel;
    }
}

void GameManager::UpdateBestTime(PlayerRace& p_record) {
    // Rounds before comparing, so 83.45678 becomes 83.457 and a difference below a millisecond
    // cannot make a record by itself.
    const double time =
        std::round(m_playerCar->LapTimes().TotalTime() * kMillisecondsPerSecond) / kMillisecondsPerSecond;
    // A stored time below the shortest valid one counts as no time. The first finish is then a new
    // record but not an improvement, and earns no achievement for one.
    const bool hadTime = p_record.BestTime >= PlayerRace::kShortestTime;
    HasNewTimeRecord = !hadTime || time < p_record.BestTime;
    m_reallyImprovedRaceTime = HasNewTimeRecord && hadTime;
    if (HasNewTimeRecord) {
        p_record.BestTime = time;
    }
}

void GameManager::OutOfFuelEndGame() {
    if (m_hasGameFinished) {
        return;
    }
    FinishGame();
    CurrentGameMode().OnRaceOutOfFuel(*this);
    Sonvale::StopAllSounds();
    GxApplication::Instance()->Hud()->OutOfFuelFinish();
    UserProfilePersistence::Instance().CommitProfile();
}

void GameManager::NotifyResultsShown() {
    ReportAchievements();
    m_hasResultShown = true;
    onResultsShown.Raise();
}

void GameManager::ReportAchievements() const {
    const std::shared_ptr<PlayerRace> record = GetPlayerRace(StaticData::GetRace());
    if (!record || IsTutorialId(record->BaseGameItemId)) {
        return;
    }
    const auto reportIf = [](bool p_achieved, AchievementType p_type) {
        if (p_achieved) {
            SocialManager::Instance().ReportAchievement(AchievementDataHolder::GetAchievementId(p_type));
        }
    };
    // A record was found, so there is a race: GetPlayerRace answers null without one.
    const Race& race = *StaticData::GetRace();
    const int fullScore = race.TokenPrize + race.NumberOfCoins + kFuelPointsForFullTank;
    // The position stays 0 after running out of fuel, so a clean drive without a finish does not
    // qualify.
    reportIf(m_collisions == 0 && EndPlayerPosition == 1, AchievementType::NotASingleScratch);
    reportIf(m_numberOfCoinsCollected + PrizeEarnedByPosition + RemainingFuel >= fullScore,
             AchievementType::FullSpeedAhead);
    reportIf(m_reallyImprovedRaceTime, AchievementType::RoomForImprovements);
}

}  // namespace velmora
