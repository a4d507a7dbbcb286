/*
 * Passes the focus of a layer from button to button as device keys are pressed. A select event, or
 * being enabled while already selected, makes a button the holder for its layer in one table
 * shared by all instances. Each instance's `Update` then checks that its layer is on top, that it
 * is the holder and that the input delay has run out before it reads keys. A press is turned into
 * a target by `TargetOf`, and selecting that target is what hands the focus on.
 */
#include "ui/screens/GamepadInputNav.h"

#include <map>

#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/NearestTowards.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/ViewController.h"

namespace velmora {

namespace {

// The subscript creates an empty handle for a layer asked about for the first time, so a layer
// without a holder compares unequal to any button. The map is shared by all instances, which is
// what limits a layer to one holder.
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

// Unset targets are dropped, but a button named for two keys stays in the list twice.
std::vector<engine::Handle<engine::Button>> GamepadInputNav::Neighbours() const {
    std::vector neighbours{GamepadConfirmClicked, GamepadCancelClicked, GamepadExtraClicked, GamepadUpClicked,
                           GamepadDownClicked,    GamepadLeftClicked,   GamepadRightClicked};
    std::erase(neighbours, engine::Handle<engine::Button>());
    return neighbours;
}

engine::Handle<engine::Button> GamepadInputNav::TargetOf(NavButton p_button) const {
    // Points at the member rather than copying the handle; it is set for the four arrows alone, as
    // the other keys return at once, hidden target or not.
    const engine::Handle<engine::Button>* named = nullptr;
    switch (p_button) {
        case NavButton::Confirm:
            return GamepadConfirmClicked;
        case NavButton::Cancel:
            return GamepadCancelClicked;
        case NavButton::Extra:
            return GamepadExtraClicked;
        case NavButton::Up:
            named = &GamepadUpClicked;
            break;
        case NavButton::Down:
            named = &GamepadDownClicked;
            break;
        case NavButton::Left:
            named = &GamepadLeftClicked;
            break;
        case NavButton::Right:
            named = &GamepadRightClicked;
            break;
        default:
            return nullptr;
    }
    // An arrow with nothing named returns its null here, so it leads nowhere. The search below is
    // for an arrow whose named button exists but is hidden.
    if (!*named || named->Get()->GetObject().IsActiveInHierarchy()) {
        return *named;
    }
    return NearestTowards(p_button);
}

engine::Handle<engine::Button> GamepadInputNav::NearestTowards(NavButton p_arrow) const {
    const std::optional<engine::Vec2> way = WayOf(p_arrow);
    if (!way) {
        return nullptr;
    }
    const engine::Handle<ViewController> screen = GetObject().GetInParents<ViewController>();
    // Outside any `ViewController` the search widens to everything under the root object.
    const engine::Object& area = screen ? screen->GetObject() : GetObject().Root();
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<engine::Vec2> middles;
    for (const engine::Handle<GamepadInputNav>& other : area.GetAllInChildren<GamepadInputNav>()) {
        const engine::Handle<engine::Button> button = other->Get<engine::Button>();
        // The layer test keeps the focus from slipping to a button whose `Update` would ignore the
        // keys because its layer is not on top.
        if (other.Get() != this && other->EnableInputLayer == EnableInputLayer && button && button->IsInteractable()) {
            buttons.push_back(button);
            middles.push_back(MiddleOnScreen(other->GetObject()));
        }
    }
    // `buttons` and `middles` are filled in step, so the index found among the middles also picks
    // the button. The `velmora::` is needed, since the member of the same name hides the free
    // function.
    const std::optional<std::size_t> nearest =
        velmora::NearestTowards(MiddleOnScreen(GetObject()), *way, middles, kNarrowCone);
    return nearest ? buttons.at(*nearest) : nullptr;
}

void GamepadInputNav::OnUiEvent(engine::UiEvent /*p_event*/, const engine::Pointer& /*p_pointer*/) {
    TakeFocus();
}

// The delay restarts on the button that receives the focus. Focus taken at 10.0 s means presses
// count again after 10.2 s; one made in between is dropped, not stored, so a single press can't
// run on through a row of buttons.
void GamepadInputNav::TakeFocus() {
    FocusHolderOn(EnableInputLayer) = this;
    m_inputDelay.Restart();
}

// The object may have been selected before this component was enabled, in which case no further
// select event need follow.
void GamepadInputNav::OnEnable() {
    if (engine::UiEvents::Selected().Get() == &GetObject()) {
        TakeFocus();
    }
}

void GamepadInputNav::OnDisable() {
    // Another button of the layer may have taken the focus already, and its entry must survive
    // this one going away.
    if (IsUIButtonSelected()) {
        FocusHolderOn(EnableInputLayer).Reset();
    }
}

void GamepadInputNav::Update() {
    if (UIStateManager::GetTopActiveLayer() != EnableInputLayer) {
        // Set on each frame that another layer is on top, so the first frame back goes to the
        // branch below. That frame reads no keys, which keeps the press that closed a popup from
        // also acting on the screen beneath it.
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
    // Returns after the click, so other keys pressed in the same frame are ignored. When a confirm
    // target is set, confirm goes through the table instead, and does nothing if that target is
    // hidden.
    if (input->WasConfirmButtonPressedThisFrame() && !GamepadConfirmClicked) {
        Get<engine::Button>()->Click();
        return;
    }
    const std::pair<bool, NavButton> moves[] = {
        {input->WasConfirmButtonPressedThisFrame(), NavButton::Confirm},
        {input->WasCancelButtonPressedThisFrame(), NavButton::Cancel},
        {input->WasExtraButtonPressedThisFrame() || input->WasStartButtonPressedThisFrame() ||
             input->WasOptionButtonPressedThisFrame(),
         NavButton::Extra},
        {input->WasUpButtonPressedThisFrame(), NavButton::Up},
        {input->WasDownButtonPressedThisFrame(), NavButton::Down},
        {input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame(), NavButton::Left},
        {input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame(), NavButton::Right},
    };
    // The loop goes on after a hit: with Up and Right pressed in one frame, both targets are
    // worked out from this button and selected in table order, Right second.
    for (const auto& [isPressed, button] : moves) {
        const engine::Handle<engine::Button> target = isPressed ? TargetOf(button) : nullptr;
        // `TargetOf` can return a hidden button for confirm, cancel and extra, so activity is
        // tested here for all keys alike.
        if (target && target->GetObject().IsActiveInHierarchy()) {
            Sonvale::Play("sfx_ui_buttonselect");
            target->Select();
        }
    }
}

}  // namespace velmora
