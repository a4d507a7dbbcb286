#pragma once

#include "ui/navigation/UINavAction.h"

namespace velmora {

class CarSelectionView;

/// Base of the focus actions that press an arrow of the car selection.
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

}  // namespace velmora
