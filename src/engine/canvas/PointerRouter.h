#pragma once

#include <map>
#include <vector>

#include "engine/canvas/UiEvents.h"

namespace engine {

/// Turns the mouse and the touches into events for the canvases' listeners. A step without pointer activity is free.
class PointerRouter {
public:
    /// The object of the front-most graphic that stops a pointer at this pixel.
    static Handle<Object> HitAt(Vec2 p_point);
    /// The object that takes a press on this one: itself or the nearest above it that listens.
    static Handle<Object> PressTargetOf(Handle<Object> p_object);

    /// Once a step, after the input and before any `Update`.
    void Route();
    /// The presses that are held now will end without a click.
    void CancelClicks();

private:
    struct Contact {
        Pointer State;
        bool IsDown = false;
        bool IsDragging = false;
        bool MayClick = false;
        Handle<Object> Pressed;
        Handle<Object> Dragged;
        std::vector<Handle<Object>> Hovered;
    };

    void RouteMouse();
    void RouteTouches();

    static void Move(Contact& p_contact, Vec2 p_position);
    static void Hover(Contact& p_contact, Handle<Object> p_hit);
    static void Press(Contact& p_contact);
    static void Release(Contact& p_contact);

    Contact m_mouse;
    std::map<int, Contact> m_fingers;
};

}  // namespace engine
