/*
 * Checks that a save reported as done can be read back. SaveProgress runs in the game's process,
 * writes a rising number into the profile and the extra data, and tells the parent "local" or
 * "cloud" with that number once no failure was seen. Note keeps the latest of each in the parent.
 * RequireNothingLost then has a fresh process read the stores, both through the game's loaders and
 * straight from the files, and compares the numbers.
 */
#include "soak/SaveWitness.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "progression/storage/GooglePlayPersistenceProvider.h"
#include "progression/storage/LocalPersistenceProvider.h"
#include "progression/storage/ProfileJson.h"
#include "progression/storage/SaveJson.h"
#include "services/social/GameServices.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"

namespace velmora::soak {
namespace {

/// Enough for two jobs on the cloud slot: one that was running, and this save's.
constexpr int kStepsToSync = 12;

void RequireAtLeast(int p_committed, int p_found, std::string_view p_store) {
    // A higher number is fine: the game may be killed after a write but before it could tell of
    // it.
    if (p_found < p_committed) {
        throw Finding(fmt::format("save {} was committed, but {} holds save {}", p_committed, p_store, p_found));
    }
}

int NumberIn(const std::shared_ptr<UserProfile>& p_profile) {
    // No profile counts as save 0, which passes until a first save has been committed.
    return p_profile ? p_profile->TotalRaceCount : 0;
}

int NumberIn(const ExtraUserData& p_extraData) {
    return p_extraData.ChallengeRaces.empty() ? 0 : p_extraData.ChallengeRaces.front()->TimesRaced;
}

/// The game falls back on a file's previous copy, which would cover for a write that loses the file itself. These read
/// only the file, as it is.
SaveJson::Value LiveJson(const std::filesystem::path& p_path) {
    // A missing or unreadable file becomes a null value, which TextIn turns into an empty text.
    return SaveJson::Parse(engine::ReadFile(p_path).value_or("")).value_or(nullptr);
}

std::string TextIn(const SaveJson::Value& p_json, std::string_view p_key) {
    const auto found = p_json.is_object() ? p_json.find(p_key) : p_json.end();
    return p_json.is_object() && found != p_json.end() && found->is_string() ? found->get<std::string>() : "";
}

int LiveProfileNumber() {
    const SaveJson::Value preferences = LiveJson(engine::Platform::DataFolder() / "preferences.json");
    // The profile is stored as text inside the preferences, so it is parsed a second time.
    return NumberIn(ProfileJson::ReadProfile(TextIn(preferences, PlayerPrefsPersistenceProvider::USER_PROFILE_KEY)));
}

int LiveExtraDataNumber() {
    const std::filesystem::path path = FilesFromDiskProvider::GetCorrectPath(ExtraUserData::kSaveFileName);
    const std::optional<ExtraUserData> extraData =
        ProfileJson::ReadExtraData(ExtraUserData::FixCorruptedJsonSave(engine::ReadFile(path).value_or("")));
    return extraData ? NumberIn(*extraData) : 0;
}

int LiveSlotNumber() {
    const std::filesystem::path path = engine::Platform::CloudFolder() / GooglePlayPersistenceProvider::SAVE_FILENAME;
    return NumberIn(UserProfile::Deserialize(TextIn(LiveJson(path), "data")));
}

}  // namespace

void SaveWitness::SaveProgress(HeadlessGame& p_game) const {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // In the child, m_local keeps the value it had when the process started, so this asks for what
    // earlier launches had committed.
    RequireAtLeast(m_local, NumberIn(persistence.GetUserProfile()), "the running game");

    // Counts on from what was loaded, not from m_local. If 41 was reported but 42 had reached the
    // disk, this save is 43.
    const int number = ++persistence.GetUserProfile()->TotalRaceCount;
    // Replaces the whole list, because NumberIn reads only its first entry.
    persistence.ExtraData.ChallengeRaces = {std::make_shared<PlayerChallengeRace>()};
    persistence.ExtraData.ChallengeRaces.front()->TimesRaced = number;

    const int failedBefore = p_game.FailedWrites();
    persistence.CommitProfile();
    // Compares counts, since failures from earlier saves stay in the total. Told only after the
    // commit: told sooner, a kill in between would look like a lost save.
    if (p_game.FailedWrites() == failedBefore) {
        ChildProcess::Tell(fmt::format("local {}", number));
    }
    p_game.Step(kStepsToSync);
    // A failure in either the local commit or the steps since then keeps this save from counting
    // as in the cloud.
    if (p_game.FailedWrites() == failedBefore && GameServices::Instance().IsSignedIn()) {
        ChildProcess::Tell(fmt::format("cloud {}", number));
    }
    p_game.RequireNoErrors();
}

void SaveWitness::Note(const std::vector<std::string>& p_lines) {
    for (const std::string& line : p_lines) {
        const std::vector<std::string> words = engine::Split(line, ' ');
        (words.at(0) == "local" ? m_local : m_cloud) = engine::ParseInt(words.at(1)).value();
    }
}

void SaveWitness::RequireNothingLost() const {
    // Building a HeadlessGame reseeds the shared generator and sets the clock, so it happens in a
    // process of its own. The search for damaged files comes afterwards, to include one set aside
    // during the reading.
    ChildProcess([this] { ReadStores(); }, ChildProcess::Ending::Abrupt).Finish();
    if (HasFileEnding(".damaged-1")) {
        throw Finding("a save was set aside as damaged");
    }
}

void SaveWitness::ReadStores() const {
    // Built but not launched: the loaders are called directly, one store at a time.
    HeadlessGame game({.dataFolder = m_dataFolder});
    RequireAtLeast(m_local, NumberIn(PlayerPrefsPersistenceProvider().LoadSynchronous()), "the local profile");
    RequireAtLeast(m_local, NumberIn(ExtraUserData::Load()), "the extra data");
    RequireAtLeast(m_local, LiveProfileNumber(), "the profile's own file, without its previous copy,");
    RequireAtLeast(m_local, LiveExtraDataNumber(), "the extra data's own file, without its previous copy,");
    RequireAtLeast(m_cloud, LiveSlotNumber(), "the cloud slot's own file, without its previous copy,");

    GameServices::Instance().SignIn(nullptr);
    game.Step(kStepsToSync);
    GooglePlayPersistenceProvider slot;
    int inSlot = 0;
    // The answer may arrive during the steps below. If none comes, inSlot stays 0, which is a
    // finding as soon as a cloud save was committed.
    slot.Load([&](const std::shared_ptr<UserProfile>& p_profile) { inSlot = NumberIn(p_profile); });
    game.Step(kStepsToSync);
    RequireAtLeast(m_cloud, inSlot, "the cloud slot");
}

bool SaveWitness::SeesUnfinishedWrite() const {
    return HasFileEnding(".new");
}

bool SaveWitness::HasFileEnding(std::string_view p_ending) const {
    return std::ranges::any_of(std::filesystem::recursive_directory_iterator(m_dataFolder),
                               [&](const auto& p_entry) { return p_entry.path().string().ends_with(p_ending); });
}

}  // namespace velmora::soak
