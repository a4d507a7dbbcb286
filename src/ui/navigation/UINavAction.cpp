/*
 * Ties each navigation button to an action slot and runs what the slot holds. One table joins
 * button, content name and member, and describing, looking up and overriding a group all go
 * through it. A slot holds either a reference to an action component or a list of plain calls, and
 * the reference goes first.
 */
#include "ui/navigation/UINavAction.h"

#include "engine/scene/Schema.h"

namespace velmora {

namespace {

struct ButtonSlot {
    NavButton button;
    std::string_view name;
    UINavActionSlot UINavActionGroup::*slot;
};

// Each value of `NavButton` needs a row here, since `For` uses what it finds without checking for
// the end of the table.
constexpr ButtonSlot kSlots[] = {
    {NavButton::Confirm, "confirm", &UINavActionGroup::ConfirmAction},
    {NavButton::Cancel, "cancel", &UINavActionGroup::CancelAction},
    {NavButton::Option, "option", &UINavActionGroup::OptionAction},
    {NavButton::Extra, "extra", &UINavActionGroup::ExtraAction},
    {NavButton::Up, "up", &UINavActionGroup::UpAction},
    {NavButton::Down, "down", &UINavActionGroup::DownAction},
    {NavButton::Left, "left", &UINavActionGroup::LeftAction},
    {NavButton::Right, "right", &UINavActionGroup::RightAction},
    {NavButton::Start, "start", &UINavActionGroup::StartAction},
    {NavButton::LeftBumper, "left_bumper", &UINavActionGroup::LeftBumperAction},
    {NavButton::RightBumper, "right_bumper", &UINavActionGroup::RightBumperAction},
};

}  // namespace

void UINavAction::Describe(engine::Schema<UINavAction>& p_schema) {
    p_schema.Field("consume_event", &UINavAction::m_consumeEvent);
}

UINavActionSlot UINavActionSlot::FromNode(const engine::Node& p_node, const engine::Scope& p_scope) {
    UINavActionSlot slot;
    // A single value is read as a reference, and any other node that is present as a list of
    // calls. An absent node leaves the slot empty.
    if (p_node.IsScalar()) {
        engine::ReadValue(p_node, slot.m_action, p_scope);
    } else if (p_node) {
        slot.m_calls = engine::Action::FromNode(p_node, p_scope);
    }
    return slot;
}

void UINavActionSlot::Remap(const engine::CopyMap& p_copies) {
    engine::RemapValue(m_action, p_copies);
    m_calls.Remap(p_copies);
}

bool UINavActionSlot::Execute(UINavContext& p_context) const {
    if (m_action) {
        return m_action->Execute(p_context);
    }
    // Plain calls give no answer of their own, so having at least one counts as using the button
    // up.
    m_calls.Invoke();
    return !m_calls.IsEmpty();
}

void UINavActionGroup::Describe(engine::Schema<UINavActionGroup>& p_schema) {
    for (const ButtonSlot& entry : kSlots) {
        p_schema.Field(entry.name, entry.slot);
    }
}

const UINavActionSlot& UINavActionGroup::For(NavButton p_button) const {
    return this->*std::ranges::find(kSlots, p_button, &ButtonSlot::button)->slot;
}

void UINavActionGroup::OverrideWith(const UINavActionGroup& p_other) {
    for (const ButtonSlot& entry : kSlots) {
        // An empty slot in the other group means "no change", so an override can replace an action
        // but not remove one.
        if (p_other.*entry.slot) {
            this->*entry.slot = p_other.*entry.slot;
        }
    }
}

}  // namespace velmora
