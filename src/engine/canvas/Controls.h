#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/UiEvents.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// The colours that one graphic of a control takes. A state that is left out looks normal.
struct ControlTint {
    Handle<Graphic> Target;
    Color Normal;
    std::optional<Color> Hovered;
    std::optional<Color> Focused;
    std::optional<Color> Pressed;
    std::optional<Color> On;  ///< A toggle that is on and has no focus.

    static void Describe(Schema<ControlTint>& p_schema);
};

/// A control that shows whether it is hovered, pressed, focused or out of use. It has the focus while its object is
/// the one that `UiEvents` has selected, so only one control ever looks focused.
class Selectable : public Component, public UiListener {
public:
    static void Describe(Schema<Selectable>& p_schema);

    /// False too inside a `Group` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool p_interactable);
    void Select() { UiEvents::Select(GetObject()); }
    bool IsSelected() const;
    /// Takes the selection, or gives it up if it has it.
    void SetHighlighted(bool p_highlighted);

    bool Handles(UiEvent p_event) const override;
    void OnUiEvent(UiEvent p_event, const Pointer& p_pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A click or a submit, while interactable.
    virtual void OnActivated() {}
    virtual bool LooksOn() const { return false; }
    void RefreshLook();

private:
    void Update() override;

    bool m_interactable = true;
    bool m_selectOnPress = false;
    std::vector<ControlTint> m_tints;
    Handle<Object> m_focusMarker;  // active while focused
    Handle<Object> m_body;         // grows while focused and dips while pressed
    float m_focusScale = 1.06f;

    bool m_hovered = false;
    bool m_pressed = false;
    float m_targetScale = 1.0f;
};

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& p_schema);

    /// As a click of the pointer does, this also reaches an `EventTrigger` on the same object.
    void Click() { UiEvents::Send(GetObject(), UiEvent::PointerClick); }

    Event<> onClick;

private:
    void OnActivated() override;

    Action m_onClick;
};

class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& p_schema);

    bool IsOn() const { return m_isOn; }
    /// Switching one on switches the rest of its group off first.
    void SetOn(bool p_on) { Set(p_on, true); }
    void SetOnWithoutNotifying(bool p_on) { Set(p_on, false); }
    Handle<ToggleGroup> GetGroup() const { return m_group; }
    void SetGroup(Handle<ToggleGroup> p_group);

    Event<bool> onValueChanged;

private:
    void OnEnable() override;
    void OnActivated() override;
    bool LooksOn() const override { return m_isOn; }
    void Set(bool p_on, bool p_notify);
    void ShowValue();

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
    Handle<Object> m_onMarker;
    Handle<Object> m_offMarker;
    ActionWith<bool> m_onChange;
};

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& p_schema);

    /// Whether clicking the toggle that is on switches it off.
    bool AllowsSwitchOff() const { return m_allowSwitchOff; }
    /// Switches the others off.
    void NotifyToggleOn(const Toggle& p_toggle) { SwitchOffExcept(&p_toggle); }
    void SetAllTogglesOff() { SwitchOffExcept(nullptr); }

private:
    friend class Toggle;

    void Enrol(Toggle& p_toggle);
    bool HasOn(const Handle<Toggle>& p_toggle) const;
    void SwitchOffExcept(const Toggle* p_kept);

    bool m_allowSwitchOff = false;
    std::vector<Handle<Toggle>> m_toggles;
};

}  // namespace engine
