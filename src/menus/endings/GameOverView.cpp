/*
 * Presents the player's overall completion and the rewards it has brought. OnStart first takes the
 * rewards from the profile and stores them as seen, then starts Play, which counts up the
 * percentage, opens the glass box of each new reward and finally brings in the next button.
 * Rewards are known by their index, which must mean the same in TakeRewards, the glass boxes and
 * the popups' descriptions. The popups wait by polling IsDone, which the OK triggers set.
 */
#include "menus/endings/GameOverView.h"

#include "core/sound/Sonvale.h"
#include "core/util/AnimationExtensionMethods.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Schema.h"
#include "menus/endings/ReturnToMap.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "race/GlobalConfiguration.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {

namespace {

using AnimationExtensionMethods::PlayDirection;
using AnimationExtensionMethods::RewindAndWaitPlayCR;

constexpr const char* c_glassAnimationName = "glass_box_opening";
constexpr const char* c_itemInAnimationName = "new_item_in";
constexpr const char* c_itemOutAnimationName = "new_item_out";
constexpr const char* c_goalInAnimationName = "new_goal_in";
constexpr const char* c_goalOutAnimationName = "new_goal_out";
constexpr const char* c_percentageGlowAnimationName = "percentage_glow";
constexpr const char* c_showNextButtonAnimationName = "next_button";
constexpr float kOpeningPauseSeconds = 0.65f;

}  // namespace

void GameOverView::PercentageCounter::Describe(engine::Schema<PercentageCounter>& p_schema) {
    p_schema.Field("text", &PercentageCounter::Text).Required();
    p_schema.Field("glow_animation", &PercentageCounter::GlowAnimation).Required();
    // Must be above zero, or the loop in CountFromToCR would never reach its end.
    p_schema.Field("percentage_per_second", &PercentageCounter::PercentagePerSecond).Positive();
    p_schema.Field("sounds_per_second", &PercentageCounter::SoundsPerSecond);
}

void GameOverView::PercentageCounter::Show(float p_percentage) const {
    // A sum of weights may fall a hair short of a whole percent.
    constexpr float kSlack = 0.1f;
    Text->SetText(fmt::format("{}%", engine::FloorToInt(p_percentage + kSlack)));
}

engine::Routine GameOverView::PercentageCounter::CountFromToCR(float p_from, float p_to) const {
    Show(p_from);
    float soundTimer = 0.0f;
    // If p_to is not above p_from, the loop is skipped and only the shine and the glow follow.
    for (float shown = p_from; shown < p_to;) {
        co_await engine::NextFrame();
        // Clamped, so a long frame cannot overshoot the target and the last number shown is
        // exactly p_to.
        shown = std::min(shown + engine::Time::Delta() * PercentagePerSecond, p_to);
        Show(shown);
        soundTimer += engine::Time::Delta() * SoundsPerSecond;
        // At 10 sounds per second, one plays about every 0.1 seconds. The timer restarts from zero
        // and drops any surplus, so a slow frame plays one sound rather than a burst.
        if (soundTimer >= 1.0f) {
            soundTimer = 0.0f;
            Sonvale::Play("sfx_ui_positionpoints");
        }
    }
    Sonvale::Play("sfx_ui_positionpoints_shine");
    GlowAnimation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(GlowAnimation, c_percentageGlowAnimationName);
    GlowAnimation->GetObject().SetActive(false);
}

void GameOverView::Popup::Describe(engine::Schema<Popup>& p_schema) {
    p_schema.Field("animation", &Popup::Animation).Required();
    p_schema.Field("ok_trigger", &Popup::OkTrigger).Required();
    p_schema.Field("descriptions", &Popup::Descriptions).Required();
}

// Ends when OK is pressed but leaves the popup on screen; CloseCR takes it away. The clip name is
// taken by value because a routine outlives the call that made it, and a reference to the caller's
// temporary string would dangle.
engine::Routine GameOverView::Popup::PresentCR(std::size_t p_reward, std::string p_clip) {
    IsOpen = true;
    for (std::size_t index = 0; index < kRewardCount; ++index) {
        Descriptions[index]->SetActive(index == p_reward);
    }
    Animation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(Animation, p_clip);
    IsDone = false;  // a press while the card was still arriving does not count
    while (!IsDone) {
        co_await engine::NextFrame();
    }
}

engine::Routine GameOverView::Popup::CloseCR(std::string p_clip) {
    // Does nothing if the popup is not open, so callers may close it without knowing whether a
    // reward was shown.
    if (std::exchange(IsOpen, false)) {
        co_await RewindAndWaitPlayCR(Animation, p_clip, PlayDirection::Backward);
        Animation->GetObject().SetActive(false);
    }
}

void GameOverView::Describe(engine::Schema<GameOverView>& p_schema) {
    p_schema.Field("global_configuration", &GameOverView::m_globalConfiguration).Required();
    p_schema.Field("percentage_count", &GameOverView::m_percentageCount).Required();
    p_schema.Field("glass_boxes", &GameOverView::m_glassBoxes).Required();
    p_schema.Field("reward_popup", &GameOverView::m_rewardPopup).Required();
    p_schema.Field("goal_popup", &GameOverView::m_goalPopup).Required();
    p_schema.Field("next_button_animation", &GameOverView::m_nextButtonAnimation).Required();
}

void GameOverView::OnStart() {
    if (!UserProfilePersistence::Instance().GetUserProfile()) {
        engine::LogWarning("[GameOverView::Start] User somehow got into the game over scene without having a profile.");
        Start(ReturnToMap(0.0f));
        return;
    }
    for (Popup* popup : {&m_rewardPopup, &m_goalPopup}) {
        // The listener only sets a flag; PresentCR notices it on its next frame.
        popup->OkTrigger->On(engine::UiEvent::PointerClick).Add(this, [popup] { popup->IsDone = true; });
    }
    // The completion comes as a fraction: 0.42 turns into 42.
    const float percentage = PlayerItemUtils::GetPlayerTotalCompletionPercentage(*m_globalConfiguration) * 100.0f;
    // TakeRewards is evaluated as an argument, so the rewards are marked and stored before the
    // show begins.
    Start(Play(TakeRewards(), percentage));
}

// Dereferences the profile, so it may be called only after the check in OnStart.
GameOverView::Rewards GameOverView::TakeRewards() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    UserProfile& profile = *persistence.GetUserProfile();
    const auto take = [](ProfileUnlockable& p_unlockable) {
        // isNew has to be read before SeenUnlock changes. An unlocked, unseen reward gives {true,
        // true} and becomes seen; on the next visit it gives {true, false}. A locked one gives
        // {false, false} and stays unseen.
        const Reward reward{p_unlockable.Unlocked, p_unlockable.Unlocked && !p_unlockable.SeenUnlock};
        p_unlockable.SeenUnlock = p_unlockable.SeenUnlock || reward.isNew;
        return reward;
    };
    const std::array rewards{take(profile.ClassicTuneUnlockable), take(profile.FinalCarUnlockable),
                             take(profile.PixelCameraUnlockable)};
    // The front entry is the classic tune. It is switched on only when newly won, so later visits
    // leave the player's setting alone.
    if (rewards.front().isNew) {
        persistence.SetClassicTuneOn(true);
    }
    // Stored before the show, so that leaving in the middle of it does not bring it back.
    persistence.SaveCurrent();
    persistence.CommitProfile();
    return rewards;
}

engine::Routine GameOverView::Play(Rewards p_rewards, float p_percentage) {
    m_percentageCount.Show(0.0f);
    for (std::size_t index = 0; index < kRewardCount; ++index) {
        // A box stays up for a reward that is locked or about to be opened. One that was seen on
        // an earlier visit has no box.
        m_glassBoxes[index]->GetObject().SetActive(!p_rewards[index].isUnlocked || p_rewards[index].isNew);
    }
    co_await engine::Seconds(kOpeningPauseSeconds);
    co_await m_percentageCount.CountFromToCR(0.0f, p_percentage);

    for (std::size_t index = 0; index < kRewardCount; ++index) {
        if (p_rewards[index].isNew) {
            // The goal popup follows a reward if it is the last one or the next is still locked.
            // With rewards 0 and 1 new and 2 locked, only reward 1 brings it up. The test for the
            // last index comes first and keeps index + 1 within the array.
            co_await UnlockRewardCR(index, index + 1 == kRewardCount || !p_rewards[index + 1].isUnlocked);
        }
    }
    // The last reward's popup is still open here, as UnlockRewardCR closes only the one before it.
    co_await CloseRewardCR();

    m_nextButtonAnimation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(m_nextButtonAnimation, c_showNextButtonAnimationName);
    // Comes last, so the navigation context changes only once the next button has finished
    // appearing.
    UINavContextManager::Instance()->ChangeContext(UINavContextId::ConfirmationModal);
}

engine::Routine GameOverView::UnlockRewardCR(std::size_t p_reward, bool p_namesGoal) {
    // All rewards share one popup, so the previous one must leave before the next box opens.
    co_await CloseRewardCR();
    co_await RewindAndWaitPlayCR(m_glassBoxes[p_reward], c_glassAnimationName);
    co_await m_rewardPopup.PresentCR(p_reward, c_itemInAnimationName);
    if (p_namesGoal) {
        co_await m_goalPopup.PresentCR(p_reward, c_goalInAnimationName);
        // The goal popup closes here, while the reward popup stays open beneath the sequence until
        // the next CloseRewardCR.
        co_await m_goalPopup.CloseCR(c_goalOutAnimationName);
    }
}

engine::Routine GameOverView::CloseRewardCR() {
    return m_rewardPopup.CloseCR(c_itemOutAnimationName);
}

}  // namespace velmora
