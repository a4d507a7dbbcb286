#include "soak/SaveWitness.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/GooglePlayPersistenceProvider.h"
#include "progression/storage/LocalPersistenceProvider.h"
#include "services/social/GameServices.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"

namespace velmora::soak {
namespace {

/// Enough for two jobs on the cloud slot: one that was running, and this save's.
constexpr int kStepsToSync = 12;

void RequireAtLeast(int p_committed, int p_found, std::string_view p_store) {
    if (p_found < p_committed) {
        throw Finding(fmt::format("save {} was committed, but {} holds save {}", p_committed, p_store, p_found));
    }
}

int NumberIn(const std::shared_ptr<UserProfile>& p_profile) {
    return p_profile ? p_profile->TotalRaceCount : 0;
}

int NumberIn(const ExtraUserData& p_extraData) {
    return p_extraData.ChallengeRaces.empty() ? 0 : p_extraData.ChallengeRaces.front()->TimesRaced;
}

}  // namespace

void SaveWitness::SaveProgress(HeadlessGame& p_game) const {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    RequireAtLeast(m_local, NumberIn(persistence.GetUserProfile()), "the running game");

    const int number = ++persistence.GetUserProfile()->TotalRaceCount;
    persistence.ExtraData.ChallengeRaces = {std::make_shared<PlayerChallengeRace>()};
    persistence.ExtraData.ChallengeRaces.front()->TimesRaced = number;

    const int failedBefore = p_game.FailedWrites();
    persistence.CommitProfile();
    if (p_game.FailedWrites() == failedBefore) {
        ChildProcess::Tell(fmt::format("local {}", number));
    }
    p_game.Step(kStepsToSync);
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
    ChildProcess([this] { ReadStores(); }, ChildProcess::Ending::Abrupt).Finish();
    if (HasFileEnding(".damaged-1")) {
        throw Finding("a save was set aside as damaged");
    }
}

void SaveWitness::ReadStores() const {
    HeadlessGame game({.dataFolder = m_dataFolder});
    RequireAtLeast(m_local, NumberIn(PlayerPrefsPersistenceProvider().LoadSynchronous()), "the local profile");
    RequireAtLeast(m_local, NumberIn(ExtraUserData::Load()), "the extra data");

    GameServices::Instance().SignIn(nullptr);
    game.Step(kStepsToSync);
    GooglePlayPersistenceProvider slot;
    int inSlot = 0;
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
