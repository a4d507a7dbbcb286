#include "progression/storage/UserProfilePersistenceManager.h"

#include <algorithm>

#include "services/social/SocialManager.h"

namespace velmora {

namespace {

bool IsSignedIn() {
    return SocialManager::Instance().IsAuthenticated();
}

}  // namespace

std::shared_ptr<UserProfile> UserProfilePersistenceManager::IncreaseRevisionNumber(const UserProfile& p_profile) {
    const std::shared_ptr<UserProfile> copy = p_profile.Copy();
    copy->RevisionNumber = AddCounters(copy->RevisionNumber, 1);
    return copy;
}

std::shared_ptr<UserProfile> UserProfilePersistenceManager::MatchLastSyncValue(const UserProfile& p_profile) {
    const std::shared_ptr<UserProfile> copy = p_profile.Copy();
    copy->LastSyncRevisionNumber = copy->RevisionNumber;
    return copy;
}

void UserProfilePersistenceManager::LoadProfile(ProfileCallback p_onLoaded) {
    if (IsSignedIn()) {
        QueueSync(std::move(p_onLoaded));
    } else {
        m_localProvider.Load(std::move(p_onLoaded));
    }
}

bool UserProfilePersistenceManager::SaveProfile(const UserProfile& p_profile, ProfileCallback p_onSaved) {
    const std::shared_ptr<UserProfile> copy = IncreaseRevisionNumber(p_profile);
    m_localHasMovedOn = true;
    if (!m_localProvider.SaveSynchronous(*copy)) {
        p_onSaved(nullptr);
        return false;
    }
    if (IsSignedIn()) {
        QueueSync(std::move(p_onSaved));
    } else {
        p_onSaved(copy);
    }
    return true;
}

void UserProfilePersistenceManager::ResetData() {
    m_localHasMovedOn = true;
    m_localProvider.ResetData(nullptr);
    if (IsSignedIn()) {
        Queue({.isReset = true});
    }
}

void UserProfilePersistenceManager::UpdateLocalProfile(std::shared_ptr<UserProfile> p_local,
                                                       std::shared_ptr<UserProfile> p_remote,
                                                       ProfileCallback p_onDone) {
    if (p_local->LastSyncRevisionNumber == p_remote->LastSyncRevisionNumber) {
        p_onDone(std::move(p_local));
    } else {
        m_localProvider.Save(std::move(p_remote), std::move(p_onDone));
    }
}

void UserProfilePersistenceManager::QueueSync(ProfileCallback p_onDone) {
    // A job that has not started yet will see this request's profile too.
    if (m_jobs.size() > 1 && !m_jobs.back().isReset) {
        m_jobs.back().callbacks.push_back(std::move(p_onDone));
    } else {
        Queue({.callbacks = {std::move(p_onDone)}});
    }
}

void UserProfilePersistenceManager::Queue(CloudJob p_job) {
    m_jobs.push_back(std::move(p_job));
    if (m_jobs.size() == 1) {
        StartNextJob();
    }
}

void UserProfilePersistenceManager::StartNextJob() {
    if (m_jobs.front().isReset) {
        m_remoteProvider.ResetData({this, [this](const auto& /*p_fresh*/) { EndJob(); }});
    } else {
        m_remoteProvider.Load({this, &UserProfilePersistenceManager::OnCloudProfileRead});
    }
}

void UserProfilePersistenceManager::OnCloudProfileRead(const std::shared_ptr<UserProfile>& p_cloud) {
    // Writing a slot that could not be read would drop what only it holds. Merging one that is about to be reset would
    // bring the old progress back.
    if (!p_cloud || std::ranges::any_of(m_jobs, &CloudJob::isReset)) {
        EndJob();
        return;
    }
    m_cloudProfile = p_cloud;
    const std::shared_ptr<UserProfile> merged = UserProfile::Merge(*LoadLocalProfile(), *p_cloud);
    m_storedMerge = m_localProvider.SaveSynchronous(*merged) ? merged : nullptr;
    m_localHasMovedOn = false;
    m_remoteProvider.Save(MatchLastSyncValue(*merged), {this, &UserProfilePersistenceManager::OnCloudProfileWritten});
}

void UserProfilePersistenceManager::OnCloudProfileWritten(const std::shared_ptr<UserProfile>& p_written) {
    if (p_written && !m_localHasMovedOn) {
        // Only the stored profile's last synchronised revision is compared, and the merge is what is stored, unless
        // storing it failed: reading it back would give the same number.
        UpdateLocalProfile(m_storedMerge ? m_storedMerge : LoadLocalProfile(), p_written, nullptr);
    }
    EndJob();
}

void UserProfilePersistenceManager::EndJob() {
    const std::vector<ProfileCallback> callbacks = std::move(m_jobs.front().callbacks);
    std::shared_ptr<UserProfile> result = LoadLocalProfile();
    // A save that came in meanwhile has replaced the merge, and a load must still get what the slot brought.
    if (m_cloudProfile && m_localHasMovedOn && std::ranges::none_of(m_jobs, &CloudJob::isReset)) {
        result = UserProfile::Merge(*result, *m_cloudProfile);
    }
    m_cloudProfile.reset();
    m_storedMerge.reset();
    m_jobs.pop_front();
    if (!m_jobs.empty()) {
        StartNextJob();
    }
    for (const ProfileCallback& callback : callbacks) {
        callback(result);
    }
}

}  // namespace velmora
