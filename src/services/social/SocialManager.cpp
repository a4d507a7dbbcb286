/*
 * Sends achievements, the score and requests for screens to the game services, and holds back what
 * needs a signed-in player. A held request joins m_messages, which is mirrored as JSON in the
 * preferences, and starts a sign-in. The answer arrives at ProcessAuthentication: success loads
 * the profile, reports the score and replays the queue, while failure drops the waiting screens
 * and keeps the rest. Callers waiting for the sign-in are told last. The stored queue must be read
 * before m_messages is changed or stored, or the older requests are lost.
 */
#include "services/social/SocialManager.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/SaveJson.h"

namespace velmora {

namespace {

using Message = SocialManager::Message;
using EType = Message::EType;

constexpr double kCompletePercent = 100.0;

void Log(std::string_view p_text) {
    engine::LogInfo("[SocialManager] {}", p_text);
}

std::unique_ptr<SocialManager>& SharedInstance() {
    static std::unique_ptr<SocialManager> instance;
    return instance;
}

// Without a profile the answer is yes, so achievements reported before it has loaded are queued
// rather than sent.
bool IsSignInWanted() {
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return !profile || profile->ShouldDoSocialLogin;
}

void RememberSignInWish(bool p_wanted) {
    UserProfilePersistence::Instance().SetShouldDoSocialLogin(p_wanted);
    engine::Preferences::SetInt(SocialManager::kDoSocialAuthKey, p_wanted ? 1 : 0);
}

bool OpensScreen(const Message& p_message) {
    return p_message.Type == EType::ShowAchievements || p_message.Type == EType::ShowLeaderboard ||
           p_message.Type == EType::ShowQuests;
}

/// A damaged record is left out.
std::vector<Message> ParseMessages(const std::string& p_text) {
    std::vector<Message> messages;
    // Text that does not parse becomes a null value, which has no elements, so the result is an
    // empty queue.
    for (const SaveJson::Value& record : SaveJson::Parse(p_text).value_or(nullptr)) {
        const auto member = [&](const char* p_name) { return record.contains(p_name) ? record[p_name] : nullptr; };
        const auto number = [&](const char* p_name) {
            return member(p_name).is_number_integer() ? member(p_name).get<int>() : 0;
        };
        // A missing type cannot fall back to 0 as the other numbers do, because 0 is ReportScore.
        if (member("Type").is_number_integer()) {
            const SaveJson::Value id = member("AchievementId");
            messages.push_back({static_cast<EType>(number("Type")), number("Score"),
                                static_cast<unsigned>(number("Increment")),
                                id.is_string() ? id.get<std::string>() : ""});
            Log(engine::EnumName(messages.back().Type));
        }
    }
    return messages;
}

}  // namespace

SocialManager& SocialManager::Instance() {
    if (!SharedInstance()) {
        SharedInstance() = SocialManagerFactory::GetSocialManager();
    }
    return *SharedInstance();
}

void SocialManager::Cleanup() {
    SharedInstance().reset();
}

bool SocialManager::IsAuthenticated() const {
    return GameServices::Instance().IsSignedIn();
}

void SocialManager::Authenticate(engine::Callback<bool> p_onAuthenticationCallback) {
    Log("Authenticate Start");
    if (IsAuthenticated()) {
        AnswerWaitingCallbacks(true);
        return;
    }
    // Reading comes first: storing an unread queue would replace the saved requests with an empty
    // list.
    ReadStoredMessagesOnce();
    StoreMessages();
    m_onAuthentication.push_back(std::move(p_onAuthenticationCallback));
    Log("PreAuth Init");
    PreAuthInit();
    Log("Social Authenticate");
    GameServices::Instance().SignIn({this, &SocialManager::ProcessAuthentication});
    Log("Social Authenticate DONE");
}

void SocialManager::ProcessAuthentication(bool p_success) {
    Log(fmt::format("Processing autentication: {}", p_success ? "True" : "False"));
    RememberSignInWish(p_success);
    if (p_success) {
        OnSignedIn();
    } else {
        OnSignInFailed();
    }
    AnswerWaitingCallbacks(p_success);
}

void SocialManager::OnSignedIn() {
    Log("User successfully authenticated.");
    Log("Loading profile from HERE");
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // At start-up there is no profile to take the score from until this load has ended.
    persistence.Load({this, [this](const auto& /*p_loaded*/) { ReportTokens(); }});
    ReportTokens();
    GameServices::Instance().LoadAchievements({this, &SocialManager::OnAchievementsLoaded});
    ReplayMessages();
}

void SocialManager::ReportTokens() {
    if (const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile()) {
        DoReportScore(profile->NumberOfTokens);
    }
}

void SocialManager::OnSignInFailed() {
    Log("Failed to authenticate user.");
    // Screens left in the queue would open at whatever later sign-in succeeds, long after the
    // player asked. From a queue of ReportAchievement and ShowAchievements, the first stays.
    std::erase_if(m_messages, OpensScreen);
    StoreMessages();
}

void SocialManager::AnswerWaitingCallbacks(bool p_success) {
    // The list is emptied before the loop, so a callback that calls Authenticate adds to a new
    // list and not to the one being walked.
    for (const engine::Callback<bool>& callback : std::exchange(m_onAuthentication, {})) {
        callback(p_success);
    }
}

void SocialManager::OnAchievementsLoaded(const std::vector<PlatformAchievement>& p_achievements) {
    // An empty list can also mean failure, so the list from an earlier load is kept.
    if (p_achievements.empty()) {
        Log("No achievements returned");
    } else {
        m_playerAchievements = p_achievements;
    }
}

void SocialManager::ReplayMessages() {
    bool hasAskedForScreen = false;
    // A request that is queued again on the way waits for the next replay.
    for (const Message& message : std::exchange(m_messages, {})) {
        if (message.Type == EType::ReportScore) {
            DoReportScore(message.Score);
        } else if (message.Type == EType::ReportAchievement) {
            ReportAchievement(message.AchievementId);
        } else if (message.Type == EType::ShowAchievements) {
            ShowAchievementsUI();
        } else if (message.Type == EType::ShowQuests && !hasAskedForScreen) {
            ShowQuestsUI();
        }
        // Only the quests branch reads this, so of two waiting quests requests just the first
        // opens a screen.
        hasAskedForScreen |= message.Type == EType::ShowLeaderboard || message.Type == EType::ShowQuests;
    }
    // Until now the preferences may still hold the old queue, so a stop during the loop replays it
    // at the next sign-in instead of losing it.
    StoreMessages();
}

void SocialManager::ReadStoredMessagesOnce() {
    // After the first read m_messages is the newer copy, and reading again would overwrite it.
    if (!std::exchange(m_hasReadStoredMessages, true)) {
        m_messages = ParseMessages(engine::Preferences::GetString(kMessageQueueKey, "[]"));
    }
}

void SocialManager::StoreMessages() const {
    SaveJson::Value records = SaveJson::Value::array();
    for (const Message& message : m_messages) {
        // Types are stored by number: ReportAchievement is 2, and a new type placed before it
        // would change the meaning of queues already saved.
        records.push_back({{"Type", static_cast<int>(message.Type)},
                           {"Score", message.Score},
                           {"Increment", message.Increment},
                           {"AchievementId", message.AchievementId}});
    }
    engine::Preferences::SetString(kMessageQueueKey, SaveJson::Write(records));
}

void SocialManager::QueueAndSignIn(Message p_message) {
    // Without this, the first read would happen inside Authenticate and replace the message pushed
    // here.
    ReadStoredMessagesOnce();
    m_messages.push_back(std::move(p_message));
    Authenticate();
}

void SocialManager::ReportAchievement(const std::string& p_achievementId) {
    // When the player is signed out and sign-in is not wanted, the report goes straight to the
    // services and is not queued; a failure is then just logged.
    if (!IsAuthenticated() && IsSignInWanted()) {
        QueueAndSignIn({.Type = EType::ReportAchievement, .AchievementId = p_achievementId});
        return;
    }
    Log("Reporting achievement " + p_achievementId);
    // The id is captured by value because the answer comes after this call has returned, when the
    // caller's string may be gone.
    GameServices::Instance().ReportProgress(p_achievementId, kCompletePercent, [p_achievementId](bool p_success) {
        Log(fmt::format("Posting achievement ({}) progress: {}", p_achievementId, p_success ? "SUCCESS" : "FAILURE"));
    });
}

void SocialManager::ReportCupCompletedAchievement(std::string_view p_cupId) {
    ReportCupAchievement(AchievementDataHolder::GetCupCompletedAchievement(p_cupId), "completed", p_cupId);
}

void SocialManager::ReportCup100Achievement(std::string_view p_cupId) {
    ReportCupAchievement(AchievementDataHolder::GetCup100Achievement(p_cupId), "100%", p_cupId);
}

void SocialManager::ReportCupAchievement(AchievementType p_type, std::string_view p_kind, std::string_view p_cupId) {
    if (p_type == AchievementType::Invalid) {
        Log(fmt::format("Error: cannot find cup {} achievement for {}", p_kind, p_cupId));
        return;
    }
    const std::string id = AchievementDataHolder::GetAchievementId(p_type);
    const auto known = std::ranges::find(m_playerAchievements, id, &PlatformAchievement::Id);
    // Only an achievement known to be completed is skipped. Before the list has loaded, the search
    // finds nothing and the report goes out.
    if (known == m_playerAchievements.end() || !known->Completed) {
        ReportAchievement(id);
    }
}

void SocialManager::ReportOstUnlockedAchievement() {
    ReportAchievement(AchievementDataHolder::GetAchievementId(AchievementType::OSTUnlocked));
}

void SocialManager::ReportExplorerUnlockedAchievement() {
    ReportAchievement(AchievementDataHolder::GetAchievementId(AchievementType::ExplorerUnlocked));
}

void SocialManager::ReportRetroUnlockedAchievement() {
    ReportAchievement(AchievementDataHolder::GetAchievementId(AchievementType::RetroUnlocked));
}

void SocialManager::ShowAchievementsUI() {
    if (IsAuthenticated()) {
        ReportTokens();
        GameServices::Instance().ShowAchievementsUI();
    } else {
        // This asks for a sign-in even if IsSignInWanted says no, unlike the quests below.
        QueueAndSignIn({.Type = EType::ShowAchievements});
    }
}

void SocialManager::ShowQuestsUI() {
    if (IsAuthenticated() || !IsSignInWanted()) {
        DoShowQuestsUI();
    } else {
        QueueAndSignIn({.Type = EType::ShowQuests});
    }
}

void AndroidSocialManager::PreAuthInit() {
    // Authenticate comes here at each attempt, but a manager sets the client up once, before its
    // first sign-in.
    if (!std::exchange(m_activated, true)) {
        GameServices::Instance().Activate();
    }
}

void AndroidSocialManager::DoReportScore(int p_score) {
    GameServices::Instance().ReportScore(p_score, LeaderboardID(), nullptr);
}

void AndroidSocialManager::DoReportEvent(const std::string& p_eventId, unsigned p_steps) {
    GameServices::Instance().IncrementEvent(p_eventId, p_steps);
}

std::unique_ptr<SocialManager> SocialManagerFactory::GetSocialManager() {
    return std::make_unique<AndroidSocialManager>();
}

}  // namespace velmora
