#pragma once

#include <memory>
#include <string_view>

#include "progression/storage/IUserProfilePersistenceProvider.h"

namespace velmora {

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

}  // namespace velmora
