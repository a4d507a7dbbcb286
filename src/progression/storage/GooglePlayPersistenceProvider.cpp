/*
 * Loads, saves and resets a profile in a saved-game slot, one operation at a time. Begin takes the
 * request, OpenSavedGame opens the slot or lets the player pick one, and then a load reads while a
 * save or reset writes. The game services answer through the On methods, so the request lives in
 * the member fields between steps. Each path, a failed one too, must reach End, or the state stays
 * busy and later requests are refused.
 */
#include "progression/storage/GooglePlayPersistenceProvider.h"

#include <fmt/core.h>

#include "services/social/SavedGame.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

constexpr int kSlotsInPicker = 5;

}  // namespace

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
    // The fresh profile takes the same steps as a save; only the state tells WriteSlot not to
    // merge old progress into it.
    Begin(ActivityState::Deleting, std::make_shared<UserProfile>(), std::move(p_onReset));
}

void GooglePlayPersistenceProvider::Begin(ActivityState p_activity, std::shared_ptr<UserProfile> p_profileToSave,
                                          ProfileCallback p_onDone) {
    if (m_currentState != ActivityState::Idle || !SocialManager::Instance().IsAuthenticated()) {
        p_onDone(nullptr);
        return;
    }
    m_currentState = p_activity;
    m_profileToSave = std::move(p_profileToSave);
    m_onDone = std::move(p_onDone);
    OpenSavedGame(m_slot);
}

void GooglePlayPersistenceProvider::OpenSavedGame(const std::string& p_slot) {
    // Cleared before the slot is opened, because conflicts found during the opening fill it again.
    m_profileToMerge.reset();
    m_openSlot = p_slot;
    if (p_slot.empty()) {
        GameServices::Instance().ShowSelectSavedGameUI({.Title = "Select saved game", .MostEntries = kSlotsInPicker},
                                                       {this, &GooglePlayPersistenceProvider::OnSlotPicked});
    } else {
        GameServices::Instance().OpenSavedGame(p_slot, {this, &GooglePlayPersistenceProvider::OnSlotOpened});
    }
}

void GooglePlayPersistenceProvider::OnSlotPicked(const std::optional<SavedGameMetadata>& p_picked) {
    if (p_picked) {
        OpenSavedGame(p_picked->Filename.empty() ? std::string(SAVE_FILENAME) : p_picked->Filename);
    } else {
        End(nullptr);
    }
}

void GooglePlayPersistenceProvider::OnConflictDetected(ISavedGameConflictResolver& p_resolver,
                                                       const SavedGameCopy& p_current,
                                                       const SavedGameCopy& p_conflicting) {
    const auto other =
        p_current.Bytes && p_conflicting.Bytes ? UserProfile::Deserialize(*p_conflicting.Bytes) : nullptr;
    if (other) {
        // One opening may report several conflicts, so the progress gathered so far is merged with
        // the next copy and not replaced by it.
        m_profileToMerge = m_profileToMerge ? UserProfile::Merge(*other, *m_profileToMerge) : other;
    }
    p_resolver.ChooseMetadata(p_current.Metadata);
}

void GooglePlayPersistenceProvider::OnSlotOpened(bool p_success) {
    if (!p_success) {
        End(nullptr);
    } else if (m_currentState == ActivityState::Loading) {
        GameServices::Instance().ReadSavedGame(m_openSlot, {this, &GooglePlayPersistenceProvider::OnSlotRead});
    } else {
        WriteSlot();
    }
}

void GooglePlayPersistenceProvider::OnSlotRead(bool p_success, const std::string& p_bytes) {
    if (!p_success) {
        End(nullptr);
        return;
    }
    std::shared_ptr<UserProfile> profile = UserProfile::Deserialize(p_bytes);
    if (!profile) {
        profile = std::make_shared<UserProfile>();
    }
    // A load that met a conflict writes the merged profile back before it answers, so if that
    // write fails, the load answers null.
    if (m_profileToMerge) {
        m_profileToSave = profile;
        WriteSlot();
    } else {
        End(profile);
    }
}

void GooglePlayPersistenceProvider::WriteSlot() {
    // A reset skips the merge, as the other version would bring back the progress that is being
    // wiped.
    if (m_profileToMerge && m_currentState != ActivityState::Deleting) {
        m_profileToSave = UserProfile::Merge(*m_profileToSave, *m_profileToMerge);
    }
    const std::string description = fmt::format("Saved game with {} total tokens. Last unlocked cup: {}",
                                                m_profileToSave->NumberOfTokens, m_profileToSave->LastUnlockedCup);
    GameServices::Instance().CommitSavedGame(m_openSlot, {UserProfile::Serialize(*m_profileToSave), description},
                                             {this, &GooglePlayPersistenceProvider::OnSlotWritten});
}

void GooglePlayPersistenceProvider::OnSlotWritten(bool p_success) {
    End(p_success ? m_profileToSave : nullptr);
}

void GooglePlayPersistenceProvider::End(std::shared_ptr<UserProfile> p_result) {
    // The state goes idle and the callback leaves its field before it runs, so that it may start
    // the next operation at once. Clearing the fields afterwards would wipe what that operation
    // had just put there.
    m_currentState = ActivityState::Idle;
    m_profileToSave.reset();
    m_profileToMerge.reset();
    std::exchange(m_onDone, nullptr)(std::move(p_result));
}

}  // namespace velmora
