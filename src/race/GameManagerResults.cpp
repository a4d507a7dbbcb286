#include "race/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/library/Sonvale.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "core/roots/GxApplication.h"
#include "engine/base/Strings.h"
#include "menus/challenges/DailyChallengesController.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudController.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/cars/PlayerCar.h"
#include "race/modes/GameMode.h"
#include "services/social/AchievementDataHolder.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

using PradellsMarks::PradellsMarkController;

constexpr int kFuelPointsForFullTank = 10;
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kLastPodiumStanding = 2;  // from 0

UserProfile& Profile() {
    return *UserProfilePersistence::Instance().GetUserProfile();
}

std::shared_ptr<PlayerRace> GetPlayerRace(const std::shared_ptr<Race>& p_race) {
    return p_race ? PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(p_race->ItemId) : nullptr;
}

bool ScoresFuel(const Race& p_race) {
    const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(p_race.CityId);
    return !city || !(city->IsBonus || city->IsSpecial || engine::Contains(city->CupId, "ev_"));
}

void ValidateAndCommit() {
    PlayerItemValidator::Validate(false);
    UserProfilePersistence::Instance().CommitProfile();
}

void EndChampionship(MarvekChampionshipSaveData& p_saveData) {
    const int standing = p_saveData.EndChampionshipPlayerPosition();
    StaticData::Marvek::FinishedAChampionship = true;
    if (standing <= kLastPodiumStanding) {
        p_saveData.UnlockNextChampionship();
    }
    MarvekReferences::Instance()->ChampionshipPilotDataList->TriggersManager->VerifyChampionshipTriggers(
        p_saveData.CurrentChampionshipDifficulty, StaticData::Marvek::SelectedMarvekPilot->CarName, standing);
}

}  // namespace

void GameManager::OnGameEnd() {
    m_playerCar->OnCoinCollect.Remove(this, &GameManager::HandlePlayerCoinCollect);
    m_playerCar->OnCarCollision.Remove(this, &GameManager::HandlePlayerCarCollision);
    GxApplication::Instance()->Audio()->SetResultsSnapshot();
    Sonvale::StopAllSounds();

    SaveCampaignResult();
    const std::shared_ptr<PlayerRace> record = FindRecordToScore();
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
    if (engine::EqualsIgnoringCase(LastCarUnlockedId, PlayerItemValidator::kStarterCarId)) {
        LastCarUnlockedId.clear();
    }
    StaticData::AlreadyUseBoost = false;
    profile.SetHasFinishedFirstRace(true);
    profile.CommitProfile();
}

std::shared_ptr<PlayerRace> GameManager::FindRecordToScore() {
    if (StaticData::SelectedGameMode() != GameModeType::Challenge) {
        return GetPlayerRace(StaticData::GetRace());
    }
    const DailyChallengesController& challenges = *DailyChallengesController::Instance();
    const WeeklyChallengeRaceInfo& challenge = challenges.SelectedRace();
    return UserProfilePersistence::Instance().GetChallengeRace(challenges.SeasonId(), challenge.RaceId,
                                                               challenge.GetBaseRaceId());
}

void GameManager::Score(PlayerRace& p_record) {
    const float fuelPoints = m_playerCar->FuelTank().FuelLevelNormalized() * kFuelPointsForFullTank;
    RemainingFuel =
        ScoresFuel(*StaticData::GetRace()) ? std::min(engine::CeilToInt(fuelPoints), kFuelPointsForFullTank) : 0;
    PrizeEarnedByPosition = PlayerItemValidator::GetTokensCollected(p_record.BaseGameItemId, EndPlayerPosition);
    PointsDiff = PrizeEarnedByPosition + m_numberOfCoinsCollected + RemainingFuel - p_record.Score();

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
    const double time =
        std::round(m_playerCar->LapTimes().TotalTime() * kMillisecondsPerSecond) / kMillisecondsPerSecond;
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
    if (StaticData::SelectedGameMode() == GameModeType::MarvekChampionship) {
        MarvekChampionshipRaceEnd(true);
    }
    Sonvale::StopAllSounds();
    GxApplication::Instance()->UI()->HUD()->OutOfFuelFinish();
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
    const Race& race = *StaticData::GetRace();
    const int fullScore = race.TokenPrize + race.NumberOfCoins + kFuelPointsForFullTank;
    reportIf(m_collisions == 0 && EndPlayerPosition == 1, AchievementType::NotASingleScratch);
    reportIf(m_numberOfCoinsCollected + PrizeEarnedByPosition + RemainingFuel >= fullScore,
             AchievementType::FullSpeedAhead);
    reportIf(m_reallyImprovedRaceTime, AchievementType::RoomForImprovements);
}

void GameManager::SaveCampaignResult() {
    switch (StaticData::SelectedGameMode()) {
        case GameModeType::Lumbrae:
            SetDLCRaceSaveData(*Profile().LumbraeSaveData);
            break;
        case GameModeType::QuellinDLC:
            SetDLCRaceSaveData(*Profile().QuellinDLCSaveData);
            break;
        case GameModeType::MarvekCareer:
            MarvekCareerRaceEnd();
            break;
        case GameModeType::MarvekChampionship:
            MarvekChampionshipRaceEnd(false);
            break;
        default:
            break;
    }
}

void GameManager::SetDLCRaceSaveData(DLCCampaignSaveData& p_saveData) {
    const Race& race = *StaticData::GetRace();
    const std::shared_ptr<PlayerRace> record = p_saveData.GetRaceData(race.ItemId);
    UpdateBestTime(*record);
    const bool isProScore = m_numberOfCoinsCollected == race.NumberOfCoins && EndPlayerPosition == 1;
    p_saveData.SetRaceData(race.ItemId, EndPlayerPosition, m_numberOfCoinsCollected, isProScore, record->BestTime);
    ValidateAndCommit();
}

void GameManager::MarvekCareerRaceEnd() {
    PradellsMarkController::RegisterEvent<PradellsMarks::FinishingPlacePradellsMark>(
        PradellsMarks::FinishingPlaceEventData(EndPlayerPosition - 1));
    PradellsMarkController::RegisterEvent<PradellsMarks::CollisionPradellsMark>(
        PradellsMarks::CollisionEventData(m_collisions));

    SetMarvekCareerRaceSaveData(*Profile().MarvekCareerSaveData);
    PradellsMarkController::FinishedRace();
    UserProfilePersistence::Instance().CommitProfile();
}

void GameManager::SetMarvekCareerRaceSaveData(MarvekCareerSaveData& p_saveData) {
    const std::string& raceId = StaticData::GetRace()->ItemId;
    const std::shared_ptr<PlayerRace> record = p_saveData.GetRaceData(raceId);
    UpdateBestTime(*record);
    p_saveData.SetRaceData(raceId, EndPlayerPosition, record->BestTime, m_numberOfCoinsCollected);
    ValidateAndCommit();
}

void GameManager::SetMarvekChampionshipRaceSaveData(MarvekChampionshipSaveData& p_saveData) {
    // Out of fuel, the position is 0. Storing that is what marks the race as played.
    p_saveData.SetRaceData(StaticData::GetRace()->ItemId, EndPlayerPosition);
    ValidateAndCommit();
}

void GameManager::MarvekChampionshipRaceEnd(bool p_outOfFuel) {
    const std::string& raceId = StaticData::GetRace()->ItemId;
    const std::shared_ptr<MarvekChampionshipSaveData> saveData = Profile().MarvekChampionshipSaveData;
    SetMarvekChampionshipRaceSaveData(*saveData);
    StaticData::Marvek::OutOfFuel = p_outOfFuel;

    for (const engine::Handle<BaseCar>& car : m_allCars) {
        int place = car->RacePosition();
        if (p_outOfFuel && place >= m_playerCar->RacePosition()) {
            place = car->IsPlayer() ? MarvekChampionshipSaveData::kRivalCount : place - 1;
        }
        saveData->SetRacerData(car->RacerName(), raceId, place);
    }
    if (saveData->IsSeasonComplete()) {
        EndChampionship(*saveData);
    }
    ValidateAndCommit();
}

void GameManager::OnLapChangeMarvekCareer(int p_newLap) {
    if (StaticData::SelectedGameMode() != GameModeType::MarvekCareer) {
        return;
    }
    using PradellsMarks::UsesInLapEventData;
    const PlayerCar::LapCounts counts = m_playerCar->TakeLapCounts();
    const int lap = p_newLap - 1;
    PradellsMarkController::RegisterEvent<PradellsMarks::GetFuelInLapPradellsMark>(
        UsesInLapEventData(counts.FuelCollectedInCurrentLap, lap));
    PradellsMarkController::RegisterEvent<PradellsMarks::GetNitrosInLapPradellsMark>(
        UsesInLapEventData(counts.NitrosCollectedInLap, lap));
    PradellsMarkController::RegisterEvent<PradellsMarks::NitroUsesInLapPradellsMark>(
        UsesInLapEventData(counts.NitrosUsedInLap, lap));
    PradellsMarkController::OnLapChange();
}

void GameManager::OnAllBoostCoinsMarvekCareer() {
    if (StaticData::SelectedGameMode() == GameModeType::MarvekCareer) {
        StaticData::Marvek::CareerAchievementGetAllCoins = true;
        PradellsMarkController::RegisterEvent<PradellsMarks::GetAllBoostCoinsPradellsMark>(
            PradellsMarks::GetAllBoostCoinsEventData());
    }
}

}  // namespace velmora
