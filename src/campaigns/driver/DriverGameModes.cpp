/*
 * Runs the driver campaign's two modes, a career and a championship, on a common base. The game
 * calls them at race events: the career passes these on to the mark controller and saves the
 * player's best result, while the championship scores every car and closes the season when its
 * last race is in. The selected pilot, card and race come from StaticData, and the saves from the
 * working profile, which must be loaded first. Each constructor makes the new object its class's
 * Instance(), so creating another one redirects those who read it.
 */
#include "campaigns/driver/DriverGameModes.h"

#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "campaigns/driver/marks/PradellsMarkInGame.h"
#include "campaigns/driver/race/PlayStartingMotorSounds.h"
#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "menus/race_ui/RandomTipComponent.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/GameManager.h"
#include "race/ResourceMapper.h"
#include "race/cars/BaseCar.h"
#include "race/cars/PlayerCar.h"
#include "race/stats/UpgradeManager.h"
#include "road/spline/RaceData.h"
#include "road/spline/SplineEnemies.h"
#include "ui/screens/UIStates.h"

namespace velmora {
namespace {

using PradellsMarks::PradellsMarkController;

constexpr int kLastPodiumStanding = 2;  // from 0

// Dereferences the profile unchecked, so it may only be called once a profile is loaded.
UserProfile& Profile() {
    return *UserProfilePersistence::Instance().GetUserProfile();
}

void ValidateAndCommit() {
    // Validation comes before the commit, so that what is written is the state the validator
    // leaves.
    PlayerItemValidator::Validate(false);
    UserProfilePersistence::Instance().CommitProfile();
}

void EndChampionship(MarvekChampionshipSaveData& p_saveData) {
    const int standing = p_saveData.EndChampionshipPlayerPosition();
    // Stays set until the function from MenuStateAfterRace reads and clears it to choose between
    // podium and defeat.
    StaticData::Marvek::FinishedAChampionship = true;
    // Standings count from 0: 2 is third place and unlocks the next championship, 3 doesn't.
    if (standing <= kLastPodiumStanding) {
        p_saveData.UnlockNextChampionship();
    }
    MarvekReferences::Instance()->ChampionshipPilotDataList->TriggersManager->VerifyChampionshipTriggers(
        p_saveData.CurrentChampionshipDifficulty, StaticData::Marvek::SelectedMarvekPilot->CarName, standing);
}

}  // namespace

std::vector<std::pair<std::string, bool>> DriverGameMode::RaceMarks() const {
    std::vector<std::pair<std::string, bool>> marks;
    // Reads the career object made last, not this mode, so the result is empty when there is none.
    const engine::Handle<MarvekCareerGameModeData> career = MarvekCareerGameModeData::Instance();
    if (!career) {
        return marks;
    }
    const MarvekCareerTimeline& chapter =
        *MarvekReferences::Instance()->CarrerTimelines.at(static_cast<std::size_t>(career->CurrentChapterIndex()));
    // The chapter and event indices go through at(), so one out of range throws instead of reading
    // past the end.
    for (const auto& mark : chapter.EventList.at(static_cast<std::size_t>(career->CurrentEvent))->PradellsMarkEvents) {
        marks.emplace_back(mark->LocalizationKey, mark->WasAchieved());
    }
    return marks;
}

bool DriverGameMode::FirstPersonOn() const {
    // The view is stored on the pilot, so choosing another pilot brings that pilot's setting.
    // Without a pilot this is false, and SetFirstPerson does nothing.
    const std::shared_ptr<MarvekPilot>& pilot = StaticData::Marvek::SelectedMarvekPilot;
    return pilot && pilot->InFirstPerson;
}

void DriverGameMode::SetFirstPerson(bool p_on) const {
    if (const std::shared_ptr<MarvekPilot>& pilot = StaticData::Marvek::SelectedMarvekPilot) {
        pilot->InFirstPerson = p_on;
    }
}

bool DriverGameMode::VictoryThemeUnlocked() const {
    return Profile().MarvekCareerSaveData->HasVictoryThemeUnlocked;
}

bool DriverGameMode::VictoryThemeOn() const {
    return Profile().MarvekCareerSaveData->IsVictoryThemeEnabled;
}

void DriverGameMode::SetVictoryTheme(bool p_on) const {
    // Changes the loaded profile without committing it. The setting sits in the career save,
    // whichever of the two modes it is reached through.
    Profile().MarvekCareerSaveData->IsVictoryThemeEnabled = p_on;
}

void DriverGameMode::OnRaceStart() {
    PlayStartingMotorSounds::FadeOutAndStopMotorSounds();
    Sonvale::Play("sfx_ui_countdown_motorsounds_pradell_go");
}

GameItemContainer& DriverGameMode::Items() const {
    return GameItemContainer::MarvekInstance();
}

std::optional<RivalPilot> DriverGameMode::PilotOf(const SplineEnemyInfo& p_rival) const {
    // AssignPilot fills this in, so it has to run before the rival's pilot is asked for.
    if (!p_rival.MarvekPilot) {
        engine::LogWarning("[EnemyCarManager] A rival of group '{}' has no pilot. Name one in the race's rival groups.",
                           p_rival.GroupName);
        return std::nullopt;
    }
    return RivalPilot{p_rival.MarvekPilot->Name, CarIdOf(p_rival.MarvekPilot->CarName)};
}

bool DriverGameMode::ApplyUpgrades(UpgradeManager& p_upgrades) const {
    // Without a card for the selected index nothing is added, and the result is still true.
    if (const auto card = MarvekUpgradeApplier::GetCard(StaticData::Marvek::SelectedCardIndex)) {
        p_upgrades.Activate(card->Name());
        for (const UpgradeCardValues& effect : card->UpgradeNumbers) {
            p_upgrades.Add(effect.Type, static_cast<float>(effect.Value));
        }
    }
    return true;
}

std::string DriverGameMode::DrawTipKey(const std::function<int(int)>& p_drawUpTo, int p_tourTipCount) const {
    const int shared = MarvekReferences::Instance()->ExtraTrackData->TipsRangeBoth;
    const TipPool own = OwnTips();
    // With no tips of its own the mode borrows the tour's, rather than a number that has no text.
    if (own.Count + shared < 1) {
        return GameMode::DrawTipKey(p_drawUpTo, p_tourTipCount);
    }
    // The first draw picks the pool, the second a tip in it. With 6 own and 4 shared tips the
    // first draw goes up to 10: a 7 is above 4 and leads to a second draw up to 6, while a 4 leads
    // to one among the shared tips. With no own tips the draw can't exceed shared, so the empty
    // pool is never used.
    if (p_drawUpTo(own.Count + shared) > shared) {
        return fmt::format("{}{}", own.Prefix, p_drawUpTo(own.Count));
    }
    return fmt::format("{}{}", RandomTipComponent::kDriverTipsBoth, p_drawUpTo(shared));
}

DriverGameMode::TipPool MarvekCareerGameModeData::OwnTips() const {
    return {RandomTipComponent::kDriverTipsStory, MarvekReferences::Instance()->ExtraTrackData->TipsRangeStory};
}

MarvekCareerGameModeData::MarvekCareerGameModeData()
    : DriverGameMode(GameModeType::MarvekCareer, UIStates::MarvekCareerTrackSelection) {
    s_instance = this;
}

void MarvekCareerGameModeData::OnRaceStart() {
    DriverGameMode::OnRaceStart();
    // The in-game marks may be absent, in which case the race starts without setting them.
    if (PradellsMarkInGame::Instance()) {
        PradellsMarkInGame::Instance()->SetPradellsMarks();
    }
}

void MarvekCareerGameModeData::OnRaceEnd(GameManager& p_game) {
    // The mark counts places from 0 and the game from 1, so a win is passed as 0. Both events are
    // registered before FinishedRace is called below.
    PradellsMarkController::RegisterEvent<PradellsMarks::FinishingPlacePradellsMark>(
        PradellsMarks::FinishingPlaceEventData(p_game.EndPlayerPosition - 1));
    PradellsMarkController::RegisterEvent<PradellsMarks::CollisionPradellsMark>(
        PradellsMarks::CollisionEventData(p_game.Collisions()));

    MarvekCareerSaveData& saveData = *Profile().MarvekCareerSaveData;
    const std::string& raceId = StaticData::GetRace()->ItemId;
    // Fetched before the result is stored, because UpdateBestTime works on this record and its
    // BestTime is then handed to SetRaceData.
    const std::shared_ptr<PlayerRace> record = saveData.GetRaceData(raceId);
    p_game.UpdateBestTime(*record);
    saveData.SetRaceData(raceId, p_game.EndPlayerPosition, record->BestTime, p_game.NumberOfCoinsCollected());
    ValidateAndCommit();

    PradellsMarkController::FinishedRace();
    // FinishedRace runs after the commit above, so anything it changes in the profile needs this
    // second one to be stored.
    UserProfilePersistence::Instance().CommitProfile();
}

void MarvekCareerGameModeData::OnPlayerLapChange(GameManager& p_game, int p_newLap) {
    using PradellsMarks::UsesInLapEventData;
    // Taken once, and the one result serves all three events.
    const PlayerCar::LapCounts counts = p_game.GetPlayerCar()->TakeLapCounts();
    // The counts belong to the lap just completed: on entering lap 2 they are reported for lap 1.
    // OnLapChange follows only after all three are registered.
    const int lap = p_newLap - 1;
    PradellsMarkController::RegisterEvent<PradellsMarks::GetFuelInLapPradellsMark>(
        UsesInLapEventData(counts.FuelCollectedInCurrentLap, lap));
    PradellsMarkController::RegisterEvent<PradellsMarks::GetNitrosInLapPradellsMark>(
        UsesInLapEventData(counts.NitrosCollectedInLap, lap));
    PradellsMarkController::RegisterEvent<PradellsMarks::NitroUsesInLapPradellsMark>(
        UsesInLapEventData(counts.NitrosUsedInLap, lap));
    PradellsMarkController::OnLapChange();
}

void MarvekCareerGameModeData::OnAllBoostCoins() {
    StaticData::Marvek::CareerAchievementGetAllCoins = true;
    PradellsMarkController::RegisterEvent<PradellsMarks::GetAllBoostCoinsPradellsMark>(
        PradellsMarks::GetAllBoostCoinsEventData());
}

void MarvekCareerGameModeData::OnRoadEvent(RoadEvent p_event) const {
    // These events are registered as they happen and carry no count, unlike the totals sent at a
    // lap change.
    switch (p_event) {
        case RoadEvent::FuelPickup:
            PradellsMarkController::RegisterEvent<PradellsMarks::GetFuelPradellsMark>();
            break;
        case RoadEvent::NitroPickup:
            PradellsMarkController::RegisterEvent<PradellsMarks::GetNitrosPradellsMark>();
            break;
        case RoadEvent::NitroUse:
            PradellsMarkController::RegisterEvent<PradellsMarks::NitroUsesPradellsMark>();
            break;
    }
}

void MarvekCareerGameModeData::AssignPilot(SplineEnemyInfo& p_rival, RivalGroup& p_group) const {
    // Looks the pilot up in the career's list and leaves the group as it is; the championship's
    // version also changes the group's car model.
    p_rival.MarvekPilot =
        MarvekReferences::Instance()->CareerPilotDataList->GetMarvekPilotByName(p_group.MarvekPilotName);
}

bool MarvekCareerGameModeData::PlaysVictoryTheme() const {
    const auto& career = Profile().MarvekCareerSaveData;
    return career && career->IsVictoryThemeEnabled;
}

std::string MarvekCareerGameModeData::SeriesName(const Race& /*p_race*/) const {
    return TextLocalization::Localize("marvek_mode_selection_story");
}

DriverGameMode::TipPool MarvekChampionshipGameModeData::OwnTips() const {
    return {RandomTipComponent::kDriverTipsChampionship,
            MarvekReferences::Instance()->ExtraTrackData->TipsRangeChampionship};
}

MarvekChampionshipGameModeData::MarvekChampionshipGameModeData()
    : DriverGameMode(GameModeType::MarvekChampionship, UIStates::MarvekChampionshipTrackSelection) {
    s_instance = this;
}

void MarvekChampionshipGameModeData::OnRaceEnd(GameManager& p_game) {
    EndRace(p_game, false);
}

void MarvekChampionshipGameModeData::OnRaceOutOfFuel(GameManager& p_game) {
    EndRace(p_game, true);
}

void MarvekChampionshipGameModeData::EndRace(GameManager& p_game, bool p_outOfFuel) {
    const std::string& raceId = StaticData::GetRace()->ItemId;
    // The race is stored in two stages. The player's own place is committed first, then every car
    // is scored, and the final commit covers those places and the end of the season.
    const std::shared_ptr<MarvekChampionshipSaveData> saveData = Profile().MarvekChampionshipSaveData;
    // Out of fuel, the position is 0. Storing that is what marks the race as played.
    saveData->SetRaceData(raceId, p_game.EndPlayerPosition);
    ValidateAndCommit();
    StaticData::Marvek::OutOfFuel = p_outOfFuel;

    const int playerPlace = p_game.GetPlayerCar()->RacePosition();
    for (const engine::Handle<BaseCar>& car : p_game.AllCars()) {
        int place = car->RacePosition();
        // Out of fuel, the player drops to last and the cars behind move up one. With the player
        // at place 4, rivals at 5 and 6 get 4 and 5, those at 0 to 3 keep theirs, and the player
        // gets kRivalCount, the last place counting from 0. Without the shift, place 4 would go to
        // nobody.
        if (p_outOfFuel && place >= playerPlace) {
            place = car->IsPlayer() ? MarvekChampionshipSaveData::kRivalCount : place - 1;
        }
        saveData->SetRacerData(car->RacerName(), raceId, place);
    }
    // Asked only after the loop, so that the final standing includes this race's places.
    if (saveData->IsSeasonComplete()) {
        EndChampionship(*saveData);
    }
    ValidateAndCommit();
}

void MarvekChampionshipGameModeData::AssignPilot(SplineEnemyInfo& p_rival, RivalGroup& p_group) const {
    // The order matters: the pilot's car gives the model name, and the name finds the model. Each
    // result is dereferenced, so the group must name a pilot of the saved championship, and that
    // pilot's car must be in the model list.
    p_rival.MarvekPilot = Profile().MarvekChampionshipSaveData->GetMarvekPilotByName(p_group.ChampionshipMarvekPilot);
    p_group.FirstCarCustomModelName = engine::EnumName(p_rival.MarvekPilot->CarName);
    const auto& models = GxApplication::Instance()->Resources()->CarModelList();
    p_group.FirstCarCustomModel = models->GetNamedModel(p_group.FirstCarCustomModelName)->ModelPrefab();
}

std::function<std::string()> MarvekChampionshipGameModeData::MenuStateAfterRace() const {
    // Returns a function so that the choice is made when it is called, by which time EndRace may
    // have ended the season. It captures nothing and so doesn't depend on this object's lifetime.
    return [] {
        // Reads and clears the flag in one step, so a second call leads to the track selection
        // again.
        if (!std::exchange(StaticData::Marvek::FinishedAChampionship, false)) {
            return std::string(UIStates::MarvekChampionshipTrackSelection);
        }
        const bool isOnThePodium =
            Profile().MarvekChampionshipSaveData->EndChampionshipPlayerPosition() <= kLastPodiumStanding;
        return std::string(isOnThePodium ? UIStates::MarvekChampionshipPodium : UIStates::MarvekChampionshipDefeat);
    };
}

std::string MarvekChampionshipGameModeData::SeriesName(const Race& /*p_race*/) const {
    return TextLocalization::Localize("marvek_mode_selection_championship");
}

std::shared_ptr<MarvekChampionshipGameModeData> MarvekChampionshipGameModeData::Current() {
    // The cast gives null for any other mode. The replacement starts afresh, with event index -1
    // and no difficulty selected.
    auto mode = std::dynamic_pointer_cast<MarvekChampionshipGameModeData>(StaticData::GameModeData());
    if (!mode) {
        mode = std::make_shared<MarvekChampionshipGameModeData>();
        StaticData::SetGameModeData(mode);
    }
    return mode;
}

ChampionshipDifficulty MarvekChampionshipGameModeData::SelectedDifficulty() {
    const std::shared_ptr<MarvekChampionshipSaveData> saved = MarvekChampionshipSaveData::Current();
    // The saved difficulty is copied once and then kept, so a later change in the save doesn't
    // show here. With neither a selection nor a save the result is None.
    if (m_selectedDifficulty == Difficulty::None && saved) {
        m_selectedDifficulty = saved->CurrentChampionshipDifficulty;
    }
    return m_selectedDifficulty;
}

void RegisterDriverGameModes() {
    // Registers factories rather than objects. Each call makes a fresh mode, which also becomes
    // its class's Instance().
    GameModes::Register(GameModeType::MarvekCareer, [] { return std::make_shared<MarvekCareerGameModeData>(); });
    GameModes::Register(GameModeType::MarvekChampionship,
                        [] { return std::make_shared<MarvekChampionshipGameModeData>(); });
}

}  // namespace velmora
