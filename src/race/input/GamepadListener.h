#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "progression/profile/EInputType.h"

namespace velmora {

class InputSelectionView;

/// After each scene load, fits the player's control scheme to the devices that are there, and tells the menus' focus
/// navigation when gamepad control starts or stops.
class GamepadListener : public engine::Component {
public:
    /// Makes the one watcher, after the first scene has loaded.
    static void Create();
    static engine::Handle<GamepadListener> Instance() { return s_instance; }

    /// Whether a gamepad is the current device. On a PC it is so from its own input until the next key press.
    static bool HasGamepadConnected();
    /// A gamepad is current, and the player's scheme reads it.
    static bool IsGamepadControlSelected();

    /// The options screen reports the player's choice.
    void UserChangedInputType(EInputType p_type) { m_wasGamepadControlSelected = p_type == EInputType::Controller; }

protected:
    void OnCreate() override;

private:
    engine::Routine CheckWhenReady();
    void CheckDevices();
    void ChangeScheme(EInputType p_type);
    void RefreshNavigation();

    static inline engine::Handle<GamepadListener> s_instance;

    engine::Handle<InputSelectionView> m_inputSelectionView;
    bool m_wasGamepadControlSelected = false;
    std::optional<bool> m_reportedState;
};

}  // namespace velmora
