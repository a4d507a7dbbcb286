/*
 * Turns the map through its snap widget, one way or the other depending on m_toNext.
 */
#include "ui/navigation/actions/ScreenActions.h"

#include "engine/scene/Schema.h"
#include "ui/navigation/UINavContext.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace velmora {

void UINavMapCupAction::Describe(engine::Schema<UINavMapCupAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("snap", &UINavMapCupAction::m_snap).Required();
}

bool UINavMapCupAction::DoExecute(UINavContext& p_context) {
    // Inputs are suspended only after the snap has agreed to move; a refusal leaves them running.
    if (!(m_toNext ? m_snap->SnapRightCheck() : m_snap->SnapLeftCheck())) {
        return false;
    }
    p_context.SetSuspendInputs(true);
    return ConsumeEvent();
}

}  // namespace velmora
