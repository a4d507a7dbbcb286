#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "ui/navigation/NavActionSet.h"

namespace velmora {

class UINavContext;

/// Something that a navigation button or a change of focus does.
class UINavAction : public engine::Component {
public:
    static void Describe(engine::Schema<UINavAction>& p_schema);

    /// Answers whether this run used the button up, so that nothing else reacts to it.
    bool Execute(UINavContext& p_context) { return DoExecute(p_context); }
    bool ConsumeEvent() const { return m_consumeEvent; }
    void SetConsumeEvent(bool p_consume) { m_consumeEvent = p_consume; }

protected:
    /// Most actions answer `ConsumeEvent()`.
    virtual bool DoExecute(UINavContext& p_context) = 0;

private:
    bool m_consumeEvent = true;
};

/// The place for one optional action. In content: a reference to an object that carries a `UINavAction`, or a list of
/// plain calls (`[back.Click]`), which uses the button up.
class UINavActionSlot {
public:
    UINavActionSlot() = default;
    template <std::derived_from<UINavAction> Kind>
    UINavActionSlot(engine::Handle<Kind> p_action) : m_action(p_action) {}
    UINavActionSlot(UINavAction& p_action) : m_action(p_action) {}

    static UINavActionSlot FromNode(const engine::Node& p_node, const engine::Scope& p_scope);
    void Remap(const engine::CopyMap& p_copies);

    explicit operator bool() const { return m_action || !m_calls.IsEmpty(); }
    /// False when the slot is empty.
    bool Execute(UINavContext& p_context) const;

private:
    engine::Handle<UINavAction> m_action;
    engine::Action m_calls;
};

/// One action for each navigation button.
struct UINavActionGroup {
    static void Describe(engine::Schema<UINavActionGroup>& p_schema);

    const UINavActionSlot& For(NavButton p_button) const;
    /// Takes every action that the other group has, and keeps the rest.
    void OverrideWith(const UINavActionGroup& p_other);

    UINavActionSlot ConfirmAction;
    UINavActionSlot CancelAction;
    UINavActionSlot OptionAction;
    UINavActionSlot ExtraAction;
    UINavActionSlot UpAction;
    UINavActionSlot DownAction;
    UINavActionSlot LeftAction;
    UINavActionSlot RightAction;
    UINavActionSlot StartAction;
    UINavActionSlot LeftBumperAction;
    UINavActionSlot RightBumperAction;
};

}  // namespace velmora
