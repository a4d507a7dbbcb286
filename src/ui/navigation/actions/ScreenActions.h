#pragma once

#include "ui/navigation/UINavAction.h"

// The navigation actions that belong to particular screens. Those of the menus' own screens live with them.

namespace velmora {

class ScrollRectSnap;

/// Turns the map by one cup, and uses the button up only if there is one. The context then ignores its buttons until
/// the map activates it again on arrival.
class UINavMapCupAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavMapCupAction>& p_schema);

protected:
    explicit UINavMapCupAction(bool p_toNext) : m_toNext(p_toNext) {}

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<ScrollRectSnap> m_snap;
    bool m_toNext;
};

class UINavMapNextCupAction : public UINavMapCupAction {
public:
    UINavMapNextCupAction() : UINavMapCupAction(true) {}
};

class UINavMapPrevCupAction : public UINavMapCupAction {
public:
    UINavMapPrevCupAction() : UINavMapCupAction(false) {}
};

}  // namespace velmora
