#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "progression/profile/UserProfile.h"

namespace velmora {

/// A place that keeps one profile.
class IUserProfilePersistenceProvider {
public:
    virtual ~IUserProfilePersistenceProvider() = default;

    /// Answers with null when no profile could be had.
    virtual void Load(ProfileCallback p_onLoaded) = 0;
    /// Answers with the same profile, or with null when it was not stored.
    virtual void Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) = 0;
    /// Stores a fresh profile, and answers as `Save` does.
    virtual void ResetData(ProfileCallback p_onReset) = 0;
    /// Null from a store that can't answer at once.
    virtual std::shared_ptr<UserProfile> LoadSynchronous() = 0;
};

/// A store on this device. It answers before each call returns, and a load always gives a profile.
class LocalPersistenceProvider : public IUserProfilePersistenceProvider {
public:
    void Load(ProfileCallback p_onLoaded) override { p_onLoaded(LoadSynchronous()); }
    void Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) override;
    /// The fresh profile keeps the old one's revision numbers.
    void ResetData(ProfileCallback p_onReset) override;

    [[nodiscard]] virtual bool SaveSynchronous(const UserProfile& p_profile) = 0;
};

/// The profile in the preferences. A damaged one is set aside, and the previous good copy takes its place.
class PlayerPrefsPersistenceProvider : public LocalPersistenceProvider {
public:
    static constexpr std::string_view USER_PROFILE_KEY = "user_profile";

    std::shared_ptr<UserProfile> LoadSynchronous() override;
    bool SaveSynchronous(const UserProfile& p_profile) override;
};

/// The profile in a file of its own, for a platform whose preferences are too small for it.
class PersistenceDataPathProvider : public LocalPersistenceProvider {
public:
    std::shared_ptr<UserProfile> LoadSynchronous() override;
    bool SaveSynchronous(const UserProfile& p_profile) override;
};

/// The profile in the game services' saved-game slot. While the player is signed out, or another operation runs, a
/// request is refused: it is answered with null at once, and disturbs nothing.
class GooglePlayPersistenceProvider : public IUserProfilePersistenceProvider, public engine::Tracked {
public:
    enum class ActivityState { Idle, Saving, Loading, Deleting };

    static constexpr std::string_view SAVE_FILENAME = "velmora_cloud_save";

    /// A slot that is empty, or holds no profile, gives a default one.
    void Load(ProfileCallback p_onLoaded) override;
    void Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) override;
    void ResetData(ProfileCallback p_onReset) override;
    std::shared_ptr<UserProfile> LoadSynchronous() override { return nullptr; }

private:
    void Begin(ActivityState p_activity, std::shared_ptr<UserProfile> p_profileToSave, ProfileCallback p_onDone);
    void OnSlotOpened(bool p_success);
    void OnSlotRead(bool p_success, const std::string& p_bytes);
    void OnSlotWritten(bool p_success);
    void End(std::shared_ptr<UserProfile> p_result);

    ActivityState m_currentState = ActivityState::Idle;
    std::shared_ptr<UserProfile> m_profileToSave;
    ProfileCallback m_onDone;
};

}  // namespace velmora
