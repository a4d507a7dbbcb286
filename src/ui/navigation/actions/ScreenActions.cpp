#include "ui/navigation/actions/ScreenActions.h"

#include "engine/scene/Schema.h"
#include "menus/cars/CarSelectionView.h"
#include "menus/race_ui/results/RewardsComponent.h"
#include "ui/navigation/UINavContext.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace velmora {

void UINavMapCupAction::Describe(engine::Schema<UINavMapCupAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("snap", &UINavMapCupAction::m_snap).Required();
}

bool UINavMapCupAction::DoExecute(UINavContext& p_context) {
    if (!(m_toNext ? m_snap->SnapRightCheck() : m_snap->SnapLeftCheck())) {
        return false;
    }
    p_context.SetSuspendInputs(true);
    return ConsumeEvent();
}

void UINavCarSelAction::Describe(engine::Schema<UINavCarSelAction>& p_schema) {
    p_schema.Base<UINavAction>();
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

void UINavSkipRewardsAnimAction::Describe(engine::Schema<UINavSkipRewardsAnimAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("rewards", &UINavSkipRewardsAnimAction::m_rewards).Required();
}

bool UINavSkipRewardsAnimAction::DoExecute(UINavContext& /*p_context*/) {
    if (m_rewards->AnimationPlayed()) {
        return false;
    }
    m_rewards->OnPartialSkipAnimation();
    return ConsumeEvent();
}

}  // namespace velmora
