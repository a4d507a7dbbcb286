#include "progression/profile/ExtraUserData.h"

#include "core/util/Logging.h"
#include "engine/platform/Files.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "progression/storage/ProfileJson.h"

namespace velmora {

namespace {

constexpr std::string_view kLogName = "ExtraUserData";

std::optional<ExtraUserData> Parse(std::string_view p_text) {
    return ProfileJson::ReadExtraData(ExtraUserData::FixCorruptedJsonSave(p_text));
}

engine::SaveFile File() {
    return {FilesFromDiskProvider::GetCorrectPath(ExtraUserData::kSaveFileName),
            [](std::string_view p_text) { return Parse(p_text).has_value(); }};
}

}  // namespace

ExtraUserData ExtraUserData::Load() {
    const bool existed = FilesFromDiskProvider::FileExistsInDisk(kSaveFileName);
    if (const std::optional<std::string> text = File().Read()) {
        return Parse(*text).value();
    }
    if (existed) {
        WithLog::Log(kLogName, "Not able to load file, error: it is damaged, and there is no previous copy");
    } else {
        Save({});
    }
    return {};
}

bool ExtraUserData::Save(const ExtraUserData& p_record) {
    const std::string text = ProfileJson::Write(p_record);
    if (!File().Write(text)) {
        WithLog::Log(kLogName, "Not able to save", engine::LogLevel::Error);
        return false;
    }
    WithLog::Log(kLogName, fmt::format("Saved ExtraUserData {} characters", text.size()));
    return true;
}

std::string ExtraUserData::FixCorruptedJsonSave(std::string_view p_text) {
    return engine::ReplaceAll(p_text, "Infinity.0", "0");
}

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
