#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "progression/storage/IUserProfilePersistenceProvider.h"

namespace velmora {

class ISavedGameConflictResolver;
struct SavedGameCopy;
struct SavedGameMetadata;

/// The profile in the game services' saved-game slot. While the player is signed out, or another operation runs, a
/// request is refused: it is answered with null at once, and disturbs nothing.
class GooglePlayPersistenceProvider : public IUserProfilePersistenceProvider, public engine::Tracked {
public:
    enum class ActivityState { Idle, Saving, Loading, Deleting };

    static constexpr std::string_view SAVE_FILENAME = "velmora_cloud_save";

    /// Without a slot's name, the player picks a slot for each operation.
    explicit GooglePlayPersistenceProvider(std::string_view p_slot = SAVE_FILENAME) : m_slot(p_slot) {}

    /// A slot that is empty, or holds no profile, gives a default one.
    void Load(ProfileCallback p_onLoaded) override;
    void Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) override;
    void ResetData(ProfileCallback p_onReset) override;
    std::shared_ptr<UserProfile> LoadSynchronous() override { return nullptr; }

    /// For a platform that finds two versions of the slot while opening it, and leaves the choice to the game. The
    /// current one is kept, and the other's progress is merged into the running load or save.
    void OnConflictDetected(ISavedGameConflictResolver& p_resolver, const SavedGameCopy& p_current,
                            const SavedGameCopy& p_conflicting);

private:
    void Begin(ActivityState p_activity, std::shared_ptr<UserProfile> p_profileToSave, ProfileCallback p_onDone);
    void OpenSavedGame(const std::string& p_slot);
    void OnSlotPicked(const std::optional<SavedGameMetadata>& p_picked);
    void OnSlotOpened(bool p_success);
    void OnSlotRead(bool p_success, const std::string& p_bytes);
    void WriteSlot();
    void OnSlotWritten(bool p_success);
    void End(std::shared_ptr<UserProfile> p_result);

    std::string m_slot;

    // The running operation.
    ActivityState m_currentState = ActivityState::Idle;
    std::string m_openSlot;
    std::shared_ptr<UserProfile> m_profileToSave;
    std::shared_ptr<UserProfile> m_profileToMerge;
    ProfileCallback m_onDone;
};

}  // namespace velmora
