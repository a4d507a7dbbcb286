/*
 * Loads and saves the daily challenges' record as JSON through an `ExtraSaveFile`, and empties its
 * season lists when a later season begins. Each text is mended before it is parsed, both when the
 * file tests it and when `Load` reads it.
 */
#include "progression/profile/ExtraUserData.h"

#include "engine/base/Strings.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/ExtraSaveFile.h"
#include "progression/storage/ProfileJson.h"

namespace velmora {

namespace {

std::optional<ExtraUserData> Parse(std::string_view p_text) {
    return ProfileJson::ReadExtraData(ExtraUserData::FixCorruptedJsonSave(p_text));
}

ExtraSaveFile File() {
    return {ExtraUserData::kSaveFileName, [](std::string_view p_text) { return Parse(p_text).has_value(); }};
}

}  // namespace

ExtraUserData ExtraUserData::Load() {
    const std::optional<std::string> text = File().ReadOrCreate(ProfileJson::Write(ExtraUserData()));
    // `value()` throws for a text that doesn't parse, so this relies on the same `Parse` being the
    // file's test.
    return text ? Parse(*text).value() : ExtraUserData();
}

bool ExtraUserData::Save(const ExtraUserData& p_record) {
    return File().Write(ProfileJson::Write(p_record));
}

std::string ExtraUserData::FixCorruptedJsonSave(std::string_view p_text) {
    return engine::ReplaceAll(p_text, "Infinity.0", "0");
}

// With 4 stored, season 5 resets the lists, while 4 or 3 changes nothing. The skins must reach the
// profile before their list is cleared.
void ExtraUserData::ResetSaveIfNeeded(int p_currentSeason) {
    if (LastDailyChallengeNumber >= p_currentSeason) {
        return;
    }
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // The skins outlive their season in the profile.
    if (persistence.GetUserProfile()) {
        for (const std::string& skinId : UnlockedCarSkins) {
            persistence.AddCarSkinToUserProfile(skinId, false);
        }
    }
    LastDailyChallengeNumber = p_currentSeason;
    ChallengeRaces.clear();
    ChallengeUnlocksSeem.clear();
    UnlockedCarSkins.clear();
    persistence.SaveCurrent();
}

}  // namespace velmora
