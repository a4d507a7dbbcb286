/*
 * Keeps the player's profile in one of three stores: the preferences, a file, or the game
 * services' saved-game slot. The two local ones hold it as JSON and answer before the call
 * returns, with a default profile in place of one that can't be read. The cloud one runs a single
 * operation at a time through callbacks: Begin records it and opens the slot, OnSlotOpened reads
 * or commits, and End clears the state and answers the caller.
 */
#include "progression/storage/ProfileProviders.h"

#include "core/util/Logging.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "progression/storage/ProfileJson.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

bool IsProfile(std::string_view p_text) {
    return ProfileJson::ReadProfile(p_text) != nullptr;
}

std::shared_ptr<UserProfile> OrDefault(const std::shared_ptr<UserProfile>& p_profile) {
    return p_profile ? p_profile : std::make_shared<UserProfile>();
}

engine::SaveFile ProfileFile() {
    return {FilesFromDiskProvider::GetCorrectPath("ondiskpersistence.json"), IsProfile};
}

}  // namespace

void LocalPersistenceProvider::Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) {
    // The null test comes first, so a missing profile is answered with null and never
    // dereferenced.
    p_onSaved(p_profile && SaveSynchronous(*p_profile) ? p_profile : nullptr);
}

void LocalPersistenceProvider::ResetData(ProfileCallback p_onReset) {
    // Loaded before Save overwrites it. A profile stored at revision 12 and last synced at 10 is
    // replaced by a default one that still carries 12 and 10.
    const std::shared_ptr<UserProfile> stored = LoadSynchronous();
    const auto fresh = std::make_shared<UserProfile>();
    fresh->RevisionNumber = stored->RevisionNumber;
    fresh->LastSyncRevisionNumber = stored->LastSyncRevisionNumber;
    Save(fresh, std::move(p_onReset));
}

std::shared_ptr<UserProfile> PlayerPrefsPersistenceProvider::LoadSynchronous() {
    const auto read = [] { return ProfileJson::ReadProfile(engine::Preferences::GetString(USER_PROFILE_KEY)); };
    if (std::shared_ptr<UserProfile> profile = read()) {
        return profile;
    }
    // Reached only when the stored text gave no profile. The second read sees whatever the repair
    // left, and a default profile covers the case where that fails too.
    engine::Preferences::RepairString(USER_PROFILE_KEY, IsProfile);
    return OrDefault(read());
}

bool PlayerPrefsPersistenceProvider::SaveSynchronous(const UserProfile& p_profile) {
    engine::Preferences::SetString(USER_PROFILE_KEY, ProfileJson::Write(p_profile));
    return engine::Preferences::Save();
}

std::shared_ptr<UserProfile> PersistenceDataPathProvider::LoadSynchronous() {
    return OrDefault(ProfileJson::ReadProfile(ProfileFile().Read().value_or("")));
}

bool PersistenceDataPathProvider::SaveSynchronous(const UserProfile& p_profile) {
    const bool saved = ProfileFile().Write(ProfileJson::Write(p_profile));
    if (!saved) {
        WithLog::Log("PersistenceDataPathProvider", "Not able to save", engine::LogLevel::Error);
    }
    return saved;
}

void GooglePlayPersistenceProvider::Load(ProfileCallback p_onLoaded) {
    Begin(ActivityState::Loading, nullptr, std::move(p_onLoaded));
}

void GooglePlayPersistenceProvider::Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) {
    if (p_profile) {
        Begin(ActivityState::Saving, std::move(p_profile), std::move(p_onSaved));
    } else {
        p_onSaved(nullptr);
    }
}

void GooglePlayPersistenceProvider::ResetData(ProfileCallback p_onReset) {
    Begin(ActivityState::Deleting, std::make_shared<UserProfile>(), std::move(p_onReset));
}

void GooglePlayPersistenceProvider::Begin(ActivityState p_activity, std::shared_ptr<UserProfile> p_profileToSave,
                                          ProfileCallback p_onDone) {
    // Refused before any member changes, so the running operation keeps its own profile and
    // callback.
    if (m_currentState != ActivityState::Idle || !SocialManager::Instance().IsAuthenticated()) {
        p_onDone(nullptr);
        return;
    }
    m_currentState = p_activity;
    m_profileToSave = std::move(p_profileToSave);
    m_onDone = std::move(p_onDone);
    GameServices::Instance().OpenSavedGame(std::string(SAVE_FILENAME),
                                           {this, &GooglePlayPersistenceProvider::OnSlotOpened});
}

void GooglePlayPersistenceProvider::OnSlotOpened(bool p_success) {
    const std::string slot(SAVE_FILENAME);
    if (!p_success) {
        End(nullptr);
    } else if (m_currentState == ActivityState::Loading) {
        GameServices::Instance().ReadSavedGame(slot, {this, &GooglePlayPersistenceProvider::OnSlotRead});
    } else {
        // Saving and Deleting both come here, and differ only in the profile that Begin was given.
        // It is not null in either state: Save turns null away, and ResetData makes its own.
        const std::string description = fmt::format("Saved game with {} total tokens. Last unlocked cup: {}",
                                                    m_profileToSave->NumberOfTokens, m_profileToSave->LastUnlockedCup);
        GameServices::Instance().CommitSavedGame(slot, {UserProfile::Serialize(*m_profileToSave), description},
                                                 {this, &GooglePlayPersistenceProvider::OnSlotWritten});
    }
}

void GooglePlayPersistenceProvider::OnSlotRead(bool p_success, const std::string& p_bytes) {
    // Null means that the read failed, while bytes that hold no profile give a default one.
    End(p_success ? OrDefault(UserProfile::Deserialize(p_bytes)) : nullptr);
}

void GooglePlayPersistenceProvider::OnSlotWritten(bool p_success) {
    End(p_success ? m_profileToSave : nullptr);
}

void GooglePlayPersistenceProvider::End(std::shared_ptr<UserProfile> p_result) {
    // The state is cleared and the callback taken out of its member before it runs, so the
    // callback may start the next operation at once. The result came by value, so resetting the
    // member doesn't release the profile in the answer.
    m_currentState = ActivityState::Idle;
    m_profileToSave.reset();
    std::exchange(m_onDone, nullptr)(std::move(p_result));
}

}  // namespace velmora
