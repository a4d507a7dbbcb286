#include "race/effects/NitroAnimationController.h"

#include "engine/animation/ClipPlayer.h"

namespace velmora {

namespace {

/// Puffs that follow each other more closely than this run on, rather than start again.
constexpr float kNitroSmokeDelaySeconds = 0.5f;

}  // namespace

void NitroAnimationController::InitNitroAnimation(const engine::Object& p_model, bool p_isEnemy) {
    m_animation = p_model.Find("root/sub_root/nitro")->Get<engine::ClipPlayer>();
    m_isEnemy = p_isEnemy;
}

void NitroAnimationController::SetNitroOn(bool p_on) {
    if (m_isEnemy) {
        m_animation->Play(p_on ? "nitro_in_enemies" : "nitro_out_enemies");
    } else {
        m_animation->Play(p_on ? "nitro_in" : "nitro_out");
    }
}

void NitroAnimationController::SetNitroSmoke() {
    if (engine::Time::Now() - m_lastNitroStop >= kNitroSmokeDelaySeconds) {
        m_animation->StopAll();
        m_lastNitroStop = engine::Time::Now();
    }
    m_animation->Play("nitro_smoke");
}

}  // namespace velmora
