#pragma once

#include "core/util/Logging.h"
#include "engine/canvas/UiEvents.h"
#include "ui/navigation/NavActionSet.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/UIStates.h"

namespace engine {
class Button;
}

namespace velmora {

/// On a button of the scene "UI": names the button that each key of the device passes the focus to. Without a confirm
/// target, confirming clicks the button. One button on each layer holds the focus, and acts while its layer is on top.
class GamepadInputNav : public ComponentWithLog, public engine::UiListener {
public:
    static void Describe(engine::Schema<GamepadInputNav>& p_schema);

    bool IsUIButtonSelected() const;
    /// Every button that the focus can go to from here.
    std::vector<engine::Handle<engine::Button>> Neighbours() const;
    /// The button that a press leads to: the one named for it, or for an arrow while that one is hidden, the nearest
    /// button of this screen that lies that way. Null when there is none.
    engine::Handle<engine::Button> TargetOf(NavButton p_button) const;
    /// The nearest shown button of this screen and layer that lies that way, null when none does.
    engine::Handle<engine::Button> NearestTowards(NavButton p_arrow) const;

    bool Handles(engine::UiEvent p_event) const override { return p_event == engine::UiEvent::Select; }
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

    engine::Handle<engine::Button> GamepadConfirmClicked;
    engine::Handle<engine::Button> GamepadCancelClicked;
    engine::Handle<engine::Button> GamepadExtraClicked;
    engine::Handle<engine::Button> GamepadUpClicked;
    engine::Handle<engine::Button> GamepadDownClicked;
    engine::Handle<engine::Button> GamepadLeftClicked;
    engine::Handle<engine::Button> GamepadRightClicked;
    int EnableInputLayer = UILayers::KestrixBase;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void TakeFocus();
    void HandleInput();

    bool m_skipNextFrame = false;
    InputDelay m_inputDelay;
};

}  // namespace velmora
