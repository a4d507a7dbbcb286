#pragma once

#include "engine/base/Handle.h"

namespace engine {
class ClipPlayer;
class Object;
}  // namespace engine

namespace velmora {

/// Plays the flames of a car's model, and the puff of smoke when there is no nitro left.
class NitroAnimationController {
public:
    void InitNitroAnimation(const engine::Object& p_model, bool p_isEnemy);
    void SetNitroOn(bool p_on);
    void SetNitroSmoke();

private:
    engine::Handle<engine::ClipPlayer> m_animation;
    bool m_isEnemy = false;
    float m_lastNitroStop = 0.0f;
};

}  // namespace velmora
