/*
 * Brings a scroll view's content to rest on a target after a drag or on request. A released drag
 * passes from Coasting to Snapping to Resting as Update runs; SnapTo starts at Snapping, and
 * InstantSnapTo places the content at once. These paths share the current and previous index, from
 * which ReportArrival raises the arrival events. Indices refer to the sorted list, so it has to be
 * sorted again after targets are added.
 */
#include "ui/widgets/ScrollRectSnap.h"

#include "engine/canvas/Box.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Schema.h"

namespace velmora {

void ScrollRectSnap::SnapTarget::Describe(engine::Schema<SnapTarget>& p_schema) {
    p_schema.Field("name", &SnapTarget::Name);
    p_schema.Field("position", &SnapTarget::Position).Required();
    p_schema.Field("content", &SnapTarget::Content);
}

void ScrollRectSnap::Describe(engine::Schema<ScrollRectSnap>& p_schema) {
    p_schema.Field("snap_targets", &ScrollRectSnap::m_snapTargets);
    p_schema.Field("force_first_snap", &ScrollRectSnap::m_forceFirstSnap);
    p_schema.Field("snap_towards_direction", &ScrollRectSnap::m_snapTowardsDirection);
    p_schema.Field("velocity_threshold", &ScrollRectSnap::m_velocityThreshold).Positive();
    p_schema.Field("snap_speed", &ScrollRectSnap::m_snapSpeed).Positive();
    p_schema.Method("SnapLeft", &ScrollRectSnap::SnapLeft);
    p_schema.Method("SnapRight", &ScrollRectSnap::SnapRight);
    p_schema.Method("SnapTo", &ScrollRectSnap::SnapTo);
    p_schema.Method("Enable", &ScrollRectSnap::Enable);
}

engine::ScrollView& ScrollRectSnap::Scroll() const {
    return *Get<engine::ScrollView>();
}

engine::Box& ScrollRectSnap::Content() const {
    return *Scroll().Content();
}

// The pointer leads into the vector, and the events hand it on: listeners mustn't keep it past a
// change to the list.
const ScrollRectSnap::SnapTarget* ScrollRectSnap::TargetAt(int p_index) const {
    return p_index >= 0 && p_index < TargetCount() ? &m_snapTargets[static_cast<std::size_t>(p_index)] : nullptr;
}

void ScrollRectSnap::OnCreate() {
    SortSnapTargets();
    if (m_forceFirstSnap) {
        InstantSnapTo(0);
    }
}

void ScrollRectSnap::ClearSnapTargets() {
    m_snapTargets.clear();
    // Coasting on would have ChooseTarget read the front of an empty list.
    m_motion = Motion::Resting;
}

void ScrollRectSnap::SortSnapTargets() {
    // Content moves left to show what lies further right, so the greatest x comes first: 0, -300,
    // -600. ChooseTarget relies on this order.
    std::ranges::stable_sort(m_snapTargets, std::greater(),
                             [](const SnapTarget& p_target) { return p_target.Position.x; });
}

int ScrollRectSnap::GetSnapTargetIndex(std::string_view p_name) const {
    const auto found = std::ranges::find(m_snapTargets, p_name, &SnapTarget::Name);
    if (found == m_snapTargets.end()) {
        engine::LogError("[ScrollRectSnap::GetSnapIndex] Couldn't find index for {}. Returning zero.", p_name);
        return 0;
    }
    return static_cast<int>(found - m_snapTargets.begin());
}

void ScrollRectSnap::Enable(bool p_draggable) {
    // Forgets a drag that BeginDrag blocked, so that its end can't undo an explicit Enable(false).
    m_reenableDrag = false;
    Scroll().SetEnabled(p_draggable);
}

void ScrollRectSnap::InstantSnapTo(int p_index) {
    // A negative index is ignored, while one past the end falls back to the first target.
    if (p_index < 0 || m_snapTargets.empty()) {
        return;
    }
    if (p_index >= TargetCount()) {
        engine::LogWarning("[ScrollRectSnap] Trying to snap to an unavailable location, snapping to first cup.");
        p_index = 0;
    }
    m_previousSnapIndex = std::exchange(m_currentSnapIndex, p_index);
    Content().SetAt(TargetAt(p_index)->Position);
    OnSnapExit.Raise(TargetAt(m_previousSnapIndex));
    ReportArrival();
}

void ScrollRectSnap::SnapTo(int p_index) {
    if (!TargetAt(p_index)) {
        return;
    }
    Scroll().StopMovement();
    m_motion = Motion::Resting;
    OnSnapExit.Raise(TargetAt(m_currentSnapIndex));
    m_previousSnapIndex = std::exchange(m_currentSnapIndex, p_index);
    BeginSnap();
}

bool ScrollRectSnap::SnapBy(int p_offset) {
    // Asked before SnapTo, which moves the current index. On the last target an offset of 1 finds
    // nothing, so the content stays and the answer is false.
    const bool hasTarget = TargetAt(m_currentSnapIndex + p_offset) != nullptr;
    SnapTo(m_currentSnapIndex + p_offset);
    return hasTarget;
}

bool ScrollRectSnap::Handles(engine::UiEvent p_event) const {
    return p_event == engine::UiEvent::BeginDrag || p_event == engine::UiEvent::Drag ||
           p_event == engine::UiEvent::EndDrag;
}

void ScrollRectSnap::OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) {
    if (m_snapTargets.empty()) {
        return;
    }
    if (!Scroll().IsEnabled()) {
        // Only a view that BeginDrag switched off comes back on here; one switched off through
        // Enable stays off.
        if (p_event == engine::UiEvent::EndDrag && m_reenableDrag) {
            Enable(true);
        }
    } else if (p_event == engine::UiEvent::BeginDrag) {
        BeginDrag(p_pointer.Delta.x);
    } else if (p_event == engine::UiEvent::Drag) {
        FollowContent(Scroll().Velocity());
    } else {
        m_motion = Motion::Coasting;
        // Kept from the release, because the view's own velocity can fade or turn round while it
        // coasts.
        m_dragDirection = Scroll().Velocity();
    }
}

void ScrollRectSnap::BeginDrag(float p_deltaX) {
    const bool pullsPastEnd =
        (m_currentSnapIndex == 0 && p_deltaX > 0.0f) || (m_currentSnapIndex == TargetCount() - 1 && p_deltaX < 0.0f);
    if (pullsPastEnd) {
        Scroll().StopMovement();
        Scroll().SetEnabled(false);
        m_reenableDrag = true;
    } else {
        m_motion = Motion::Resting;
        OnSnapExit.Raise(TargetAt(m_currentSnapIndex));
    }
}

// Needs at least one target. With targets at 0, -300 and -600 and the content at -100, the nearest
// is index 0; by direction, moving right also gives 0, but moving left or standing still gives 1.
int ScrollRectSnap::ChooseTarget(engine::Vec2 p_position, engine::Vec2 p_velocity) const {
    if (!m_snapTowardsDirection) {
        const auto distance = [&](const SnapTarget& p_target) { return glm::distance(p_target.Position, p_position); };
        return static_cast<int>(std::ranges::min_element(m_snapTargets, {}, distance) - m_snapTargets.begin());
    }
    for (int left = 0; left + 1 < TargetCount(); ++left) {
        if (TargetAt(left)->Position.x >= p_position.x && p_position.x >= TargetAt(left + 1)->Position.x) {
            return p_velocity.x > 0.0f ? left : left + 1;
        }
    }
    // Past an end, that end is the target: the content springs back, and its velocity then points at the other one.
    return p_position.x > m_snapTargets.front().Position.x ? 0 : TargetCount() - 1;
}

void ScrollRectSnap::FollowContent(engine::Vec2 p_velocity) {
    if (const int index = ChooseTarget(Content().At(), p_velocity); index != m_currentSnapIndex) {
        // No event is raised yet: targets passed on the way show up only in the previous index, so
        // going from 0 through 1 to 2 arrives with 1 as the previous one.
        m_previousSnapIndex = std::exchange(m_currentSnapIndex, index);
    }
}

void ScrollRectSnap::Update() {
    if (m_motion == Motion::Coasting) {
        FollowContent(m_dragDirection);
        if (glm::length(Scroll().Velocity()) <= m_velocityThreshold) {
            BeginSnap();
        }
    }
    // Tested apart from coasting, so that a snap begun just above takes its first step in the same
    // frame.
    if (m_motion == Motion::Snapping) {
        StepSnap();
    }
}

void ScrollRectSnap::BeginSnap() {
    // Read before StopMovement below, so that a snap carries on from the speed the content still
    // has.
    const float startSpeed = std::max(m_snapSpeed, glm::length(Scroll().Velocity()));
    m_motion = Motion::Snapping;
    m_snapFrom = Content().At();
    m_snapTo = TargetAt(m_currentSnapIndex)->Position;
    // Slowing evenly to a stop, it covers the way at half of its starting speed on average.
    m_snapDuration = 2.0f * glm::distance(m_snapFrom, m_snapTo) / startSpeed;
    m_snapTime = engine::kStepSeconds;
    Scroll().StopMovement();
}

void ScrollRectSnap::StepSnap() {
    if (m_snapTime < m_snapDuration) {
        const float timeLeft = 1.0f - m_snapTime / m_snapDuration;
        // Half of the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
        Content().SetAt(engine::Lerp(m_snapFrom, m_snapTo, 1.0f - timeLeft * timeLeft));
        m_snapTime += engine::kStepSeconds;
        return;
    }
    Content().SetAt(m_snapTo);
    // Set before the events, so that a listener may call SnapTo without its new snap being
    // cancelled here.
    m_motion = Motion::Resting;
    ReportArrival();
}

void ScrollRectSnap::ReportArrival() {
    OnSnapTargetChange.Raise(TargetAt(m_previousSnapIndex), TargetAt(m_currentSnapIndex));
    OnSnapEnter.Raise(TargetAt(m_currentSnapIndex));
}

}  // namespace velmora
