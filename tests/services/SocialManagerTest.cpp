/*
 * Tests how achievements and scores reach the platform's services through a queue that is stored
 * in Preferences. A report starts or awaits the sign-in, is written to the queue meanwhile, and is
 * replayed in order once the player is signed in. Faults injected into the sign-in hold the queue
 * at a chosen point, and the desktop player's record shows what arrived. Later tests cover the
 * achievements screen and the tables of ids.
 */
#include <nlohmann/json.hpp>

#include "engine/canvas/Text.h"
#include "engine/platform/Preferences.h"
#include "services/social/AchievementsScreen.h"
#include "services/social/EventsDataHolder.h"
#include "support/MenuTest.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialManagerTest : public ProfileTest {
protected:
    static SocialManager& Social() { return SocialManager::Instance(); }
    static std::string StoredQueue() { return engine::Preferences::GetString("SocialMessageQueue"); }
    static std::vector<std::string> Won() { return DesktopPlayerRecord::Load().Achievements; }
    // Compared as text, so the order of the keys and the lack of spaces matter. The doubled braces
    // are how fmt writes single ones.
    static std::string Queued(std::string_view p_id) {
        return fmt::format(R"({{"Type":2,"Score":0,"Increment":0,"AchievementId":"{}"}})", p_id);
    }
};

TEST_F(SocialManagerTest, SignInAnswersOnceOnALaterStepAndReportsTheLoadedTokens) {
    engine::Preferences::SetString("user_profile", R"({"NumberOfTokens":42})");
    std::vector<bool> answers;
    Social().Authenticate([&](bool p_success) { answers.push_back(p_success); });
    // The answer must not come from within the call, so the player is not signed in yet at this
    // point.
    EXPECT_FALSE(Social().IsAuthenticated());
    StepSeconds(1.5f);

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(DesktopPlayerRecord::Load().Scores[Social().LeaderboardID()], 42);
}

TEST_F(SocialManagerTest, ReportsWaitForTheSignInAndKeepTheirOrder) {
    // A stalled sign-in neither succeeds nor fails, which keeps both reports in the queue where
    // they can be looked at.
    Services().InjectFault(Request::SignIn, Fault::Stall);
    Social().ReportAchievement("first");
    Social().ReportAchievement("second");
    Step(10);
    EXPECT_EQ(StoredQueue(), '[' + Queued("first") + ',' + Queued("second") + ']');
    EXPECT_THAT(Won(), IsEmpty());

    // Lifting the fault is enough: the waiting sign-in goes on without another call to
    // Authenticate.
    Services().InjectFault(Request::SignIn, Fault::None);
    Step(10);
    EXPECT_THAT(Won(), ElementsAre("first", "second"));
    EXPECT_EQ(StoredQueue(), "[]");
}

TEST_F(SocialManagerTest, FailedSignInKeepsReportsDropsScreensAndTurnsItselfOff) {
    Services().InjectFault(Request::SignIn, Fault::Fail);
    Social().ReportAchievement("kept");
    Social().ShowAchievementsUI();
    Social().ShowQuestsUI();
    std::vector<bool> answers;
    Social().Authenticate([&](bool p_success) { answers.push_back(p_success); });
    Step(10);
    // Loaded after the failure, so that the profile is checked against the setting the failure
    // stored.
    LoadProfile();

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(StoredQueue(), '[' + Queued("kept") + ']');
    // The fallback is 1, so the check passes only if a 0 was really written.
    EXPECT_EQ(engine::Preferences::GetInt("DoSocialAuth", 1), 0);
    EXPECT_FALSE(Profile().ShouldDoSocialLogin);
    // With the sign-in turned off, a new report is dropped while the one kept from before stays
    // stored.
    Social().ReportAchievement("not queued");
    EXPECT_EQ(StoredQueue(), '[' + Queued("kept") + ']');
}

TEST_F(SocialManagerTest, ReportsOfAnEarlierRunSurviveTheFirstSignIn) {
    // One good entry followed by null, a number, a type that is text and a type that is unknown.
    // The four bad ones must be skipped without losing "now" behind them.
    engine::Preferences::SetString("SocialMessageQueue",
                                   "[" + Queued("earlier") + R"(,null,7,{"Type":"x"},{"Type":88}])");
    Social().ReportAchievement("now");
    Step(10);
    EXPECT_THAT(Won(), ElementsAre("earlier", "now"));
}

/// Loses the player as soon as it has signed them in.
class FickleServices : public DesktopGameServices {
public:
    void LoadAchievements(engine::Callback<const std::vector<PlatformAchievement>&> /*p_onDone*/) override {
        // Runs during the first sign-in, so the replay that follows finds no player and has to
        // queue its report again. The stall keeps a new sign-in from finishing.
        SignOut();
        InjectFault(Request::SignIn, Fault::Stall);
    }
};

TEST_F(SocialManagerTest, ReportThatIsQueuedAgainWaitsForTheNextReplay) {
    GameServices::Install(std::make_unique<FickleServices>());
    Social().ReportAchievement("again");
    Step(10);
    // Exactly one copy is left. A replay that went on until the queue was empty would keep meeting
    // its own report.
    EXPECT_EQ(StoredQueue(), '[' + Queued("again") + ']');
}

TEST_F(SocialManagerTest, ListShowsWhatWasWonAndClosesWithTheBackKey) {
    Social().ReportCupCompletedAchievement("02_chile");
    // An unknown cup has no achievement, so only Chile's shows up among those won.
    Social().ReportCup100Achievement("no_such_cup");
    Social().ShowAchievementsUI();
    StepSeconds(0.5f);

    EXPECT_THAT(Won(), ElementsAre("02_chile_completed"));
    EXPECT_EQ(engine::FindObject("achievement_won(Clone)/title")->Get<engine::Text>()->GetText(), "Chile Cup");
    Drive("key Escape\nwait 0.2");
    EXPECT_FALSE(engine::FindInScenes<AchievementsScreen>());
}

using AchievementsScreenTest = MenuTest;

TEST_F(AchievementsScreenTest, MenuBelowSeesNoneOfItsKeys) {
    OpenMainMenu();
    const auto before = State();
    // Escape closes the screen in the first round and Return in the second. The menu's state must
    // not change either time, even by the key that closes the screen above it.
    for (const char* keys : {"Right Down Escape", "Return"}) {
        SocialManager::Instance().ShowAchievementsUI();
        Drive("until text Achievements");
        Press(keys);
        EXPECT_EQ(State(), before) << keys;
    }
    // Shows that the menu does react to keys once it is on top; otherwise the equal states above
    // would prove little.
    Press("Right");
    EXPECT_NE(State()["focus"], before["focus"]);
}

TEST_F(SocialManagerTest, EachAchievementHasItsOwnIdAndUnknownThingsHaveNone) {
    std::set<std::string> ids;
    for (int type = -1; type <= 27; ++type) {
        ids.insert(AchievementDataHolder::GetAchievementId(static_cast<AchievementType>(type)));
    }
    // The loop tries 29 values. 26 ids belong to one achievement each, and the remaining three
    // values share one more.
    EXPECT_EQ(ids.size(), 26u + 1u);
    EXPECT_EQ(AchievementDataHolder::GetCup100Achievement("10_hawaii"), AchievementType::Hawaii100);

    using namespace EventsDataHolder;
    // The joined text is empty only if each of the three ids is.
    EXPECT_EQ(GetUnlockedCupEventID("01_california") + GetUnlockedCarEventID("cruiser") + GetStartedRaceEventID("x"),
              "");
    EXPECT_NE(GetStartedRaceEventID("tutorial"), GetFinishedRaceEventID("tutorial"));
    // Positions 0 and 6 get the same answer.
    EXPECT_EQ(GetFinishedRaceInPositionEventID(0), GetFinishedRaceInPositionEventID(6));
}

}  // namespace
}  // namespace velmora
