#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "services/social/AchievementDataHolder.h"
#include "services/social/GameServices.h"

namespace velmora {

/// The game's door to the platform's game services: signing in, achievements and the score.
/// Requests that need a signed-in player wait in a stored queue until there is one.
class SocialManager : public engine::Tracked {
public:
    /// One waiting request. The members' names and the types' numbers are the stored format.
    struct Message {
        enum class EType { ReportScore, ShowLeaderboard, ReportAchievement, ShowAchievements, ReportEvent, ShowQuests };

        EType Type = EType::ReportScore;
        int Score = 0;
        unsigned Increment = 0;
        std::string AchievementId{};
    };

    /// The preference that says whether to sign in at start-up: 1, the default, or 0.
    static constexpr std::string_view kDoSocialAuthKey = "DoSocialAuth";
    static constexpr std::string_view kMessageQueueKey = "SocialMessageQueue";

    static SocialManager& Instance();
    /// The next `Instance` is a new one.
    static void Cleanup();

    virtual std::string LeaderboardID() const = 0;

    bool IsAuthenticated() const;
    /// Starts a sign-in, and answers on a later step. When the player is signed in already, the callback is not called.
    virtual void Authenticate(engine::Callback<bool> p_onAuthenticationCallback = nullptr);

    void ReportScore(int p_score) { DoReportScore(p_score); }
    void ReportAchievement(const std::string& p_achievementId);
    void ReportCupCompletedAchievement(std::string_view p_cupId);
    void ReportCup100Achievement(std::string_view p_cupId);
    void ReportOstUnlockedAchievement();
    void ReportExplorerUnlockedAchievement();
    void ReportRetroUnlockedAchievement();
    /// Statistics are switched off: nothing is sent.
    void ReportEvent(std::string_view /*p_eventId*/, unsigned /*p_steps*/) {}

    void ShowAchievementsUI();
    /// There is no leaderboard screen.
    void ShowLeaderboardUI() {}
    void ShowQuestsUI();

protected:
    virtual void PreAuthInit() {}
    virtual void DoReportScore(int /*p_score*/) {}
    virtual void DoReportEvent(const std::string& /*p_eventId*/, unsigned /*p_steps*/) {}
    virtual void DoShowQuestsUI() {}

private:
    void OnSignedIn();
    void ReportTokens();
    void OnSignInFailed();
    void ProcessAuthentication(bool p_success);
    void AnswerWaitingCallbacks(bool p_success);
    void OnAchievementsLoaded(const std::vector<PlatformAchievement>& p_achievements);
    void ReportCupAchievement(AchievementType p_type, std::string_view p_kind, std::string_view p_cupId);
    void QueueAndSignIn(Message p_message);
    void ReplayMessages();
    void ReadStoredMessagesOnce();
    void StoreMessages() const;

    std::vector<Message> m_messages;
    bool m_hasReadStoredMessages = false;
    std::vector<engine::Callback<bool>> m_onAuthentication;
    std::vector<PlatformAchievement> m_playerAchievements;
};

/// The manager for the platform that the game reports itself as.
class AndroidSocialManager : public SocialManager {
public:
    std::string LeaderboardID() const override { return "tokens"; }

protected:
    void PreAuthInit() override;
    void DoReportScore(int p_score) override;
    void DoReportEvent(const std::string& p_eventId, unsigned p_steps) override;

private:
    bool m_activated = false;
};

/// The manager for an iOS port, which has a leaderboard of its own.
class IOSSocialManager : public SocialManager {
public:
    std::string LeaderboardID() const override { return "velmora.tokens"; }
};

namespace SocialManagerFactory {

std::unique_ptr<SocialManager> GetSocialManager();

}  // namespace SocialManagerFactory

}  // namespace velmora
