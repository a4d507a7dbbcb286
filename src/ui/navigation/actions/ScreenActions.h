#pragma once

#include "ui/navigation/UINavAction.h"

// The navigation actions that belong to particular screens.

namespace velmora {

class CarSelectionView;
class RewardsComponent;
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

/// Base of the actions that press an arrow of the car selection.
class UINavCarSelAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavCarSelAction>& p_schema);

protected:
    engine::Handle<CarSelectionView> m_carSelView;
};

class UINavCarSelNextAction : public UINavCarSelAction {
private:
    bool DoExecute(UINavContext& p_context) override;
};

class UINavCarSelPreviousAction : public UINavCarSelAction {
private:
    bool DoExecute(UINavContext& p_context) override;
};

class UINavCarSelNextSkin : public UINavCarSelAction {
private:
    bool DoExecute(UINavContext& p_context) override;
};

/// Hurries the rewards' count-up on, and lets the button through once that is over.
class UINavSkipRewardsAnimAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavSkipRewardsAnimAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<RewardsComponent> m_rewards;
};

}  // namespace velmora
