/*
 * Maps navigation actions to arrow presses on the car selection view. The view decides whether the
 * arrow can react, and the event is consumed either way.
 */
#include "menus/cars/CarSelectionActions.h"

#include "engine/scene/Schema.h"
#include "menus/cars/CarSelectionView.h"

namespace velmora {

void UINavCarSelAction::Describe(engine::Schema<UINavCarSelAction>& p_schema) {
    p_schema.Base<UINavAction>();
    // Required, because the DoExecute overrides use the handle without a check.
    p_schema.Field("car_sel_view", &UINavCarSelAction::m_carSelView).Required();
}

bool UINavCarSelNextAction::DoExecute(UINavContext& /*p_context*/) {
    m_carSelView->TriggerArrowRight();
    return ConsumeEvent();
}

bool UINavCarSelPreviousAction::DoExecute(UINavContext& /*p_context*/) {
    m_carSelView->TriggerArrowLeft();
    return ConsumeEvent();
}

bool UINavCarSelNextSkin::DoExecute(UINavContext& /*p_context*/) {
    m_carSelView->TriggerArrowUp();
    return ConsumeEvent();
}

}  // namespace velmora
