/*
 * Carries out the navigation actions that move the player on: to another context or back, to a
 * particular control, to another scene or out of the game. Context and focus changes go through
 * the context passed in, while scene loading and quitting bypass it. Each action answers
 * ConsumeEvent() at the end, so whether the button is used up does not depend on whether anything
 * changed.
 */
#include "ui/navigation/actions/FlowActions.h"

#include "core/flow/LoadingManager.h"
#include "core/sound/Sonvale.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"
#include "ui/navigation/UINavContext.h"

namespace velmora {

void UINavChangeContextAction::Describe(engine::Schema<UINavChangeContextAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("target_context", &UINavChangeContextAction::m_targetContext).Required();
}

bool UINavChangeContextAction::DoExecute(UINavContext& p_context) {
    p_context.RequestContextChange(m_targetContext);
    return ConsumeEvent();
}

bool UINavRevertContextAction::DoExecute(UINavContext& p_context) {
    p_context.RequestRevertContext();
    return ConsumeEvent();
}

void UINavSetActiveControlAction::Describe(engine::Schema<UINavSetActiveControlAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("target_control", &UINavSetActiveControlAction::m_targetControl).Required();
}

bool UINavSetActiveControlAction::DoExecute(UINavContext& p_context) {
    p_context.SetActiveControl(m_targetControl);
    return ConsumeEvent();
}

void UINavListSetActiveControlAction::Describe(engine::Schema<UINavListSetActiveControlAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("target_control_list", &UINavListSetActiveControlAction::m_targetControlList).Required();
}

bool UINavListSetActiveControlAction::DoExecute(UINavContext& p_context) {
    // List order is the priority: if the first control is hidden and the next two are showing, the
    // second gets the focus. Empty entries are passed over.
    const auto showing = std::ranges::find_if(m_targetControlList, [](const auto& p_control) {
        return p_control && p_control->GetObject().IsActiveInHierarchy();
    });
    // With none showing, the focus stays where it is.
    if (showing != m_targetControlList.end()) {
        p_context.SetActiveControl(*showing);
    }
    return ConsumeEvent();
}

void UINavChangeSceneAction::Describe(engine::Schema<UINavChangeSceneAction>& p_schema) {
    p_schema.Base<UINavAction>();
    p_schema.Field("suppress_scene_change", &UINavChangeSceneAction::m_suppressSceneChange);
    p_schema.Field("scene", &UINavChangeSceneAction::m_scene).Required();
}

bool UINavChangeSceneAction::DoExecute(UINavContext& /*p_context*/) {
    // Suppressing skips the log line and the sound along with the load, but the button is still
    // answered as usual.
    if (!m_suppressSceneChange) {
        engine::LogInfo("[UINavChangeSceneAction] Executing change to scene {}", engine::EnumName(m_scene));
        if (m_scene == EProjectScene::MainMenu) {
            Sonvale::Play("sfx_ui_backmenu");
        }
        LoadingManager::LoadScene(m_scene, 0.0f, false);
    }
    return ConsumeEvent();
}

bool UINavQuitApplicationAction::DoExecute(UINavContext& /*p_context*/) {
    engine::Platform::RequestQuit();
    return ConsumeEvent();
}

}  // namespace velmora
