#pragma once

#include <array>
#include <bitset>

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace engine {

enum class UiEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    Submit,
};
inline constexpr std::size_t kUiEventCount = static_cast<std::size_t>(UiEvent::Submit) + 1;

/// The mouse or one finger, in pixels from the screen's bottom-left corner. Events that code sends carry a blank one.
struct Pointer {
    static constexpr int kMouse = -1;

    int Id = kMouse;  ///< A finger's id.
    Vec2 Position{0.0f};
    Vec2 Delta{0.0f};  ///< Since the last step.
    Vec2 PressPosition{0.0f};
    Vec2 Wheel{0.0f};
};

/// A component that takes events. A press, a drag or a turn of the wheel goes to the nearest object, from the
/// graphic under the pointer upwards, that has a listener for it; entering and leaving go to all of them.
class UiListener {
public:
    virtual bool Handles(UiEvent p_event) const = 0;
    virtual void OnUiEvent(UiEvent p_event, const Pointer& p_pointer) = 0;

protected:
    ~UiListener() = default;
};

/// Delivers events, and knows which object is selected. The selected control shows its focus look.
class UiEvents {
public:
    /// To each running listener on the object that handles it.
    static void Send(Object& p_object, UiEvent p_event, const Pointer& p_pointer = {});
    static bool Handles(const Object& p_object, UiEvent p_event);

    static Handle<Object> Selected();
    /// Sends `Deselect` to the old object and `Select` to the new one, if they differ. Empty selects nothing.
    static void Select(Handle<Object> p_object);
};

/// Makes calls when its object gets an event, or when code fires one.
///
///     EventTrigger: {on_click: [hud.OnPauseClick, pause.SetActive: true]}
class EventTrigger : public Component, public UiListener {
public:
    static void Describe(Schema<EventTrigger>& p_schema);

    /// Makes the bound calls and then raises the listeners, even on an inactive object.
    void Fire(UiEvent p_event);
    void Click() { Fire(UiEvent::PointerClick); }
    void Submit() { Fire(UiEvent::Submit); }

    /// For code to listen to: `trigger.On(UiEvent::PointerClick).Add(this, &Dialog::Close)`.
    Event<>& On(UiEvent p_event) { return m_listeners.at(static_cast<std::size_t>(p_event)); }
    const Action& BoundTo(UiEvent p_event) const;
    /// Drops the bound calls and the listeners.
    void Clear(UiEvent p_event);
    void Clear();

    bool Handles(UiEvent p_event) const override;
    /// Ignores everything but a release while a control on the same object is not interactable.
    void OnUiEvent(UiEvent p_event, const Pointer& p_pointer) override;

private:
    std::array<Action, kUiEventCount> m_actions;
    std::bitset<kUiEventCount> m_cleared;  // marked rather than erased: a running call may clear its own trigger
    std::array<Event<>, kUiEventCount> m_listeners;
};

}  // namespace engine
