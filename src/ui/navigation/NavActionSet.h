#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "ui/screens/InputDelay.h"

namespace velmora {

/// In the order in which buttons that are pressed in one frame are reported.
enum class NavButton { Left, Right, Up, Down, Confirm, Cancel, Option, Extra, Start, LeftBumper, RightBumper };

/// Takes the presses that a `NavActionSet` finds. Implement it on a component.
class INavListener {
public:
    virtual void OnNavButton(NavButton p_button) = 0;

protected:
    virtual ~INavListener() = default;
};

/// Polls the current input source for the navigation buttons. After a press, and after its own creation, it is deaf
/// for a moment, which is also the pace at which a held arrow key repeats.
class NavActionSet {
public:
    NavActionSet();

    /// A direction that is down already, such as the throttle when the pause opens, is not reported until it is
    /// released.
    void AddListener(INavListener& p_listener);
    void RemoveListener(INavListener& p_listener);
    /// Call it once a frame.
    void CheckActions();

private:
    std::vector<engine::Handle<INavListener>> m_listeners;
    std::vector<NavButton> m_heldOver;
    InputDelay m_inputDelay;
};

}  // namespace velmora
