#include "ui/screens/GamepadInputNav.h"

#include <map>

#include "audio/library/Sonvale.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "race/input/InputSourceManager.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

engine::Handle<GamepadInputNav>& FocusHolderOn(int p_layer) {
    static std::map<int, engine::Handle<GamepadInputNav>> holders;
    return holders[p_layer];
}

}  // namespace

void GamepadInputNav::Describe(engine::Schema<GamepadInputNav>& p_schema) {
    p_schema.Field("confirm", &GamepadInputNav::GamepadConfirmClicked);
    p_schema.Field("cancel", &GamepadInputNav::GamepadCancelClicked);
    p_schema.Field("extra", &GamepadInputNav::GamepadExtraClicked);
    p_schema.Field("up", &GamepadInputNav::GamepadUpClicked);
    p_schema.Field("down", &GamepadInputNav::GamepadDownClicked);
    p_schema.Field("left", &GamepadInputNav::GamepadLeftClicked);
    p_schema.Field("right", &GamepadInputNav::GamepadRightClicked);
    p_schema.Field("enable_input_layer", &GamepadInputNav::EnableInputLayer);
}

bool GamepadInputNav::IsUIButtonSelected() const {
    return FocusHolderOn(EnableInputLayer).Get() == this;
}

std::vector<engine::Handle<engine::Button>> GamepadInputNav::Neighbours() const {
    std::vector neighbours{GamepadConfirmClicked, GamepadCancelClicked, GamepadExtraClicked, GamepadUpClicked,
                           GamepadDownClicked,    GamepadLeftClicked,   GamepadRightClicked};
    std::erase(neighbours, engine::Handle<engine::Button>());
    return neighbours;
}

void GamepadInputNav::OnUiEvent(engine::UiEvent /*p_event*/, const engine::Pointer& /*p_pointer*/) {
    TakeFocus();
}

void GamepadInputNav::TakeFocus() {
    FocusHolderOn(EnableInputLayer) = this;
    m_inputDelay.Restart();
}

void GamepadInputNav::OnEnable() {
    if (engine::UiEvents::Selected().Get() == &GetObject()) {
        TakeFocus();
    }
}

void GamepadInputNav::OnDisable() {
    if (IsUIButtonSelected()) {
        FocusHolderOn(EnableInputLayer).Reset();
    }
}

void GamepadInputNav::Update() {
    if (UIStateManager::GetTopActiveLayer() != EnableInputLayer) {
        m_skipNextFrame = true;
    } else if (std::exchange(m_skipNextFrame, false)) {
        // The popup that has just closed took the highlight with it.
        if (IsUIButtonSelected()) {
            engine::UiEvents::Select(GetObject());
        }
    } else if (IsUIButtonSelected() && m_inputDelay.IsOver()) {
        HandleInput();
    }
}

void GamepadInputNav::HandleInput() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input) {
        return;
    }
    if (input->WasConfirmButtonPressedThisFrame() && !GamepadConfirmClicked) {
        Get<engine::Button>()->Click();
        return;
    }
    const std::pair<bool, engine::Handle<engine::Button>> moves[] = {
        {input->WasConfirmButtonPressedThisFrame(), GamepadConfirmClicked},
        {input->WasCancelButtonPressedThisFrame(), GamepadCancelClicked},
        {input->WasExtraButtonPressedThisFrame() || input->WasStartButtonPressedThisFrame() ||
             input->WasOptionButtonPressedThisFrame(),
         GamepadExtraClicked},
        {input->WasUpButtonPressedThisFrame(), GamepadUpClicked},
        {input->WasDownButtonPressedThisFrame(), GamepadDownClicked},
        {input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame(), GamepadLeftClicked},
        {input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame(), GamepadRightClicked},
    };
    for (const auto& [isPressed, target] : moves) {
        if (isPressed && target && target->GetObject().IsActiveInHierarchy()) {
            Sonvale::Play("sfx_ui_buttonselect");
            target->Select();
        }
    }
}

}  // namespace velmora
