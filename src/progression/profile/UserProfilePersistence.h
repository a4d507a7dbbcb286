#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "progression/profile/ExtraUserData.h"
#include "progression/profile/UserProfile.h"

namespace velmora {

struct Cup;
struct Race;
class UserProfilePersistenceManager;

namespace PradellsMarks {
class PradellsMarkEvent;
}

/// How every screen reads and changes the player's profile.
///
/// Setters change memory only, unless they say otherwise; `CommitProfile` and `SaveCurrent` store it. Before the first
/// load there is no profile: saving then does nothing, and setters and queries throw.
class UserProfilePersistence : public engine::Tracked {
public:
    static UserProfilePersistence& Instance();
    /// The game's code for the device's language; "en" for one that the game doesn't have.
    static std::string GetSystemLanguageAsGameLanguage();

    UserProfilePersistence(const UserProfilePersistence&) = delete;
    ~UserProfilePersistence() override;

    ExtraUserData ExtraData;
    /// With the new total.
    engine::Event<int> OnNumberOfTokensChange;
    /// With the tokens gained.
    engine::Event<int> OnNumberOfTokensIncreased;

    /// Null until the first load has ended. A load or a reset replaces it, so ask again rather than keep it.
    const std::shared_ptr<UserProfile>& GetUserProfile() const { return m_profile; }

    // Storage.
    /// Queues a load. Progress that is in memory already is merged with what it brings.
    void Load(ProfileCallback p_onLoaded = nullptr);
    /// Saves, and then rebuilds the index of player items.
    void CommitProfile();
    void SaveCurrent();
    /// Makes this the working profile. It stores nothing.
    void Save(std::shared_ptr<UserProfile> p_profile) { m_profile = std::move(p_profile); }
    void ResetData();

    // Language.
    void SetupGameLanguageFromSaveData();
    /// On the first run, takes the device's language and saves it. Then selects the profile's.
    void SetupGameLanguageFromSystem();
    void SetSelectedLanguage(std::string p_code) { Profile().SelectedLanguage = std::move(p_code); }

    // Tokens.
    void SetNumberOfTokens(int p_tokens, bool p_notify);
    void IncreaseNumberOfTokens(int p_gained);
    void NotifyNumberOfTokensRefresh();
    void CheckHasToSendIncrease100TokensEvent(int p_gained);

    // Settings.
    void SetMusic(bool p_on) { Profile().MusicOn = p_on; }
    void SetSFX(bool p_on) { Profile().SFXOn = p_on; }
    void SetSpeech(bool p_on) { Profile().SpeechOn = p_on; }
    void SetPushNotification(bool p_on) { Profile().PushNotificationOn = p_on; }
    void SetClassicTuneOn(bool p_on) { Profile().ClassicTuneOn = p_on; }
    void SetPixelCameraEnabled(bool p_on) { Profile().PixelCameraOn = p_on; }
    void ChangeFavoriteSpeedUnit(SpeedConverterUtils::SpeedUnit p_unit) { Profile().FavoriteSpeedUnit = p_unit; }
    EInputType GetInputType() const { return Profile().InputType; }
    void SetInputType(EInputType p_type) { Profile().InputType = p_type; }
    void SetFacebookAutoLogin(bool p_on) { Profile().FacebookAutoLogin = p_on; }
    void SetLoggedToFacebook(bool p_loggedIn);
    /// Takes effect at the next load.
    void SetShouldDoSocialLogin(bool p_shouldLogin) { m_shouldDoSocialLogin = p_shouldLogin; }

    // Where the player is.
    const std::string& GetLastChosenCar() const { return Profile().LastChosenCar; }
    void SetLastChosenCar(std::string_view p_carId);
    /// Only the world tour's cups and the driver campaign's are remembered.
    void SetLastPlayedCup(std::string_view p_cupId);
    void SetLastPlayedCup(const std::shared_ptr<Cup>& p_cup);
    void SetHasPlayedTutorial(bool p_played) { Profile().HasPlayedTutorial = p_played; }
    void SetHasFinishedFirstRace(bool p_finished) { Profile().HasFinishedFirstRace = p_finished; }
    bool HasSeenTutorialStep(TutorialSteps p_step) const;
    /// Saves.
    void SetSeenTutorialStep(TutorialSteps p_step);
    void SetSeenUnlockAnimation() { Profile().HasSeenUnlockAnimation = true; }
    void SetPendingUpgrade(bool p_pending) { Profile().HasPendingUpgrade = p_pending; }
    /// The selected race, unless there is none or it is a tutorial.
    std::shared_ptr<Race> GetValidRace() const;
    /// Counts a start of the valid race, and saves.
    void RegisterRaceStarted();

    // Records. `p_rebuild` rebuilds the index of player items.
    void AddPlayerCupToUserProfile(std::shared_ptr<PlayerCup> p_cup, bool p_isEvent, bool p_rebuild);
    void AddPlayerCityToUserProfile(std::shared_ptr<PlayerCity> p_city, bool p_rebuild);
    void AddPlayerRaceToUserProfile(std::shared_ptr<PlayerRace> p_race, bool p_rebuild);
    void AddPlayerUpgradeToUserProfile(std::shared_ptr<PlayerUpgrade> p_upgrade, bool p_rebuild);
    void AddPlayerCarModelToUserProfile(std::shared_ptr<PlayerCarModel> p_car, bool p_rebuild);
    void RemoveCupFromUserProfile(const PlayerCup& p_cup);
    std::shared_ptr<PlayerCup> GetPlayerCup(std::string_view p_cupId) const;

    // Cars and skins.
    bool HasCarUnlocked(std::string_view p_carId) const;
    /// The car that was won last, or empty. Reading it forgets it, so that it is announced once.
    std::string LastCarUnlockedId();
    void SetLastCarUnlockedId(std::string p_carId) { m_lastCarUnlockedId = std::move(p_carId); }
    void AddCarSkinToUserProfile(const std::string& p_skinId, bool p_save);
    bool HasCarSkinUnlocked(std::string_view p_skinId) const;
    bool HasAnyCarSkinUnlocked(std::string_view p_carId) const;

    // Congratulations.
    /// Reports and records the milestones that the cup has reached, and queues the scenes that celebrate them.
    void UpdateCongratulations(const std::string& p_cupId);
    bool ShouldLoadCongratsScene() const { return !Profile().CongratsPending.empty(); }
    /// The cup that has waited longest, or empty.
    std::string GetPendingCongrats() const;
    /// Saves.
    void SetCongratsGiven(const std::string& p_cupId);
    void AddPendingCongrats(const std::string& p_cupId);
    void AddFinishedCupCongrats(const std::string& p_cupId);
    void AddGoldenCupCongrats(const std::string& p_cupId);
    void AddCompletedCupCongrats(const std::string& p_cupId);
    bool HasPendingCongrats(std::string_view p_cupId) const;
    bool HasFinishedCupCongrats(std::string_view p_cupId) const;
    bool HasGoldenCupCongrats(std::string_view p_cupId) const;
    bool HasCompletedCupCongrats(std::string_view p_cupId) const;

    // The end of the tour.
    /// Whether an unlockable waits to be revealed.
    bool ShouldLoadGameOverScene() const;
    bool HasShownCreditsBeforeGameOver() const { return Profile().ShownCreditsBeforeGameOver; }
    void SetShownCreditsBeforeGameOver(bool p_shown) { Profile().ShownCreditsBeforeGameOver = p_shown; }
    void SetClassicTuneUnlocked(bool p_unlocked) { Profile().ClassicTuneUnlockable.Unlocked = p_unlocked; }
    void SetFinalCarUnlocked(bool p_unlocked) { Profile().FinalCarUnlockable.Unlocked = p_unlocked; }
    void SetPixelCameraUnlocked(bool p_unlocked) { Profile().PixelCameraUnlockable.Unlocked = p_unlocked; }
    void SetSeenClassicTuneUnlockAnimation(bool p_seen) { Profile().ClassicTuneUnlockable.SeenUnlock = p_seen; }
    void SetSeenFinalCarUnlockAnimation(bool p_seen) { Profile().FinalCarUnlockable.SeenUnlock = p_seen; }
    void SetSeenPixelCameraUnlockAnimation(bool p_seen) { Profile().PixelCameraUnlockable.SeenUnlock = p_seen; }

    // Challenges.
    /// The number of the challenges' current season, which the challenges register at start.
    static void SetChallengeSeasonSource(std::function<int()> p_currentSeason);
    /// Made when there is none. A new season empties the old one's records first.
    std::shared_ptr<PlayerChallengeRace> GetChallengeRace(const std::string& p_seasonId, const std::string& p_raceId,
                                                          const std::string& p_baseRaceId);
    bool HasUserSeemChallengeUnlock(std::string_view p_seasonId) const;
    void SetChallengeUnlockAsSeem(const std::string& p_seasonId);

    // Add-on campaigns.
    /// Despite its name, true while some campaign still waits for its first race.
    bool HasPlayedFirstRaceInAllUnlockedCampaigns() const;
    void SaveMarvekPradellsMarkItem(PradellsMarks::PradellsMarkEvent& p_mark);
    bool HasAchievedTheMark(std::string_view p_markId) const;
    int GetCountOfAchievedPradellsMarks() const;

    // Telemetry of this run.
    void SetSessionStarted(std::int64_t p_ticks);
    void SetSessionStopped(std::int64_t p_ticks) { Profile().TelemetryData.SessionStoppedTicks = p_ticks; }
    void SetSessionRunning(bool p_running) { Profile().TelemetryData.SessionRunning = p_running; }
    std::int64_t GetSessionStarted() const { return Profile().TelemetryData.SessionStartedTicks; }
    std::int64_t GetSessionStopped() const { return Profile().TelemetryData.SessionStoppedTicks; }
    bool GetSessionRunning() const { return Profile().TelemetryData.SessionRunning; }
    int GetSessionRaceCount() const { return Profile().TelemetryData.SessionRaceCount; }

private:
    UserProfilePersistence();

    UserProfile& Profile() const;
    engine::Routine AttemptToLoad();
    void StartNextLoad();
    void OnProfileLoaded(const std::shared_ptr<UserProfile>& p_loaded);
    void Adopt(const std::shared_ptr<UserProfile>& p_loaded);
    void ForgetUnknownChoices();
    void Store(ProfileCallback p_onSaved);
    engine::Routine WaitUntilUserProfileIsReadyAndSetLoggedToFacebook();

    std::unique_ptr<UserProfilePersistenceManager> m_provider;
    std::shared_ptr<UserProfile> m_profile;
    std::optional<bool> m_shouldDoSocialLogin;
    std::string m_lastCarUnlockedId;
    /// Tokens gathered towards the next hundred; negative until the first load.
    int m_currentRemainder = -1;
    std::deque<ProfileCallback> m_loadQueue;
    bool m_isLoading = false;
    engine::Operation m_loadRoutine;
};

}  // namespace velmora
