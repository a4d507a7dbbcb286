#pragma once

#include <cstdint>

#include "core/util/Logging.h"

namespace engine {
class Button;
}

namespace velmora {

/// Whether the menus are being driven by buttons, so that they must show a focus: on a PC, on a TV, or with a gamepad.
bool AreMenusButtonDriven();

/// Base of the screens in the scene "UI": it preselects a button, and answers the device's back key.
class ViewController : public ComponentWithLog {
public:
    static void Describe(engine::Schema<ViewController>& p_schema);

    /// Starts going back: the sound and `OnBackButtonClick` follow at the end of the next frame.
    void OnBackButtonPressed(std::string_view p_logMessage);
    virtual void OnBackButtonClick() {}
    virtual void OnNextButtonClick() {}
    /// Starts going back if the device asks for it and no back is pending.
    void CheckInput();

    /// Takes the focus when the screen is shown.
    engine::Handle<engine::Button> SelectedButton;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    virtual engine::Routine WaitAndSelect();
    /// False in the frame whose key press brought the screen, and while it is on its way out.
    bool TakesInput() const;

private:
    engine::Routine GoBack();

    engine::Operation m_back;
    std::int64_t m_shownFrame = 0;
};

/// A screen on the popup layer. Both the cancel and the confirm key close it.
class PopUpViewController : public ViewController {
public:
    void OnBackButtonClick() override;

protected:
    void LateUpdate() override;
};

/// Brings the scene "UI" along with its own.
class LoadUIScene : public engine::Component {
private:
    void OnCreate() override { Start(LoadUnlessThere()); }
    static engine::Routine LoadUnlessThere();
};

}  // namespace velmora
