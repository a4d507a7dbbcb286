#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "progression/profile/EInputType.h"

namespace velmora {

/// The options' screen on which the player chooses a control scheme, which the gamepad watcher keeps up to date.
class IInputSchemeChooser {
public:
    virtual ~IInputSchemeChooser() = default;

    /// Stores a scheme that differs from the stored one, and puts it to use in a race that is running.
    virtual void SaveInputType(EInputType p_type) = 0;
    /// Whether there is a gamepad to choose.
    virtual void EnableControllerToggle(bool p_enable) = 0;
    /// Shows the stored scheme as the chosen one.
    virtual void ToggleChosenInput() = 0;
};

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

    /// Raised when gamepad control starts (true) or stops, for the menus' focus navigation, which listens while it is
    /// there. Without a listener the change waits until there is one.
    static inline engine::Event<bool> onGamepadControlChanged;

protected:
    void OnCreate() override;

private:
    engine::Routine CheckWhenReady();
    void CheckDevices();
    void ChangeScheme(EInputType p_type);
    void RefreshNavigation();

    static inline engine::Handle<GamepadListener> s_instance;

    engine::Handle<IInputSchemeChooser> m_inputSelectionView;
    bool m_wasGamepadControlSelected = false;
    std::optional<bool> m_reportedState;
};

}  // namespace velmora
