/*
 * Turns pointer events and the current selection into the look and the callbacks of the controls.
 * `OnUiEvent` records hovering and pressing, and a click or a submit leads to `OnActivated`.
 * `RefreshLook` derives the tints, the focus marker and the target scale from that state, and
 * `Update` then eases the body to the scale. A toggle changes its value in `Set`, which lets its
 * group switch the others off before its own listeners hear of it. The focus is not stored here
 * but asked of `UiEvents`.
 */
#include "engine/canvas/Controls.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kScalePerSecond = 1.0f;
constexpr float kUnusableAlpha = 0.4f;

// Markers are optional, so an empty handle is passed over.
void Show(const Handle<Object>& p_marker, bool p_shown) {
    if (p_marker) {
        p_marker->SetActive(p_shown);
    }
}

}  // namespace

void ControlTint::Describe(Schema<ControlTint>& p_schema) {
    p_schema.Field("target", &ControlTint::Target).Required();
    p_schema.Field("normal", &ControlTint::Normal);
    p_schema.Field("hovered", &ControlTint::Hovered);
    p_schema.Field("focused", &ControlTint::Focused);
    p_schema.Field("pressed", &ControlTint::Pressed);
    p_schema.Field("on", &ControlTint::On);
}

void Selectable::Describe(Schema<Selectable>& p_schema) {
    p_schema.Field("interactable", &Selectable::m_interactable);
    p_schema.Field("select_on_press", &Selectable::m_selectOnPress);
    p_schema.Field("tints", &Selectable::m_tints);
    p_schema.Field("focus_marker", &Selectable::m_focusMarker);
    p_schema.Field("body", &Selectable::m_body);
    p_schema.Field("focus_scale", &Selectable::m_focusScale);
    p_schema.Method("Select", &Selectable::Select);
    p_schema.Method("SetHighlighted", &Selectable::SetHighlighted);
    p_schema.Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    // The walk starts at the control's own object and goes up to the root. One enabled group that
    // is not interactable overrules `m_interactable`; a disabled group has no say.
    for (Handle<Object> object = GetObject(); object; object = object->Parent()) {
        if (const Handle<Group> group = object->Get<Group>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return m_interactable;
}

void Selectable::SetInteractable(bool p_interactable) {
    m_interactable = p_interactable;
    RefreshLook();
}

bool Selectable::IsSelected() const {
    return UiEvents::Selected().Get() == &GetObject();
}

void Selectable::SetHighlighted(bool p_highlighted) {
    if (p_highlighted) {
        Select();
    } else if (IsSelected()) {
        UiEvents::Select(nullptr);
    }
}

bool Selectable::Handles(UiEvent p_event) const {
    // Drags and scrolls are declined. The rest is accepted even while the control is not
    // interactable.
    return p_event != UiEvent::BeginDrag && p_event != UiEvent::Drag && p_event != UiEvent::EndDrag &&
           p_event != UiEvent::Scroll;
}

void Selectable::OnUiEvent(UiEvent p_event, const Pointer& /*p_pointer*/) {
    switch (p_event) {
        case UiEvent::PointerEnter:
        case UiEvent::PointerExit:
            m_hovered = p_event == UiEvent::PointerEnter;
            break;
        case UiEvent::PointerDown:
            m_pressed = IsInteractable();
            if (m_pressed && m_selectOnPress) {
                Select();
            }
            break;
        case UiEvent::PointerUp:
            m_pressed = false;
            break;
        case UiEvent::PointerClick:
        case UiEvent::Submit:
            // Asked afresh instead of relying on `m_pressed`, because `Button::Click` sends a
            // click with no press before it.
            if (IsInteractable()) {
                OnActivated();
            }
            // No refresh is needed here: a toggle whose value changes refreshes itself in
            // `ShowValue`.
            return;
        default:
            break;
    }
    RefreshLook();
}

void Selectable::OnEnable() {
    RefreshLook();
    // Jumps to the scale that `RefreshLook` has just set, so a control that appears does not
    // visibly grow or shrink into place.
    if (m_body) {
        m_body->SetLocalScale(Vec3(m_targetScale));
    }
}

void Selectable::OnDisable() {
    // The exit or release may not arrive while disabled, and a stale flag would show again in
    // `OnEnable`.
    m_hovered = false;
    m_pressed = false;
}

void Selectable::RefreshLook() {
    const bool focused = IsSelected();
    for (const ControlTint& tint : m_tints) {
        Color color = tint.Normal;
        // Later entries win. A toggle that is on and focused takes `Focused`, but if that is left
        // out it keeps `On`, since `value_or` falls back to the colour chosen so far.
        const std::pair<bool, const std::optional<Color>&> weakestFirst[] = {
            {m_hovered && m_interactable, tint.Hovered},
            {LooksOn(), tint.On},
            {focused, tint.Focused},
            {m_pressed, tint.Pressed}};
        for (const auto& [applies, stateColor] : weakestFirst) {
            color = applies ? stateColor.value_or(color) : color;
        }
        if (tint.Target) {
            // Colour and alpha are both overwritten at each refresh, so values set on the target
            // from elsewhere do not last.
            tint.Target->SetColor(color);
            tint.Target->SetAlpha(m_interactable ? 1.0f : kUnusableAlpha);
        }
    }
    Show(m_focusMarker, focused);
    // A press beats the focus: a focused control that is pressed heads for 0.96, not for 1.06.
    m_targetScale = m_pressed ? kPressedScale : (focused ? m_focusScale : 1.0f);
}

void Selectable::Update() {
    if (m_body && m_body->LocalScale().x != m_targetScale) {
        // Reads x alone and writes it to all three axes, which keeps the body's scale uniform.
        m_body->SetLocalScale(Vec3(MoveTowards(m_body->LocalScale().x, m_targetScale, kScalePerSecond * kStepSeconds)));
    }
}

void Button::Describe(Schema<Button>& p_schema) {
    p_schema.Base<Selectable>();
    p_schema.Field("on_click", &Button::m_onClick);
    p_schema.Method("Press", &Button::Click);
}

void Button::OnActivated() {
    m_onClick.Invoke();
    onClick.Raise();
}

void Toggle::Describe(Schema<Toggle>& p_schema) {
    p_schema.Base<Selectable>();
    p_schema.Field("on", &Toggle::m_isOn);
    p_schema.Field("group", &Toggle::m_group);
    p_schema.Field("on_marker", &Toggle::m_onMarker);
    p_schema.Field("off_marker", &Toggle::m_offMarker);
    p_schema.Field("on_change", &Toggle::m_onChange);
    p_schema.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> p_group) {
    // The former group keeps its entry for this toggle. That does no harm, because `HasOn` also
    // checks which group the toggle names now.
    m_group = p_group;
    if (m_group) {
        m_group->Enrol(*this);
    }
}

void Toggle::OnEnable() {
    // A group that came from the described field has not enrolled this toggle yet; setting it
    // again does so.
    SetGroup(m_group);
    ShowValue();
    Selectable::OnEnable();
}

void Toggle::OnActivated() {
    // The one click that is ignored is on a toggle that is on while its group does not allow
    // switching off.
    if (!m_isOn || !m_group || m_group->AllowsSwitchOff()) {
        SetOn(!m_isOn);
    }
}

void Toggle::Set(bool p_on, bool p_notify) {
    // Setting the same value again tells nobody.
    if (m_isOn == p_on) {
        return;
    }
    // Stored before the group is told, so listeners of the toggles being switched off already find
    // this one on. `p_notify` governs this toggle's listeners only.
    m_isOn = p_on;
    if (p_on && m_group) {
        m_group->Enrol(*this);
        m_group->NotifyToggleOn(*this);
    }
    ShowValue();
    if (p_notify) {
        m_onChange.Invoke(p_on);
        onValueChanged.Raise(p_on);
    }
}

void Toggle::ShowValue() {
    Show(m_onMarker, m_isOn);
    Show(m_offMarker, !m_isOn);
    RefreshLook();
}

void ToggleGroup::Describe(Schema<ToggleGroup>& p_schema) {
    p_schema.Field("allow_switch_off", &ToggleGroup::m_allowSwitchOff);
    p_schema.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

bool ToggleGroup::HasOn(const Handle<Toggle>& p_toggle) const {
    return p_toggle && p_toggle->IsOn() && p_toggle->GetGroup().Get() == this;
}

void ToggleGroup::Enrol(Toggle& p_toggle) {
    // Enrolling happens at each enabling and switching on, so duplicates must be turned away.
    if (std::ranges::find(m_toggles, Handle<Toggle>(p_toggle)) == m_toggles.end()) {
        m_toggles.emplace_back(p_toggle);
    }
}

void ToggleGroup::SwitchOffExcept(const Toggle* p_kept) {
    // A copy, because a listener may enrol another toggle.
    for (const Handle<Toggle>& toggle : std::vector(m_toggles)) {
        // Tested at each turn rather than beforehand, because a listener may have switched or
        // moved a later toggle meanwhile. A null `p_kept` spares none.
        if (HasOn(toggle) && toggle.Get() != p_kept) {
            toggle->SetOn(false);
        }
    }
}

}  // namespace engine
