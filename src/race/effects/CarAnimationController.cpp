/*
 * Turns a requested animation into a clip name and cross-fades to that clip. OnCreate puts the
 * clips on their layers and registers for pauses; Play then swaps the request for its cockpit
 * substitute, looks up its row and picks the standard or the retro name. Stop and IsPlaying search
 * the same table for what an earlier Play may have started.
 */
#include "race/effects/CarAnimationController.h"

#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/camera/FirstPersonCameraController.h"

namespace velmora {

namespace {

constexpr float kCrossFadeSeconds = 0.1f;

// Opposite directions of one movement share a layer, whereas each strength of shake has its own.
constexpr int SPIN_LAYER = 3;
constexpr int COLLISION_LAYER = 2;
constexpr int DRIFT_LAYER = 1;
constexpr int SELECT_LAYER = 0;
constexpr int SHAKE_STRONG_LAYER = -1;
constexpr int SHAKE_MEDIUM_LAYER = -2;
constexpr int SHAKE_WEAK_LAYER = -3;

// Where both names are equal, as for drifts and shakes, the pixel mode changes nothing.
struct CarAnimationInfo {
    std::string_view clip;
    std::string_view retroClip;
    int layer;
};

/// In the order of `ECarAnimation`.
constexpr std::array<CarAnimationInfo, 12> kAnimations{{
    {"collision_back", "collision_back_retro", COLLISION_LAYER},
    {"collision_front", "collision_front_retro", COLLISION_LAYER},
    {"collision_left", "collision_left_retro", COLLISION_LAYER},
    {"collision_right", "collision_right_retro", COLLISION_LAYER},
    {"drift_start_left", "drift_start_left", DRIFT_LAYER},
    {"drift_start_right", "drift_start_right", DRIFT_LAYER},
    {"select_car", "select_car", SELECT_LAYER},
    {"shake_medium", "shake_medium", SHAKE_MEDIUM_LAYER},
    {"shake_strong", "shake_strong", SHAKE_STRONG_LAYER},
    {"shake_weak", "shake_weak", SHAKE_WEAK_LAYER},
    {"spin_left", "spin_left_retro", SPIN_LAYER},
    {"spin_right", "spin_right_retro", SPIN_LAYER},
}};

// The enum value is the row number: ShakeMedium is 7 and so finds the eighth row. A new animation
// needs its row at the matching position, and a value past the end makes `at` throw.
const CarAnimationInfo& InfoOf(ECarAnimation p_animation) {
    return kAnimations.at(static_cast<std::size_t>(p_animation));
}

/// What plays in its place in the cockpit, where a spin or a hard shake would be sickening.
ECarAnimation InCockpit(ECarAnimation p_animation) {
    switch (p_animation) {
        case ECarAnimation::ShakeStrong:
        case ECarAnimation::ShakeMedium:
            return ECarAnimation::ShakeWeak;
        case ECarAnimation::SpinLeft:
            return ECarAnimation::CollisionLeft;
        case ECarAnimation::SpinRight:
            return ECarAnimation::CollisionRight;
        default:
            return p_animation;
    }
}

}  // namespace

bool IsPixelCameraOn() {
    // Without a loaded profile the answer is no. The profile is asked on each call, so a changed
    // setting applies from the next Play.
    const std::shared_ptr<UserProfile>& profile = UserProfilePersistence::Instance().GetUserProfile();
    return profile && profile->PixelCameraOn;
}

void CarAnimationController::OnCreate() {
    m_animation = Get<engine::ClipPlayer>();
    if (!m_animation) {
        engine::LogWarning("[CarAnimationController] {} has no clip player.", Name());
        // Leaving before the pause listener is added keeps OnPause from running without a clip
        // player.
        engine::DestroyNow(*this);
        return;
    }
    for (const CarAnimationInfo& info : kAnimations) {
        for (const std::string_view name : {info.clip, info.retroClip}) {
            if (engine::ClipState* const state = m_animation->Find(name)) {
                state->SetLayer(info.layer);
            }
        }
    }
    TimeManager::AddPauseListener({this, &CarAnimationController::OnPause});
}

void CarAnimationController::OnPause(bool p_paused) {
    for (const std::unique_ptr<engine::ClipState>& state : m_animation->States()) {
        // Zero speed holds a clip at its current moment, so it carries on from there after the
        // pause.
        state->SetSpeed(p_paused ? 0.0f : 1.0f);
    }
}

// The cockpit swap comes before the choice of retro clip. In the cockpit with the pixel mode on,
// SpinLeft becomes CollisionLeft and plays "collision_left_retro"; a knock from behind plays
// nothing there.
void CarAnimationController::Play(ECarAnimation p_animation) {
    const bool isInCockpit = m_cockpitCamera && m_cockpitCamera->IsFirstPerson();
    if (isInCockpit && p_animation == ECarAnimation::CollisionBack) {
        return;
    }
    const CarAnimationInfo& info = InfoOf(isInCockpit ? InCockpit(p_animation) : p_animation);
    const std::string_view clip = IsPixelCameraOn() ? info.retroClip : info.clip;
    if (m_animation->Find(clip)) {
        m_animation->CrossFade(clip, kCrossFadeSeconds);
    }
}

void CarAnimationController::OverridePlay(ECarAnimation p_animation) {
    // Both forms are stopped because the pixel mode may have changed since the clip began.
    Stop(p_animation);
    StopRetro(p_animation);
    Play(p_animation);
}

void CarAnimationController::Stop(ECarAnimation p_animation) {
    // The view may have changed since Play, so this asks what is playing rather than where the
    // camera is. A SpinLeft begun in the cockpit is not playing under its own name, so
    // "collision_left" is stopped instead.
    const bool wasReplaced = m_cockpitCamera && !IsPlaying(p_animation);
    m_animation->Stop(InfoOf(wasReplaced ? InCockpit(p_animation) : p_animation).clip);
}

void CarAnimationController::StopRetro(ECarAnimation p_animation) {
    m_animation->Stop(InfoOf(p_animation).retroClip);
}

void CarAnimationController::StopAll() {
    m_animation->StopAll();
}

// Looks for the animation's own two clips, not its cockpit substitute; Stop depends on that
// difference.
bool CarAnimationController::IsPlaying(ECarAnimation p_animation) const {
    return m_animation->IsPlaying(InfoOf(p_animation).clip) || m_animation->IsPlaying(InfoOf(p_animation).retroClip);
}

bool CarAnimationController::IsPlayingOneOf(std::initializer_list<ECarAnimation> p_animations) const {
    return std::ranges::any_of(p_animations, [this](ECarAnimation p_animation) { return IsPlaying(p_animation); });
}

void CarAnimationController::Enable(bool p_on) {
    m_animation->SetEnabled(p_on);
}

}  // namespace velmora
