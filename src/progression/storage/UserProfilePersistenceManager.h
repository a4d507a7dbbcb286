#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "progression/storage/GooglePlayPersistenceProvider.h"
#include "progression/storage/LocalPersistenceProvider.h"

namespace velmora {

/// Keeps the local profile and the cloud slot in step; see docs/saves.md.
///
/// The local store is always written at once. Work on the slot is queued and done one job at a time, each with the
/// local profile as it is by then, so that a slow job never stores an older profile over a newer one.
class UserProfilePersistenceManager : public engine::Tracked {
public:
    enum class ConflictStatus { LocalAhead, RemoteAhead, Conflicted };

    /// Revisions are counted on each device alone, so they can't show that one side holds all that the other does.
    static ConflictStatus GetConflictStatus(const UserProfile& /*p_local*/, const UserProfile& /*p_remote*/) {
        return ConflictStatus::Conflicted;
    }

    /// Answers with the local profile, merged with the slot's when that can be read.
    void LoadProfile(ProfileCallback p_onLoaded);
    /// Answers with the profile that was stored last, or with null when the local store failed. Returns whether the
    /// local store was written.
    bool SaveProfile(const UserProfile& p_profile, ProfileCallback p_onSaved);
    void ResetData();
    std::shared_ptr<UserProfile> LoadLocalProfile() { return m_localProvider.LoadSynchronous(); }

    /// Stores the remote profile locally, unless both were last synchronised at the same revision. Answers with the one
    /// that holds now, or with null when it could not be stored.
    void UpdateLocalProfile(std::shared_ptr<UserProfile> p_local, std::shared_ptr<UserProfile> p_remote,
                            ProfileCallback p_onDone);

    // Each gives a copy.
    static std::shared_ptr<UserProfile> IncreaseRevisionNumber(const UserProfile& p_profile);
    static std::shared_ptr<UserProfile> MatchLastSyncValue(const UserProfile& p_profile);

private:
    struct CloudJob {
        bool isReset = false;
        std::vector<ProfileCallback> callbacks{};
    };

    void QueueSync(ProfileCallback p_onDone);
    void Queue(CloudJob p_job);
    void StartNextJob();
    void OnCloudProfileRead(const std::shared_ptr<UserProfile>& p_cloud);
    void OnCloudProfileWritten(const std::shared_ptr<UserProfile>& p_written);
    void EndJob();

    PlayerPrefsPersistenceProvider m_localProvider;
    GooglePlayPersistenceProvider m_remoteProvider;
    /// The first is running.
    std::deque<CloudJob> m_jobs;
    /// What the running job has read from the slot and merged.
    std::shared_ptr<UserProfile> m_cloudProfile;
    /// The running job's merge, once the local store holds it.
    std::shared_ptr<UserProfile> m_storedMerge;
    /// Whether the local store was written since the running job merged it.
    bool m_localHasMovedOn = false;
};

}  // namespace velmora
