/*
 * Owns the profile of the running game and is the way in for loading, changing and storing it.
 * Loads wait in a queue and run one at a time; the first result becomes the profile and later ones
 * are merged into it. Most setters change memory alone, and the change reaches the disk with the
 * next CommitProfile or SaveCurrent, which also write ExtraData. PlayerItemContainer keeps an
 * index of the player's records, so changes to those lists are followed by a rebuild, which
 * callers can put off when they add several.
 */
#include "progression/profile/UserProfilePersistence.h"

#include <stdexcept>

#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/rules/PlayerItemUtils.h"
#include "progression/rules/PlayerItemValidator.h"
#include "progression/storage/SaveStatus.h"
#include "progression/storage/UserProfilePersistenceManager.h"
#include "services/social/EventsDataHolder.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

constexpr float kLoadQueueSeconds = 0.5f;
constexpr float kProfilePollSeconds = 0.1f;
constexpr int kTokensPerEvent = 100;

// The flag lets the Add methods pass on their p_rebuild. A caller that adds five records can
// rebuild with the last one instead of five times.
void RebuildIndex(bool p_wanted = true) {
    if (p_wanted) {
        PlayerItemContainer::Instance().UpdateContainer();
    }
}

// A failed save hands over null and leaves the index as it is.
void OnProfileSaved(const std::shared_ptr<UserProfile>& p_stored) {
    RebuildIndex(p_stored != nullptr);
}

void Increment(int& p_counter) {
    p_counter = AddCounters(p_counter, 1);
}

// A static inside a function is built on first use, so a source can be registered at any time,
// even during static initialisation. It is empty until then.
std::function<int()>& ChallengeSeason() {
    static std::function<int()> currentSeason;
    return currentSeason;
}

}  // namespace

UserProfilePersistence::UserProfilePersistence() : m_provider(std::make_unique<UserProfilePersistenceManager>()) {}

UserProfilePersistence::~UserProfilePersistence() = default;

UserProfilePersistence& UserProfilePersistence::Instance() {
    static UserProfilePersistence instance;
    return instance;
}

// Adopt and ResetData put another object in m_profile, so a reference from here should not be kept
// across a load or a reset.
UserProfile& UserProfilePersistence::Profile() const {
    if (!m_profile) {
        throw std::logic_error("the profile was used before its first load had ended");
    }
    return *m_profile;
}

// Each call queues its own load, even while another is running; requests are not joined. The
// routine is started once and then keeps serving the queue.
void UserProfilePersistence::Load(ProfileCallback p_onLoaded) {
    if (!m_loadRoutine.IsRunning()) {
        m_loadRoutine = engine::StartRoutine(*this, AttemptToLoad());
    }
    m_loadQueue.push_back(std::move(p_onLoaded));
    // Only this run writes the file, so once the game is being played, memory has the newer record.
    if (!m_profile) {
        ExtraData = ExtraUserData::Load();
    }
}

engine::Routine UserProfilePersistence::AttemptToLoad() {
    while (true) {
        if (!m_isLoading && !m_loadQueue.empty()) {
            StartNextLoad();
        }
        // A request can wait this long before it starts, and so can the next one after a load has
        // ended.
        co_await engine::Seconds(kLoadQueueSeconds);
    }
}

void UserProfilePersistence::StartNextLoad() {
    const ProfileCallback onLoaded = std::move(m_loadQueue.front());
    m_loadQueue.pop_front();
    // Set before the call: if the callback ran inside LoadProfile, setting it afterwards would
    // leave it true for good and the queue would stand still.
    m_isLoading = true;
    m_provider->LoadProfile({this, [this, onLoaded](const std::shared_ptr<UserProfile>& p_loaded) {
                                 m_isLoading = false;
                                 OnProfileLoaded(p_loaded);
                                 // The caller gets the profile in use, which after the first load
                                 // is the merged one and not the object just read. A failed load
                                 // gives null even if an earlier one succeeded.
                                 onLoaded(p_loaded ? m_profile : nullptr);
                             }});
}

void UserProfilePersistence::OnProfileLoaded(const std::shared_ptr<UserProfile>& p_loaded) {
    // The profile in memory stays as it was. If this was the first load, Profile() goes on
    // throwing.
    if (!p_loaded) {
        engine::LogError("[UserProfilePersistence] Error loading profile.");
        return;
    }
    Adopt(p_loaded);
    ForgetUnknownChoices();
    engine::LogInfo("[UserProfilePersistence] Updating PlayerItemContainer.");
    RebuildIndex();

    // A negative remainder means that it has not been taken yet: 1250 tokens give 50. Later loads
    // leave it alone, as it already counts the gains of this run.
    if (m_currentRemainder < 0) {
        m_currentRemainder = m_profile->NumberOfTokens % kTokensPerEvent;
    }
    // A waiting choice wins over the loaded one. The exchange empties it, so that it is applied
    // and saved once and does not override later changes.
    if (m_shouldDoSocialLogin && *m_shouldDoSocialLogin != m_profile->ShouldDoSocialLogin) {
        m_profile->ShouldDoSocialLogin = *std::exchange(m_shouldDoSocialLogin, std::nullopt);
        CommitProfile();
    }
}

// The profile in memory is passed as the local side, so its settings win over the loaded ones.
void UserProfilePersistence::Adopt(const std::shared_ptr<UserProfile>& p_loaded) {
    if (!m_profile) {
        m_profile = p_loaded;
        return;
    }
    const std::shared_ptr<UserProfile> merged = UserProfile::Merge(*m_profile, *p_loaded);
    // What this run has yet to show or has chosen is newer than anything stored.
    merged->CongratsPending = m_profile->CongratsPending;
    // Merge keeps a flag that is true on either side, but this run may have cleared these two: a
    // new cup clears HasSeenUnlockAnimation and a new upgrade clears HasPendingUpgrade. Without
    // these lines an older stored profile would set them again.
    merged->HasSeenUnlockAnimation = m_profile->HasSeenUnlockAnimation;
    merged->HasPendingUpgrade = m_profile->HasPendingUpgrade;
    // Merge puts the system's language here while SystemLanguageSet is false, which would undo a
    // language chosen in this run.
    merged->SelectedLanguage = m_profile->SelectedLanguage;
    m_profile = merged;
}

// Replaces ids that the game's own data doesn't have, so that later code can look them up. Cups
// fall back to the first one, the car to an empty id, and unknown pending congratulations are
// dropped, as there is no cup to show for them.
void UserProfilePersistence::ForgetUnknownChoices() {
    const auto isNoCup = [](const std::string& p_id) {
        return !GameItemContainer::WorldTourInstance().GetGameItem<Cup>(p_id);
    };
    for (std::string* cupId : {&m_profile->LastPlayedCup, &m_profile->LastUnlockedCup}) {
        if (isNoCup(*cupId)) {
            *cupId = UserProfile::kFirstCupId;
        }
    }
    std::erase_if(m_profile->CongratsPending, isNoCup);
    if (!GameItemContainer::IsKnownId<CarModel>(m_profile->LastChosenCar)) {
        m_profile->LastChosenCar.clear();
    }
}

// Saves and, once that has succeeded, rebuilds the index through OnProfileSaved.
void UserProfilePersistence::CommitProfile() {
    Store(OnProfileSaved);
}

// Saves without a rebuild, which is enough where no record was added or removed.
void UserProfilePersistence::SaveCurrent() {
    Store(nullptr);
}

void UserProfilePersistence::Store(ProfileCallback p_onSaved) {
    // Before the first load, a save would put defaults in the place of the player's progress.
    if (!m_profile) {
        return;
    }
    // The player is told when either file fails, and why, until a save succeeds again.
    bool stored = m_provider->SaveProfile(*m_profile, std::move(p_onSaved));
    // Read at once, because the write of ExtraData below may replace the last failure.
    std::error_code why = engine::LastWriteFailure();
    // Save stands first in the condition so that ExtraData is written even when the profile was
    // not. If both fail, the profile's reason is the one reported.
    if (!ExtraUserData::Save(ExtraData) && stored) {
        stored = false;
        why = engine::LastWriteFailure();
    }
    SaveStatus::Report(stored, why);
}

// The telemetry goes over into the new profile. The index must be rebuilt because it was made from
// the old profile's records. ExtraData is not touched here.
void UserProfilePersistence::ResetData() {
    StaticData::CarId.clear();
    m_profile = UserProfile::CreateNewAndCopyTelemetryData(m_profile);
    m_provider->ResetData();
    RebuildIndex();
}

std::string UserProfilePersistence::GetSystemLanguageAsGameLanguage() {
    return TextLocalization::LanguageOfLocale(engine::Platform::SystemLocale());
}

void UserProfilePersistence::SetupGameLanguageFromSaveData() {
    TextLocalization::SelectLanguage(Profile().SelectedLanguage);
}

// The system's language is taken once. The flag is saved with it, so later starts use the stored
// language, including one the player has chosen since.
void UserProfilePersistence::SetupGameLanguageFromSystem() {
    if (!Profile().SystemLanguageSet) {
        m_profile->SelectedLanguage = GetSystemLanguageAsGameLanguage();
        m_profile->SystemLanguageSet = true;
        SaveCurrent();
    }
    SetupGameLanguageFromSaveData();
}

// Changes memory only; storing is left to the caller.
void UserProfilePersistence::SetNumberOfTokens(int p_tokens, bool p_notify) {
    Profile().NumberOfTokens = p_tokens;
    if (p_notify) {
        NotifyNumberOfTokensRefresh();
    }
}

// Listeners hear the new total first and then the gain: 40 tokens and a gain of 15 raise 55, then
// 15.
void UserProfilePersistence::IncreaseNumberOfTokens(int p_gained) {
    SetNumberOfTokens(AddCounters(Profile().NumberOfTokens, p_gained), true);
    OnNumberOfTokensIncreased.Raise(p_gained);
}

void UserProfilePersistence::NotifyNumberOfTokensRefresh() {
    OnNumberOfTokensChange.Raise(Profile().NumberOfTokens);
}

// The remainder is a count of its own, started at the first load. SetNumberOfTokens does not move
// it, so gains have to be passed in here as well.
void UserProfilePersistence::CheckHasToSendIncrease100TokensEvent(int p_gained) {
    m_currentRemainder = AddCounters(m_currentRemainder, p_gained);
    if (m_currentRemainder > kTokensPerEvent) {
        m_currentRemainder %= kTokensPerEvent;
        SocialManager::Instance().ReportEvent(EventsDataHolder::GetIncreased100PointsEventID(), 1);
    }
}

// A login that comes before the profile is put off until the profile is there; a logout at that
// point has nothing to change. FacebookAutoLogin is only ever raised here, so it outlasts a
// logout.
void UserProfilePersistence::SetLoggedToFacebook(bool p_loggedIn) {
    if (m_profile && m_profile->IsLoggedToFacebook != p_loggedIn) {
        m_profile->IsLoggedToFacebook = p_loggedIn;
        m_profile->FacebookAutoLogin |= p_loggedIn;
    } else if (!m_profile && p_loggedIn) {
        engine::StartRoutine(*this, WaitUntilUserProfileIsReadyAndSetLoggedToFacebook());
    }
}

engine::Routine UserProfilePersistence::WaitUntilUserProfileIsReadyAndSetLoggedToFacebook() {
    while (!m_profile) {
        co_await engine::Seconds(kProfilePollSeconds);
    }
    // The profile exists now, so this call takes the first branch and starts no further routine.
    SetLoggedToFacebook(true);
}

void UserProfilePersistence::SetLastChosenCar(std::string_view p_carId) {
    // An id that differs only in case counts as the same, and the stored spelling stays.
    if (!engine::EqualsIgnoringCase(Profile().LastChosenCar, p_carId)) {
        m_profile->LastChosenCar = p_carId;
    }
}

void UserProfilePersistence::SetLastPlayedCup(std::string_view p_cupId) {
    if (!CurrentGameMode().KeepsLastPlayedCup()) {
        return;
    }
    // Cups of events are not remembered: ForgetUnknownChoices looks this id up among the world
    // tour's cups.
    if (!IsEventCupId(p_cupId) && !engine::EqualsIgnoringCase(Profile().LastPlayedCup, p_cupId)) {
        m_profile->LastPlayedCup = p_cupId;
    }
}

// A null cup leaves the last one in place.
void UserProfilePersistence::SetLastPlayedCup(const std::shared_ptr<Cup>& p_cup) {
    if (p_cup) {
        SetLastPlayedCup(p_cup->ItemId);
    }
}

// Tests one bit. A Tutorial of 5 is 1 + 4, so FirstGoldCity (4) was seen and FirstClickedCity (2)
// was not. TutorialSteps::None gives false.
bool UserProfilePersistence::HasSeenTutorialStep(TutorialSteps p_step) const {
    return (static_cast<int>(Profile().Tutorial) & static_cast<int>(p_step)) != 0;
}

// Adds the bit and keeps the others: 5 with FirstBonusCity (8) becomes 13. It is saved at once so
// that the hint does not come back after a restart.
void UserProfilePersistence::SetSeenTutorialStep(TutorialSteps p_step) {
    Profile().Tutorial = static_cast<TutorialSteps>(static_cast<int>(Profile().Tutorial) | static_cast<int>(p_step));
    SaveCurrent();
}

// Null when no race is chosen or when it is a tutorial, so that tutorials stay out of the
// counters.
std::shared_ptr<Race> UserProfilePersistence::GetValidRace() const {
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    return race && !IsTutorialId(race->ItemId) ? race : nullptr;
}

// Counts at the start, so a race that is given up counts too. The totals rise only for a race with
// a player record, while its cup is counted independently of that.
void UserProfilePersistence::RegisterRaceStarted() {
    const std::shared_ptr<Race> race = GetValidRace();
    if (!race) {
        return;
    }
    if (const auto record = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(race->ItemId)) {
        Increment(record->TimesRaced);
        Increment(Profile().TotalRaceCount);
        Increment(Profile().TelemetryData.SessionRaceCount);
    }
    if (const std::shared_ptr<PlayerCup> cup = GetPlayerCup(race->CupId)) {
        Increment(cup->TimesRaced);
    }
    SaveCurrent();
}

void UserProfilePersistence::AddPlayerCupToUserProfile(std::shared_ptr<PlayerCup> p_cup, bool p_isEvent,
                                                       bool p_rebuild) {
    // Has to come before the push below, which moves p_cup away and leaves it null. Clearing the
    // flag makes the unlock animation due again for the new cup.
    if (!p_isEvent && CurrentGameMode().AdvancesTheWorldTour()) {
        Profile().HasSeenUnlockAnimation = false;
        Profile().LastUnlockedCup = p_cup->BaseGameItemId;
    }
    // Nothing here looks for a cup that is already in the list, so the caller must not add one
    // twice.
    Profile().Cups.push_back(std::move(p_cup));
    RebuildIndex(p_rebuild);
}

void UserProfilePersistence::AddPlayerCityToUserProfile(std::shared_ptr<PlayerCity> p_city, bool p_rebuild) {
    Profile().Cities.push_back(std::move(p_city));
    RebuildIndex(p_rebuild);
}

void UserProfilePersistence::AddPlayerRaceToUserProfile(std::shared_ptr<PlayerRace> p_race, bool p_rebuild) {
    Profile().Races.push_back(std::move(p_race));
    RebuildIndex(p_rebuild);
}

void UserProfilePersistence::AddPlayerUpgradeToUserProfile(std::shared_ptr<PlayerUpgrade> p_upgrade, bool p_rebuild) {
    Profile().Upgrades.push_back(std::move(p_upgrade));
    // The upgrade has arrived, so none is pending any more.
    Profile().HasPendingUpgrade = false;
    RebuildIndex(p_rebuild);
}

void UserProfilePersistence::AddPlayerCarModelToUserProfile(std::shared_ptr<PlayerCarModel> p_car, bool p_rebuild) {
    // The final car is revealed by the end-of-game scene, not by the results screen.
    if (p_car->BaseGameItemId != PlayerItemValidator::kFinalCarId) {
        // Kept for LastCarUnlockedId, and read before p_car is moved into the list.
        m_lastCarUnlockedId = p_car->BaseGameItemId;
    }
    Profile().Cars.push_back(std::move(p_car));
    RebuildIndex(p_rebuild);
}

// Removes the first record that equals p_cup by value. The argument may be the very record in the
// list, so it must not be read after the erase.
void UserProfilePersistence::RemoveCupFromUserProfile(const PlayerCup& p_cup) {
    std::vector<std::shared_ptr<PlayerCup>>& cups = Profile().Cups;
    const auto equal = std::ranges::find_if(cups, [&](const auto& p_record) { return *p_record == p_cup; });
    if (equal != cups.end()) {
        cups.erase(equal);
    }
    RebuildIndex();
}

// Null if the player doesn't have the cup.
std::shared_ptr<PlayerCup> UserProfilePersistence::GetPlayerCup(std::string_view p_cupId) const {
    return Lists::FindBy(Profile().Cups, &PlayerCup::BaseGameItemId, p_cupId);
}

bool UserProfilePersistence::HasCarUnlocked(std::string_view p_carId) const {
    return Lists::FindBy(Profile().Cars, &PlayerCarModel::BaseGameItemId, p_carId) != nullptr;
}

// Hands the id out once: reading it clears it, and the next call returns an empty string until
// another car is added.
std::string UserProfilePersistence::LastCarUnlockedId() {
    return std::exchange(m_lastCarUnlockedId, {});
}

void UserProfilePersistence::AddCarSkinToUserProfile(const std::string& p_skinId, bool p_save) {
    Lists::AddUnlessPresent(Profile().UnlockedCarSkins, p_skinId);
    if (p_save) {
        CommitProfile();
    }
}

bool UserProfilePersistence::HasCarSkinUnlocked(std::string_view p_skinId) const {
    return Lists::Contains(Profile().UnlockedCarSkins, p_skinId);
}

// Compares with the car id that CarIdOfSkin takes from each skin id, so one skin of any number is
// enough.
bool UserProfilePersistence::HasAnyCarSkinUnlocked(std::string_view p_carId) const {
    return std::ranges::count(Profile().UnlockedCarSkins, p_carId, CarIdOfSkin) > 0;
}

void UserProfilePersistence::UpdateCongratulations(const std::string& p_cupId) {
    if (!CurrentGameMode().AdvancesTheWorldTour()) {
        return;
    }
    // Queues a congratulation only when the cup is new to the given list, so calling this after
    // every race does not celebrate it again. Event cups are recorded there but not queued.
    const auto celebrateOnce = [&](std::vector<std::string>& p_reached) {
        if (Lists::AddUnlessPresent(p_reached, p_cupId) && !IsEventCupId(p_cupId)) {
            AddPendingCongrats(p_cupId);
        }
    };
    if (PlayerItemUtils::HasFinishedCup(p_cupId)) {
        SocialManager::Instance().ReportCupCompletedAchievement(p_cupId);
        celebrateOnce(Profile().CongratsFinished);
    }
    // Golden cups are recorded without being queued.
    if (PlayerItemUtils::HasCompletedCup(p_cupId)) {
        AddGoldenCupCongrats(p_cupId);
    }
    if (PlayerItemUtils::HasCompletedCupPro(p_cupId)) {
        SocialManager::Instance().ReportCup100Achievement(p_cupId);
        // A cup that is finished and completed in one call enters both lists but waits only once,
        // because AddPendingCongrats skips ids already present.
        celebrateOnce(Profile().CongratsCompleted);
    }
}

// The check comes first because front() must not be called on an empty list. The id stays in the
// queue until SetCongratsGiven removes it.
std::string UserProfilePersistence::GetPendingCongrats() const {
    return ShouldLoadCongratsScene() ? Profile().CongratsPending.front() : std::string();
}

void UserProfilePersistence::SetCongratsGiven(const std::string& p_cupId) {
    std::erase(Profile().CongratsPending, p_cupId);
    // Saved at once, otherwise the same scene would wait again at the next start.
    SaveCurrent();
}

void UserProfilePersistence::AddPendingCongrats(const std::string& p_cupId) {
    Lists::AddUnlessPresent(Profile().CongratsPending, p_cupId);
}

// Only records the cup. UpdateCongratulations will then find it present and queue nothing for it.
void UserProfilePersistence::AddFinishedCupCongrats(const std::string& p_cupId) {
    Lists::AddUnlessPresent(Profile().CongratsFinished, p_cupId);
}

void UserProfilePersistence::AddGoldenCupCongrats(const std::string& p_cupId) {
    Lists::AddUnlessPresent(Profile().CongratsGolden, p_cupId);
}

void UserProfilePersistence::AddCompletedCupCongrats(const std::string& p_cupId) {
    Lists::AddUnlessPresent(Profile().CongratsCompleted, p_cupId);
}

bool UserProfilePersistence::HasPendingCongrats(std::string_view p_cupId) const {
    return Lists::Contains(Profile().CongratsPending, p_cupId);
}

bool UserProfilePersistence::HasFinishedCupCongrats(std::string_view p_cupId) const {
    return Lists::Contains(Profile().CongratsFinished, p_cupId);
}

bool UserProfilePersistence::HasGoldenCupCongrats(std::string_view p_cupId) const {
    return Lists::Contains(Profile().CongratsGolden, p_cupId);
}

bool UserProfilePersistence::HasCompletedCupCongrats(std::string_view p_cupId) const {
    return Lists::Contains(Profile().CongratsCompleted, p_cupId);
}

// True while at least one of the three rewards is unlocked and its reveal has not been shown.
bool UserProfilePersistence::ShouldLoadGameOverScene() const {
    const auto waits = [](const ProfileUnlockable& p_unlockable) {
        return p_unlockable.Unlocked && !p_unlockable.SeenUnlock;
    };
    const UserProfile& profile = Profile();
    return waits(profile.ClassicTuneUnlockable) || waits(profile.FinalCarUnlockable) ||
           waits(profile.PixelCameraUnlockable);
}

// Must be called before the first GetChallengeRace, which throws without a source.
void UserProfilePersistence::SetChallengeSeasonSource(std::function<int()> p_currentSeason) {
    ChallengeSeason() = std::move(p_currentSeason);
}

std::shared_ptr<PlayerChallengeRace> UserProfilePersistence::GetChallengeRace(const std::string& p_seasonId,
                                                                              const std::string& p_raceId,
                                                                              const std::string& p_baseRaceId) {
    if (!ChallengeSeason()) {
        throw std::logic_error("GetChallengeRace: no challenge season is registered; RegisterMenus sets it");
    }
    // Runs before the lookup, so that the record handed out belongs to the save as it is after a
    // possible reset.
    ExtraData.ResetSaveIfNeeded(ChallengeSeason()());
    // Records are found by race id alone; the season and the base race are only written into a new
    // one.
    auto record = Lists::FindBy(ExtraData.ChallengeRaces, &PlayerChallengeRace::RaceId, p_raceId);
    if (!record) {
        // The list and the caller share the record, so what the caller changes in it is written
        // with the next save of ExtraData.
        record = ExtraData.ChallengeRaces.emplace_back(std::make_shared<PlayerChallengeRace>());
        record->ItemId = record->BaseGameItemId = p_baseRaceId;
        record->SeasonId = p_seasonId;
        record->RaceId = p_raceId;
    }
    return record;
}

bool UserProfilePersistence::HasUserSeemChallengeUnlock(std::string_view p_seasonId) const {
    return Lists::Contains(ExtraData.ChallengeUnlocksSeem, p_seasonId);
}

// Kept in ExtraData, so this works without a loaded profile and is stored by the next save.
void UserProfilePersistence::SetChallengeUnlockAsSeem(const std::string& p_seasonId) {
    Lists::AddUnlessPresent(ExtraData.ChallengeUnlocksSeem, p_seasonId);
}

bool UserProfilePersistence::HasPlayedFirstRaceInAllUnlockedCampaigns() const {
    const UserProfile& profile = Profile();
    const bool triedDriverCampaign =
        MarvekCareerSaveData::HasPlayedFirstRace() || profile.MarvekChampionshipSaveData->HasPlayed;
    return !profile.LumbraeSaveData->HasPlayedFirstRace() ||
           !profile.QuellinDLCSaveData->HasPlayedFirstRaceInAllUnlockedCampaigns() || !triedDriverCampaign;
}

// A mark is listed from its first attempt, achieved or not. Once completed it stays so: a later
// failed attempt does not clear it. The caller has to save.
void UserProfilePersistence::SaveMarvekPradellsMarkItem(PradellsMarks::PradellsMarkEvent& p_mark) {
    std::vector<MarvekPradellsMarkSaveItem>& marks = Profile().MarvekPradellsMarkSaveDataList;
    const auto saved = std::ranges::find(marks, p_mark.UniqueID, &MarvekPradellsMarkSaveItem::MarkUniqueId);
    if (saved == marks.end()) {
        marks.push_back({p_mark.UniqueID, p_mark.WasMarkAchieved()});
    } else if (!saved->Completed) {
        saved->Completed = p_mark.WasMarkAchieved();
    }
}

// Being listed is not enough, as marks that were tried and missed are listed too.
bool UserProfilePersistence::HasAchievedTheMark(std::string_view p_markId) const {
    return std::ranges::any_of(Profile().MarvekPradellsMarkSaveDataList, [&](const MarvekPradellsMarkSaveItem& p_mark) {
        return p_mark.Completed && p_mark.MarkUniqueId == p_markId;
    });
}

int UserProfilePersistence::GetCountOfAchievedPradellsMarks() const {
    return static_cast<int>(
        std::ranges::count(Profile().MarvekPradellsMarkSaveDataList, true, &MarvekPradellsMarkSaveItem::Completed));
}

// Starts the race count from zero for RegisterRaceStarted to raise. SessionStoppedTicks keeps its
// earlier value, and nothing is saved here.
void UserProfilePersistence::SetSessionStarted(std::int64_t p_ticks) {
    ProfileTelemetryData& telemetry = Profile().TelemetryData;
    telemetry.SessionStartedTicks = p_ticks;
    telemetry.SessionRaceCount = 0;
    telemetry.SessionRunning = true;
}

}  // namespace velmora
