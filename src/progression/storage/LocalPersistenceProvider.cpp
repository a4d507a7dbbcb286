/*
 * Stores the profile as JSON, either as a string in the preferences or in a file of its own. Each
 * store supplies a synchronous load and save, and the callback versions rest on those. Both loads
 * fall back to a default profile, so their callers need no test for null.
 */
#include "progression/storage/LocalPersistenceProvider.h"

#include "engine/platform/Preferences.h"
#include "progression/storage/ExtraSaveFile.h"
#include "progression/storage/ProfileJson.h"

namespace velmora {

namespace {

bool IsProfile(std::string_view p_text) {
    return ProfileJson::ReadProfile(p_text) != nullptr;
}

std::shared_ptr<UserProfile> OrDefault(const std::shared_ptr<UserProfile>& p_profile) {
    return p_profile ? p_profile : std::make_shared<UserProfile>();
}

ExtraSaveFile ProfileFile() {
    return {"ondiskpersistence.json", IsProfile};
}

}  // namespace

void LocalPersistenceProvider::Save(std::shared_ptr<UserProfile> p_profile, ProfileCallback p_onSaved) {
    p_onSaved(p_profile && SaveSynchronous(*p_profile) ? p_profile : nullptr);
}

void LocalPersistenceProvider::ResetData(ProfileCallback p_onReset) {
    // Read before the save overwrites the stored revision numbers. The result is used without a
    // null test, so LoadSynchronous has to give a profile in each store.
    const std::shared_ptr<UserProfile> stored = LoadSynchronous();
    const auto fresh = std::make_shared<UserProfile>();
    fresh->RevisionNumber = stored->RevisionNumber;
    fresh->LastSyncRevisionNumber = stored->LastSyncRevisionNumber;
    Save(fresh, std::move(p_onReset));
}

std::shared_ptr<UserProfile> PlayerPrefsPersistenceProvider::LoadSynchronous() {
    // Fetches the preference anew at each call, because RepairString may change it between the
    // two.
    const auto read = [] { return ProfileJson::ReadProfile(engine::Preferences::GetString(USER_PROFILE_KEY)); };
    if (std::shared_ptr<UserProfile> profile = read()) {
        return profile;
    }
    engine::Preferences::RepairString(USER_PROFILE_KEY, IsProfile);
    return OrDefault(read());
}

bool PlayerPrefsPersistenceProvider::SaveSynchronous(const UserProfile& p_profile) {
    engine::Preferences::SetString(USER_PROFILE_KEY, ProfileJson::Write(p_profile));
    return engine::Preferences::Save();
}

std::shared_ptr<UserProfile> PersistenceDataPathProvider::LoadSynchronous() {
    // On the first start this writes a default profile but gives no text, so the returned profile
    // comes from OrDefault.
    const std::optional<std::string> text = ProfileFile().ReadOrCreate(ProfileJson::Write(UserProfile()));
    return OrDefault(ProfileJson::ReadProfile(text.value_or("")));
}

bool PersistenceDataPathProvider::SaveSynchronous(const UserProfile& p_profile) {
    return ProfileFile().Write(ProfileJson::Write(p_profile));
}

}  // namespace velmora
