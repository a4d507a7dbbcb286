#pragma once

#include <string>
#include <vector>

#include "engine/canvas/UiEvents.h"

namespace Fenwold::UI::Extension {

/// A name on the UI event bus, and the pointer event that it stands for.
struct PointerEventEntry {
    static void Describe(engine::Schema<PointerEventEntry>& p_schema);

    std::string EventType;
    engine::UiEvent PointerEventType = engine::UiEvent::PointerClick;
    /// For a listener: the animator trigger to set.
    std::string Animation;
};

/// Puts its object's pointer events on the bus, unless every control on the object is out of use.
class PointerEventDispatcher : public engine::Component, public engine::UiListener {
public:
    static void Describe(engine::Schema<PointerEventDispatcher>& p_schema);

    bool Handles(engine::UiEvent p_event) const override;
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

private:
    bool IsInteractable() const;

    std::vector<PointerEventEntry> m_eventList;
};

/// Turns pointer events from the bus into triggers of its object's animator.
class PointerEventListener : public engine::Component {
public:
    static void Describe(engine::Schema<PointerEventListener>& p_schema);

private:
    void OnCreate() override;

    std::vector<PointerEventEntry> m_eventList;
};

/// Keeps its object's animator in the state that fits a dropdown's hovering, pressing and being open.
class DropdownAnimatorTrigger : public engine::Component, public engine::UiListener {
public:
    static void Describe(engine::Schema<DropdownAnimatorTrigger>& p_schema);

    bool Handles(engine::UiEvent p_event) const override;
    void OnUiEvent(engine::UiEvent p_event, const engine::Pointer& p_pointer) override;

private:
    const std::string& WantedTrigger() const;
    engine::Routine StartTrigger(std::string p_trigger);

    // Each names a trigger, and the state that it leads to.
    std::string m_active;
    std::string m_normal;
    std::string m_highlight;
    std::string m_pressed;

    bool m_isOpen = false;
    bool m_isPointerOver = false;
    bool m_isPointerDown = false;
    std::string m_currentTrigger;
};

}  // namespace Fenwold::UI::Extension
