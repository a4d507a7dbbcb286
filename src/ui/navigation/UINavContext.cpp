/*
 * Keeps the focus of one screen and decides what a button does to it. A button goes to the focused
 * control first, then to the controls placed by position, then to the screen's default action, and
 * last to a step in the grid of rows. The grid reports changes of focus back through its two
 * events, which are bound only while highlights are on. Activation and deactivation come from the
 * manager, while the requests made here only ask it for a change. The derived contexts add
 * scrolling to the focused control and another kind of grid.
 */
#include "ui/navigation/UINavContext.h"

#include "core/sound/Sonvale.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/NearestTowards.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {
namespace {

/// The available control nearest to `p_from` that lies that way, by the middles of their boxes; null when none does.
engine::Handle<UINavControl> NearestControlTowards(const UINavControl& p_from, engine::Vec2 p_way,
                                                   const NavControls& p_controls) {
    // The two lists are filled in step, so that the index found among the middles also picks the
    // control.
    NavControls candidates;
    std::vector<engine::Vec2> middles;
    for (const engine::Handle<UINavControl>& control : p_controls) {
        if (control && control.Get() != &p_from && control->IsAvailable()) {
            candidates.push_back(control);
            middles.push_back(MiddleOnScreen(control->GetObject()));
        }
    }
    const std::optional<std::size_t> nearest = NearestTowards(MiddleOnScreen(p_from.GetObject()), p_way, middles);
    return nearest ? candidates.at(*nearest) : engine::Handle<UINavControl>();
}

}  // namespace

void UINavContext::Describe(engine::Schema<UINavContext>& p_schema) {
    p_schema.Field("id", &UINavContext::m_id).Required();
    p_schema.Field("activate_on_enable", &UINavContext::m_activateOnEnable);
    p_schema.Field("invert_wrap_around_order", &UINavContext::m_invertWrapAroundOrder);
    p_schema.Field("restore_controls", &UINavContext::m_restoreControls);
    p_schema.Field("filled_by_code", &UINavContext::m_filledByCode);
    p_schema.Field("initial_control", &UINavContext::m_initialControl);
    p_schema.Field("actions", &UINavContext::m_defaultNavActions);
    p_schema.Field("rows", &UINavContext::m_rows);
    p_schema.Field("spatial", &UINavContext::m_spatialControls);
    p_schema.Method("Activate", &UINavContext::Activate);
    p_schema.Method("Deactivate", &UINavContext::Deactivate);
    p_schema.Method("RequestContextChange", &UINavContext::RequestContextChange);
    p_schema.Method("RequestRevertContext", &UINavContext::RequestRevertContext);
    p_schema.Method("SetActiveControl", &UINavContext::SetActiveControl);
}

std::unique_ptr<UINavControlGrid> UINavContext::MakeGrid() const {
    return std::make_unique<UINavControlGrid>();
}

UINavControlGrid& UINavContext::ControlGrid() {
    // The grid is made on first use, when the virtual `MakeGrid` reaches the derived class and the
    // content's settings can be taken into account. It must be stored before `SetControls` runs,
    // because that calls `ControlGrid` again and would otherwise recurse without end.
    if (!m_controlGrid) {
        m_controlGrid = MakeGrid();
        SetControls(m_rows);
    }
    return *m_controlGrid;
}

void UINavContext::SetControls(const std::vector<NavControls>& p_rows) {
    // If this is the first use of the grid, `ControlGrid` lays the content's rows first, and they
    // are cleared here before the given ones go in.
    ControlGrid().ClearGrid();
    for (const NavControls& row : p_rows) {
        ControlGrid().AddRow(row);
    }
}

void UINavContext::SetSpatialControls(NavControls p_controls, UINavActionGroup p_fallBack) {
    // Both are replaced together, so a call without a fall-back drops an earlier one.
    m_spatialControls = std::move(p_controls);
    m_spatialFallBack = std::move(p_fallBack);
}

void UINavContext::OnEnable() {
    if (m_activateOnEnable) {
        Activate();
    }
}

void UINavContext::RequestContextChange(UINavContextId p_id) {
    if (m_manager) {
        m_manager->ChangeContext(p_id);
    }
}

void UINavContext::RequestRevertContext() {
    if (m_manager) {
        m_manager->RevertContext();
    }
}

void UINavContext::Deactivate() {
    // A context that still waits for its delay is not the active one yet, so this does not cancel
    // its activation.
    if (m_manager && m_manager->ActiveContext().Get() == this) {
        m_manager->DeactivateCurrentContext();
    }
}

void UINavContext::OnActivation(bool p_activateHighlighting) {
    // A repeat while the context is active changes nothing, so it does not lift a suspension of
    // the inputs either.
    if (std::exchange(m_isActive, true)) {
        return;
    }
    m_suspendInputs = false;
    // The grid is initialized before the initial control takes the focus, and the highlights come
    // last, so that they start from the final focus.
    ControlGrid().Initialize();
    SetActiveControl(m_initialControl);
    if (p_activateHighlighting) {
        ActivateControlHighlights();
        if (const engine::Handle<UINavControl> focused = ActiveControl()) {
            OnControlActivation(*focused);
        }
    }
}

void UINavContext::OnDeactivation() {
    if (!std::exchange(m_isActive, false)) {
        return;
    }
    // The events are unbound first, so that whatever the grid reports during the reset below no
    // longer reaches this context.
    DeactivateControlHighlights();
    if (m_id == UINavContextId::PopupGeneric || m_restoreControls) {
        // The focus is read before the grid is reset and given back afterwards, so that the screen
        // can reopen on the same control.
        const engine::Handle<UINavControl> focused = ActiveControl();
        ControlGrid().Deinitialize();
        SetActiveControl(focused);
    }
    // This goes to the whole grid, not just the focused control. The focused one has already had
    // the call from `DeactivateControlHighlights`, so what a control does on deactivation must
    // bear being run twice.
    for (const engine::Handle<UINavControl>& control : ControlGrid().GetAllControls()) {
        if (control) {
            OnControlDeactivation(*control);
        }
    }
}

void UINavContext::ActivateControlHighlights() {
    // The flag keeps the events from being bound twice, which could run each control's reaction
    // twice.
    if (std::exchange(m_highlightsActive, true)) {
        return;
    }
    ControlGrid().OnControlActivation.Add(this, &UINavContext::OnControlActivation);
    ControlGrid().OnControlDeactivation.Add(this, &UINavContext::OnControlDeactivation);
    // The focus was set before the events were bound, so the control that has it now must be told
    // directly.
    if (const engine::Handle<UINavControl> focused = ActiveControl()) {
        OnControlActivation(*focused);
    }
}

void UINavContext::DeactivateControlHighlights() {
    // There is no early return here: the focused control is told to deactivate even when the
    // highlights were off.
    m_highlightsActive = false;
    ControlGrid().OnControlActivation.RemoveAll(*this);
    ControlGrid().OnControlDeactivation.RemoveAll(*this);
    if (const engine::Handle<UINavControl> focused = ActiveControl()) {
        OnControlDeactivation(*focused);
    }
}

void UINavContext::OnControlActivation(UINavControl& p_control) {
    p_control.ExecuteOnActivation(*this);
}

void UINavContext::OnControlDeactivation(UINavControl& p_control) {
    p_control.ExecuteOnDeactivation(*this);
}

void UINavContext::OnNavButton(NavButton p_button) {
    if (m_suspendInputs) {
        return;
    }
    const engine::Handle<UINavControl> focused = ActiveControl();
    if (focused && focused->ExecuteNavButton(p_button, *this)) {
        return;
    }
    // Read again, because the control's own action may have moved the focus and still let the
    // button through. The sound below is only for a move made from here on.
    const engine::Handle<UINavControl> before = ActiveControl();
    // When the spatial controls use the button up, both the default action and the row step are
    // skipped.
    if (!focused || !MoveAmongSpatialControls(*focused, p_button)) {
        if (m_defaultNavActions.For(p_button).Execute(*this)) {
            return;
        }
        MoveFocus(p_button);
    }
    // A press that leaves the focus in place, such as left at the edge of the spatial controls,
    // stays silent, and so does a move while no highlight is shown.
    if (m_highlightsActive && ActiveControl() != before) {
        Sonvale::Play("sfx_ui_buttonselect");
    }
}

bool UINavContext::MoveAmongSpatialControls(UINavControl& p_focused, NavButton p_direction) {
    const std::optional<engine::Vec2> way = WayOf(p_direction);
    // The spatial rules hold only while the focus is on one of these controls. From elsewhere the
    // button goes on to the default actions and the rows.
    const bool isSpatial = std::ranges::any_of(m_spatialControls, [&](const engine::Handle<UINavControl>& p_control) {
        return p_control.Get() == &p_focused;
    });
    if (!way || !isSpatial) {
        return false;
    }
    if (const engine::Handle<UINavControl> nearest = NearestControlTowards(p_focused, *way, m_spatialControls)) {
        SetActiveControl(nearest);
        return true;
    }
    if (m_spatialFallBack.For(p_direction).Execute(*this)) {
        return true;
    }
    // Sideways the press ends here, used up without a move, so that it cannot step along a row.
    if (p_direction == NavButton::Left || p_direction == NavButton::Right) {
        return true;
    }
    // Up and down may leave these controls for the others of the screen, and follow the rows when none lies that way.
    if (const engine::Handle<UINavControl> nearest =
            NearestControlTowards(p_focused, *way, ControlGrid().GetAllControls())) {
        SetActiveControl(nearest);
        return true;
    }
    // The press is not used up, so the default action gets its turn before the rows do.
    return false;
}

void UINavContext::MoveFocus(NavButton p_direction) {
    switch (p_direction) {
        case NavButton::Up:
            ControlGrid().PreviousRow();
            break;
        case NavButton::Down:
            ControlGrid().NextRow();
            break;
        case NavButton::Left:
            ControlGrid().PreviousControl(m_invertWrapAroundOrder);
            break;
        case NavButton::Right:
            ControlGrid().NextControl(m_invertWrapAroundOrder);
            break;
        default:
            break;
    }
}

void UINavScrollContext::Describe(engine::Schema<UINavScrollContext>& p_schema) {
    p_schema.Base<UINavContext>();
    p_schema.Field("scroll", &UINavScrollContext::m_scroll).Required();
    p_schema.Field("scroll_speed", &UINavScrollContext::m_scrollSpeed).Positive();
}

void UINavScrollContext::OnControlActivation(UINavControl& p_control) {
    UINavContext::OnControlActivation(p_control);
    // The earlier scroll must end first, or two routines would pull the view to different places.
    m_scrolling.Stop();
    const engine::Object& content = m_scroll->Content()->GetObject();
    if (IsActiveAndEnabled() && p_control.GetObject().IsInside(content)) {
        // The place among the siblings becomes a position from 0 to 1: the third of five children
        // gives 2 / 4 = 0.5. A single child gives 0, which avoids dividing by zero. The index
        // counts within the control's own parent, so it fits only direct children of the content.
        const float lastIndex = static_cast<float>(content.ChildCount() - 1);
        const float index = static_cast<float>(p_control.GetObject().SiblingIndex());
        m_scrolling = Start(ScrollTo(lastIndex > 0.0f ? index / lastIndex : 0.0f));
    }
}

engine::Routine UINavScrollContext::ScrollTo(float p_position) {
    constexpr float kCloseEnough = 0.0005f;
    // Kept here, since a list that fits its view reads back one position whatever is set.
    float position = m_scroll->HorizontalPosition();
    while (true) {
        // Each frame covers a share of what remains, so the scroll slows as it arrives. At a speed
        // of 4.5 and a frame of 0.02 seconds the share is 0.09: from 0 towards 1 it goes to 0.09,
        // then to about 0.172.
        position = engine::Lerp(position, p_position, engine::Time::Delta() * m_scrollSpeed);
        m_scroll->SetHorizontalPosition(position);
        // The share never quite closes the gap, hence the tolerance. A drag ends the routine too,
        // so that it does not fight the player's hand.
        if (std::abs(position - p_position) < kCloseEnough || m_scroll->IsDragging()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void UINavContextTable::Describe(engine::Schema<UINavContextTable>& p_schema) {
    p_schema.Base<UINavContext>();
    p_schema.Field("wrap_controls", &UINavContextTable::m_wrapControls);
    p_schema.Field("wrap_rows", &UINavContextTable::m_wrapRows);
}

std::unique_ptr<UINavControlGrid> UINavContextTable::MakeGrid() const {
    // The wrap settings are copied into the table when it is made, so a change to them after the
    // first use of the grid has no effect.
    return std::make_unique<UINavControlTable>(m_wrapControls, m_wrapRows);
}

}  // namespace velmora
