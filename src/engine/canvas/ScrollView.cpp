/*
 * Moves a content box inside a view and keeps a scrollbar in step with it. Drags, the wheel,
 * coasting and the scrollbar all set the content's anchored position, and all but the scrollbar
 * correct it by `Overshoot`, which measures against `ContentLimits`. While a drag lasts,
 * `LateUpdate` only measures the velocity; afterwards it lets `Coast` use that velocity up. It
 * then updates the bar through `Show`, which raises no event, so the bar does not set the position
 * in return.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/Footprint.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// With 0.35, a drag 100 units beyond the end shows the content 35 units beyond it.
constexpr float kRubberShare = 0.35f;  // of a drag beyond the end that the content follows
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kRestingSpeed = 1.0f;  // units a second
constexpr float kRestingGap = 0.05f;   // units
constexpr float kVelocityFollowPerSecond = 10.0f;
constexpr float kSmallestHandleShare = 0.05f;

// A pointer that cannot be mapped into the object's space counts as being at its origin.
Vec2 PointerIn(const Object& p_object, const Pointer& p_pointer) {
    return Footprint::Of(p_object).ToLocal(p_pointer.Position).value_or(Vec2(0.0f));
}

}  // namespace

void Scrollbar::Describe(Schema<Scrollbar>& p_schema) {
    p_schema.Field("handle", &Scrollbar::m_handle).Required();
}

// Raises the clamped value, and does so even if it has not changed.
void Scrollbar::SetValue(float p_value) {
    Show(p_value, m_visibleShare);
    onValueChanged.Raise(m_value);
}

// The handle is placed by anchors, as fractions of its parent: value 0.5 with share 0.25 spans
// 0.375 to 0.625. The start is scaled by the free part, so at value 1 the handle ends exactly at
// 1.
void Scrollbar::Show(float p_value, float p_visibleShare) {
    m_value = Clamp01(p_value);
    m_visibleShare = Clamp(p_visibleShare, kSmallestHandleShare, 1.0f);
    const float start = m_value * (1.0f - m_visibleShare);
    m_handle->SetAnchors({{start, 0.0f}, {start + m_visibleShare, 1.0f}});
}

bool Scrollbar::Handles(UiEvent p_event) const {
    return p_event == UiEvent::PointerDown || p_event == UiEvent::Drag;
}

void Scrollbar::OnUiEvent(UiEvent /*p_event*/, const Pointer& p_pointer) {
    const float width = Footprint::Of(GetObject()).Size.x;
    const float halfHandle = width * m_visibleShare / 2.0f;
    // Centres the handle on the pointer. On a bar 200 wide with share 0.25, half the handle is 25,
    // so x from 25 to 175 maps to 0 to 1 and x = 100 gives 0.5.
    SetValue(InverseLerp(halfHandle, width - halfHandle, PointerIn(GetObject(), p_pointer).x));
}

void ScrollView::Describe(Schema<ScrollView>& p_schema) {
    p_schema.Field("content", &ScrollView::m_content).Required();
    p_schema.Field("scrollbar", &ScrollView::m_scrollbar);
    p_schema.Field("horizontal", &ScrollView::m_horizontal);
    p_schema.Field("vertical", &ScrollView::m_vertical);
    p_schema.Field("movement", &ScrollView::m_movement);
    p_schema.Field("inertia", &ScrollView::m_inertia);
    p_schema.Field("deceleration_rate", &ScrollView::m_decelerationRate);
    p_schema.Field("sensitivity", &ScrollView::m_sensitivity);
}

void ScrollView::OnCreate() {
    // The schema fills the field without subscribing, so the bar is passed through the setter to
    // connect its event.
    SetScrollbar(m_scrollbar);
}

void ScrollView::OnDisable() {
    m_dragging = false;
    StopMovement();
}

// The old subscription goes first, so setting the same bar again does not make it call twice.
void ScrollView::SetScrollbar(Handle<Scrollbar> p_scrollbar) {
    if (m_scrollbar) {
        m_scrollbar->onValueChanged.RemoveAll(*this);
    }
    m_scrollbar = p_scrollbar;
    if (m_scrollbar) {
        m_scrollbar->onValueChanged.Add(this, &ScrollView::SetHorizontalPosition);
    }
}

// 1 for an axis that scrolls and 0 for one that does not, to multiply movements by.
Vec2 ScrollView::Axes() const {
    return Vec2(m_horizontal, m_vertical);
}

// The start is the position that puts the content's lower corner on the view's. Content 300 wide
// in a view of 100 has -200 to spare, so it may lie from 200 below the start up to the start.
// Content 60 wide with pivot 0.5 has 40 to spare, and both limits are the start plus 20.
ScrollView::Limits ScrollView::ContentLimits() const {
    const Vec2 view = Footprint::Of(GetObject()).Size;
    const Rect area = m_content->AreaIn(view);
    const Vec2 flushWithStart = m_content->At() - area.Min();
    const Vec2 spare = view - area.Size();
    // Content that is smaller than the view rests where its pivot points.
    const Vec2 highest = flushWithStart + glm::max(spare, Vec2(0.0f)) * m_content->Pivot();
    return {highest + glm::min(spare, Vec2(0.0f)), highest};
}

// Signed, so that subtracting it brings the position back to the nearest limit. It is zero within
// the limits and on axes that do not scroll.
Vec2 ScrollView::Overshoot(Vec2 p_position) const {
    if (m_movement == Movement::Unrestricted) {
        return Vec2(0.0f);
    }
    const Limits limits = ContentLimits();
    return (p_position - glm::clamp(p_position, limits.Min, limits.Max)) * Axes();
}

bool ScrollView::OverflowsVertically() const {
    const Limits limits = ContentLimits();
    return limits.Min.y < limits.Max.y;
}

// Runs from the highest position to the lowest, because content moves left as the view scrolls
// right. With limits of -200 and 0, a position of -50 gives 0.25.
float ScrollView::NormalizedPosition(int p_axis) const {
    const Limits limits = ContentLimits();
    return InverseLerp(limits.Max[p_axis], limits.Min[p_axis], m_content->At()[p_axis]);
}

void ScrollView::SetNormalizedPosition(int p_axis, float p_position) {
    const Limits limits = ContentLimits();
    Vec2 position = m_content->At();
    position[p_axis] = Lerp(limits.Max[p_axis], limits.Min[p_axis], p_position);
    m_content->SetAt(position);
    // Otherwise coasting would carry the content away from the position just set.
    m_velocity[p_axis] = 0.0f;
}

bool ScrollView::Handles(UiEvent p_event) const {
    return p_event == UiEvent::BeginDrag || p_event == UiEvent::Drag || p_event == UiEvent::EndDrag ||
           (p_event == UiEvent::Scroll && m_sensitivity > 0.0f);
}

void ScrollView::OnUiEvent(UiEvent p_event, const Pointer& p_pointer) {
    if (p_event == UiEvent::BeginDrag && IsEnabled()) {
        m_dragging = true;
        m_dragStartPointer = PointerIn(GetObject(), p_pointer);
        // The last position is reset too, so the first velocity sample leaves out movement from
        // before the drag.
        m_dragStartContent = m_lastContent = m_content->At();
        StopMovement();
    } else if (p_event == UiEvent::Drag && m_dragging) {
        DragTo(p_pointer);
    } else if (p_event == UiEvent::EndDrag) {
        m_dragging = false;
    } else if (p_event == UiEvent::Scroll) {
        // A view that scrolls only sideways takes the vertical wheel as well, so a plain mouse
        // wheel moves it.
        const Vec2 notches = m_vertical ? -p_pointer.Wheel : Vec2(p_pointer.Wheel.y - p_pointer.Wheel.x, 0.0f);
        const Vec2 position = m_content->At() + notches * Axes() * m_sensitivity;
        m_content->SetAt(position - Overshoot(position));
    }
}

void ScrollView::DragTo(const Pointer& p_pointer) {
    // Measured from where the drag began instead of adding up deltas, so the rubber resistance
    // does not build up from one event to the next.
    const Vec2 position = m_dragStartContent + (PointerIn(GetObject(), p_pointer) - m_dragStartPointer) * Axes();
    m_content->SetAt(position - Overshoot(position) * (m_movement == Movement::Elastic ? 1.0f - kRubberShare : 1.0f));
}

void ScrollView::Coast(float p_seconds) {
    Vec2 position = m_content->At();
    const Vec2 overshoot = m_movement == Movement::Elastic ? Overshoot(position) : Vec2(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_velocity[axis];
        // Beyond the end, `SmoothDamp` pulls the axis back to the limit and updates its speed.
        // Elsewhere the speed decays by a power of the elapsed time, so the loss in a second does
        // not depend on the step: at a rate of 0.135, 300 units a second fall to about 40.
        if (std::abs(overshoot[axis]) > kRestingGap) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] - overshoot[axis], speed, kSpringBackSeconds, p_seconds);
        } else {
            speed = m_inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(m_decelerationRate, p_seconds) : 0;
            position[axis] += speed * p_seconds;
        }
    }
    m_content->SetAt(m_movement == Movement::Clamped ? position - Overshoot(position) : position);
}

void ScrollView::LateUpdate() {
    if (m_dragging) {
        const Vec2 moved = m_content->At() - std::exchange(m_lastContent, m_content->At());
        // Blends each step's speed into the velocity, so one uneven step before letting go does
        // not decide the whole coast.
        m_velocity = Lerp(m_velocity, moved / kStepSeconds, kVelocityFollowPerSecond * kStepSeconds);
    } else {
        Coast(kStepSeconds);
    }
    if (m_scrollbar) {
        // At least 1, so empty content does not divide by zero.
        const float contentWidth = std::max(m_content->Size().x, 1.0f);
        m_scrollbar->Show(HorizontalPosition(), Footprint::Of(GetObject()).Size.x / contentWidth);
    }
}

}  // namespace engine
