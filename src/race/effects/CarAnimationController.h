#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace velmora {

class FirstPersonCameraController;

/// Whether the player has the retro pixel mode on.
bool IsPixelCameraOn();

enum class ECarAnimation {
    CollisionBack,
    CollisionFront,
    CollisionLeft,
    CollisionRight,
    DriftStartLeft,
    DriftStartRight,
    SelectCar,
    ShakeMedium,
    ShakeStrong,
    ShakeWeak,
    SpinLeft,
    SpinRight,
};

/// Plays a car model's knocks, kicks and shakes on layers, with their retro forms in the pixel mode and their milder
/// ones in the cockpit. A clip that the model lacks is skipped.
class CarAnimationController : public engine::Component {
public:
    void Play(ECarAnimation p_animation);
    /// Plays from the beginning, even if it is playing already.
    void OverridePlay(ECarAnimation p_animation);
    void Stop(ECarAnimation p_animation);
    void SetPlaying(ECarAnimation p_animation, bool p_playing) { p_playing ? Play(p_animation) : Stop(p_animation); }
    void StopRetro(ECarAnimation p_animation);
    void StopAll();
    bool IsPlaying(ECarAnimation p_animation) const;
    bool IsPlayingOneOf(std::initializer_list<ECarAnimation> p_animations) const;
    void Enable(bool p_on);
    void Disable() { Enable(false); }

    void SetF1FirstPersonCameraController(engine::Handle<FirstPersonCameraController> p_controller) {
        m_cockpitCamera = p_controller;
    }

protected:
    void OnCreate() override;

private:
    void OnPause(bool p_paused);

    engine::Handle<engine::ClipPlayer> m_animation;
    engine::Handle<FirstPersonCameraController> m_cockpitCamera;
};

}  // namespace velmora
