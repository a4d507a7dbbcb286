#pragma once

#include <memory>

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

}  // namespace velmora
