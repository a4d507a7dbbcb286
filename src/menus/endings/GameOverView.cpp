#include "menus/endings/GameOverView.h"

#include "audio/library/Sonvale.h"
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

constexpr float kOpeningPauseSeconds = 0.65f;

}  // namespace

void GameOverView::Popup::Describe(engine::Schema<Popup>& p_schema) {
    p_schema.Field("animation", &Popup::Animation).Required();
    p_schema.Field("ok_trigger", &Popup::OkTrigger).Required();
    p_schema.Field("descriptions", &Popup::Descriptions).Required();
}

void GameOverView::Describe(engine::Schema<GameOverView>& p_schema) {
    p_schema.Field("global_configuration", &GameOverView::m_globalConfiguration).Required();
    p_schema.Field("percentage_text", &GameOverView::m_percentageText).Required();
    p_schema.Field("glow_animation", &GameOverView::m_glowAnimation).Required();
    p_schema.Field("percentage_per_second", &GameOverView::m_percentagePerSecond).Positive();
    p_schema.Field("sounds_per_second", &GameOverView::m_soundsPerSecond);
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
    for (const Popup* popup : {&m_rewardPopup, &m_goalPopup}) {
        popup->OkTrigger->On(engine::UiEvent::PointerClick).Add(this, &GameOverView::OnOkClick);
    }
    const float percentage = PlayerItemUtils::GetPlayerTotalCompletionPercentage(*m_globalConfiguration) * 100.0f;
    Start(Play(TakeRewards(), percentage));
}

std::array<GameOverView::Reward, GameOverView::kRewardCount> GameOverView::TakeRewards() {
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    UserProfile& profile = *persistence.GetUserProfile();
    const auto take = [](ProfileUnlockable& p_unlockable) {
        const Reward reward{p_unlockable.Unlocked, p_unlockable.Unlocked && !p_unlockable.SeenUnlock};
        p_unlockable.SeenUnlock = p_unlockable.SeenUnlock || reward.isNew;
        return reward;
    };
    const std::array rewards{take(profile.ClassicTuneUnlockable), take(profile.FinalCarUnlockable),
                             take(profile.PixelCameraUnlockable)};
    if (rewards.front().isNew) {
        persistence.SetClassicTuneOn(true);
    }
    // Stored before the show, so that leaving in the middle of it does not bring it back.
    persistence.SaveCurrent();
    persistence.CommitProfile();
    return rewards;
}

engine::Routine GameOverView::Play(std::array<Reward, kRewardCount> p_rewards, float p_percentage) {
    ShowPercentage(0.0f);
    for (std::size_t index = 0; index < kRewardCount; ++index) {
        m_glassBoxes[index]->GetObject().SetActive(!p_rewards[index].isUnlocked || p_rewards[index].isNew);
    }
    co_await engine::Seconds(kOpeningPauseSeconds);
    co_await CountUpTo(p_percentage);

    for (std::size_t index = 0; index < kRewardCount; ++index) {
        if (!p_rewards[index].isNew) {
            continue;
        }
        co_await RewindAndWaitPlayCR(m_glassBoxes[index], "glass_box_opening");
        co_await Present(&m_rewardPopup, index, "new_item_in");
        co_await Close(&m_rewardPopup, "new_item_out");
        if (index + 1 == kRewardCount || !p_rewards[index + 1].isUnlocked) {
            co_await Present(&m_goalPopup, index, "new_goal_in");
            co_await Close(&m_goalPopup, "new_goal_out");
        }
    }

    m_nextButtonAnimation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(m_nextButtonAnimation, "next_button");
    UINavContextManager::Instance()->ChangeContext(UINavContextId::ConfirmationModal);
}

engine::Routine GameOverView::CountUpTo(float p_percentage) {
    float soundTimer = 0.0f;
    for (float shown = 0.0f; shown < p_percentage;) {
        co_await engine::NextFrame();
        shown = std::min(shown + engine::Time::Delta() * m_percentagePerSecond, p_percentage);
        ShowPercentage(shown);
        soundTimer += engine::Time::Delta() * m_soundsPerSecond;
        if (soundTimer >= 1.0f) {
            soundTimer = 0.0f;
            Sonvale::Play("sfx_ui_positionpoints");
        }
    }
    Sonvale::Play("sfx_ui_positionpoints_shine");
    m_glowAnimation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(m_glowAnimation, "percentage_glow");
    m_glowAnimation->GetObject().SetActive(false);
}

void GameOverView::ShowPercentage(float p_percentage) const {
    // A sum of weights may fall a hair short of a whole percent.
    constexpr float kSlack = 0.1f;
    m_percentageText->SetText(fmt::format("{}%", engine::FloorToInt(p_percentage + kSlack)));
}

engine::Routine GameOverView::Present(const Popup* p_popup, std::size_t p_reward, std::string p_clip) {
    for (std::size_t index = 0; index < kRewardCount; ++index) {
        p_popup->Descriptions[index]->SetActive(index == p_reward);
    }
    p_popup->Animation->GetObject().SetActive(true);
    co_await RewindAndWaitPlayCR(p_popup->Animation, p_clip);
    m_isAcknowledged = false;
    while (!m_isAcknowledged) {
        co_await engine::NextFrame();
    }
}

engine::Routine GameOverView::Close(const Popup* p_popup, std::string p_clip) {
    co_await RewindAndWaitPlayCR(p_popup->Animation, p_clip, PlayDirection::Backward);
    p_popup->Animation->GetObject().SetActive(false);
}

}  // namespace velmora
