/*
 * Switches one marker's object off according to the build, and for the others only ties content
 * keys to fields.
 */
#include "ui/widgets/Markers.h"

#include "engine/scene/Schema.h"
#include "progression/StaticData.h"

namespace velmora {

// Works in one direction: in the matching build the object keeps the active state that content
// gave it.
void EnableOnlyIfBrennix::OnCreate() {
    if (!StaticData::IsBrennixBuild()) {
        GetObject().SetActive(false);
    }
}

void OnlineRemover::Describe(engine::Schema<OnlineRemover>& p_schema) {
    p_schema.Field("action", &OnlineRemover::Action);
}

void TakeScreenshot::Describe(engine::Schema<TakeScreenshot>& p_schema) {
    p_schema.Field("screenshot_count", &TakeScreenshot::ScreenshotCount);
}

void BrennixScenes::Describe(engine::Schema<BrennixScenes>& p_schema) {
    p_schema.Field("scenes", &BrennixScenes::Scenes);
}

void BrennixUINavActionGroupOverride::Describe(engine::Schema<BrennixUINavActionGroupOverride>& p_schema) {
    p_schema.Field("default_nav_actions", &BrennixUINavActionGroupOverride::DefaultNavActions);
}

}  // namespace velmora
