/*
 * Each step turns mouse and touch input into events, with one contact for the mouse and one for
 * each finger that keeps its state from step to step. A contact is moved first, then pressed, then
 * released, because a press and a release both look up what lies under the position that the move
 * stored. Moves keep the hovered chain up to date and start drags. A press picks its press target
 * and its drag target separately, so a button in a list can take the press while the list takes
 * the drag.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// In canvas units, so the distance in pixels grows with the canvas scale: at 2 pixels a unit a
// drag starts beyond 32 pixels.
constexpr float kDragThresholdUnits = 16.0f;

// Climbs from the object itself through its parents until one handles any of the events. The
// result is null if none does, or if it starts from null.
Handle<Object> NearestHandler(Handle<Object> p_object, std::initializer_list<UiEvent> p_events) {
    const auto isHandled = [&](UiEvent p_event) { return UiEvents::Handles(*p_object, p_event); };
    while (p_object && std::ranges::none_of(p_events, isHandled)) {
        p_object = p_object->Parent();
    }
    return p_object;
}

// The clip is tested against the screen point, the area against the point in the graphic's own
// space. A graphic that does not block still stops the pointer if a listener is found through its
// parents.
bool Stops(const ShownGraphic& p_graphic, Vec2 p_point) {
    if (!p_graphic.TakesPointer || !p_graphic.Clip.Contains(p_point)) {
        return false;
    }
    const std::optional<Vec2> local = p_graphic.Place.ToLocal(p_point);
    return local && p_graphic.Place.Area().Contains(*local) &&
           (p_graphic.Source->BlocksPointer() || p_graphic.Source->GetObject().GetInParents<UiListener>());
}

void SendTo(const Handle<Object>& p_object, UiEvent p_event, const Pointer& p_pointer) {
    if (p_object) {
        UiEvents::Send(*p_object, p_event, p_pointer);
    }
}

}  // namespace

// Each later match replaces the earlier one, so the graphic visited last wins and the search
// cannot end at the first match.
Handle<Object> PointerRouter::HitAt(Vec2 p_point) {
    Handle<Object> hit;
    for (const Handle<Canvas>& canvas : Canvas::InOrder()) {
        canvas->Visit(ScreenPixels(), [&](const ShownGraphic& p_graphic) {
            if (Stops(p_graphic, p_point)) {
                hit = p_graphic.Source->GetObject();
            }
        });
    }
    return hit;
}

Handle<Object> PointerRouter::PressTargetOf(Handle<Object> p_object) {
    return NearestHandler(p_object, {UiEvent::PointerDown, UiEvent::PointerUp, UiEvent::PointerClick});
}

void PointerRouter::Route() {
    RouteMouse();
    RouteTouches();
}

// The presses still get their `PointerUp`, and the next `Press` allows clicks again.
void PointerRouter::CancelClicks() {
    m_mouse.MayClick = false;
    for (auto& [id, finger] : m_fingers) {
        finger.MayClick = false;
    }
}

void PointerRouter::RouteMouse() {
    const Vec2 wheel = Input::MouseWheel();
    if (Input::DidMouseMove() || Input::WasMousePressed()) {
        Move(m_mouse, Input::MousePosition());
    }
    if (Input::WasMousePressed()) {
        // A button let go and pressed again within one step was never seen as up, so the old press
        // ends here first. Without one, this does nothing.
        Release(m_mouse);
        Press(m_mouse);
    }
    // Runs after the press, so a press and release within one step still make a whole click.
    if (!Input::IsMouseHeld()) {
        Release(m_mouse);
    }
    if (wheel != Vec2(0.0f)) {
        // A copy, so the wheel's turn does not stay in the contact and show up in later events.
        Pointer pointer = m_mouse.State;
        pointer.Wheel = wheel;
        SendTo(NearestHandler(HitAt(pointer.Position), {UiEvent::Scroll}), UiEvent::Scroll, pointer);
    }
}

void PointerRouter::RouteTouches() {
    for (const Touch& touch : Input::Touches()) {
        Contact& finger = m_fingers[touch.finger];
        finger.State.Id = touch.finger;
        if (touch.phase == TouchPhase::Began) {
            Release(finger);
            Move(finger, touch.position);
            Press(finger);
        } else if (touch.position != finger.State.Position) {
            Move(finger, touch.position);
        }
        if (touch.phase == TouchPhase::Ended) {
            Release(finger);
            // A lifted finger is over nothing, so its whole hovered chain gets `PointerExit`
            // before the contact is erased.
            Hover(finger, nullptr);
            m_fingers.erase(touch.finger);
        }
    }
}

void PointerRouter::Move(Contact& p_contact, Vec2 p_position) {
    Pointer& pointer = p_contact.State;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 10) the
    // delta is (3, 0).
    pointer.Delta = p_position - std::exchange(pointer.Position, p_position);
    Hover(p_contact, HitAt(p_position));
    if (!p_contact.Dragged) {
        return;
    }

    const float threshold = kDragThresholdUnits * Footprint::OfScreen(ScreenPixels()).PixelsPerUnit();
    if (!p_contact.IsDragging && glm::distance(p_position, pointer.PressPosition) > threshold) {
        // Set once for each press, so `BeginDrag` is sent once, and the same move goes on to send
        // the first `Drag`. A press taken away below leaves `Pressed` null, so `Release` has no
        // object to click.
        p_contact.IsDragging = true;
        // A list that starts to scroll takes the press away from the button in it.
        if (p_contact.Pressed != p_contact.Dragged) {
            SendTo(std::exchange(p_contact.Pressed, nullptr), UiEvent::PointerUp, pointer);
        }
        SendTo(p_contact.Dragged, UiEvent::BeginDrag, pointer);
    }
    if (p_contact.IsDragging) {
        SendTo(p_contact.Dragged, UiEvent::Drag, pointer);
    }
}

// The chain holds the hit object and all its parents, and only the differences get events. Moving
// between two buttons of one panel exits the first and enters the second, while the panel hears
// nothing.
void PointerRouter::Hover(Contact& p_contact, Handle<Object> p_hit) {
    std::vector<Handle<Object>> chain;
    for (Handle<Object> object = p_hit; object; object = object->Parent()) {
        chain.push_back(object);
    }
    const std::vector<Handle<Object>> previous = std::exchange(p_contact.Hovered, chain);
    const auto sendToThoseNotIn = [&](const auto& p_objects, const auto& p_others, UiEvent p_event) {
        for (const Handle<Object>& object : p_objects) {
            if (std::ranges::find(p_others, object) == p_others.end()) {
                SendTo(object, p_event, p_contact.State);
            }
        }
    };
    sendToThoseNotIn(previous, chain, UiEvent::PointerExit);
    sendToThoseNotIn(chain, previous, UiEvent::PointerEnter);
}

void PointerRouter::Press(Contact& p_contact) {
    const Handle<Object> hit = HitAt(p_contact.State.Position);
    p_contact.IsDown = true;
    p_contact.MayClick = true;
    p_contact.State.PressPosition = p_contact.State.Position;
    p_contact.Pressed = PressTargetOf(hit);
    p_contact.Dragged = NearestHandler(hit, {UiEvent::BeginDrag, UiEvent::Drag});
    SendTo(p_contact.Pressed, UiEvent::PointerDown, p_contact.State);
}

// The contact's fields are emptied before events go out, and a contact that is not down is
// ignored. The order is `PointerUp`, `PointerClick`, `EndDrag`.
void PointerRouter::Release(Contact& p_contact) {
    if (!std::exchange(p_contact.IsDown, false)) {
        return;
    }
    const Handle<Object> pressed = std::exchange(p_contact.Pressed, nullptr);
    const Handle<Object> dragged = std::exchange(p_contact.Dragged, nullptr);
    // Looked up before `PointerUp` is sent, since a listener may hide or move the object and so
    // lose the click.
    const bool isStillOver = PressTargetOf(HitAt(p_contact.State.Position)) == pressed;
    SendTo(pressed, UiEvent::PointerUp, p_contact.State);
    if (isStillOver && p_contact.MayClick) {
        SendTo(pressed, UiEvent::PointerClick, p_contact.State);
    }
    if (std::exchange(p_contact.IsDragging, false)) {
        SendTo(dragged, UiEvent::EndDrag, p_contact.State);
    }
}

}  // namespace engine
