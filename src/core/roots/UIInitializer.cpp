/*
 * Turns a list of objects on for a few frames, turns them off again and reports to the scene's
 * roots. An initializer first adds itself to the helper's count on whichever of GxMap and
 * GxApplication exists, and takes itself off at the end. The one that brings the count from 1 to 0
 * raises the event.
 */
#include "core/roots/UIInitializer.h"

#include "core/roots/GxApplication.h"
#include "core/roots/GxMap.h"
#include "engine/scene/Schema.h"

namespace velmora {
namespace {

void TellSceneRoots(void (UIInitializationHelper::*p_notice)()) {
    if (const auto map = GxMap::Instance()) {
        std::invoke(p_notice, *map->UIInitHelper());
    }
    if (const auto race = GxApplication::Instance()) {
        std::invoke(p_notice, *race->UIInitHelper());
    }
}

}  // namespace

void UIInitializationHelper::ReportInitializerDone() {
    // With two initializers, the first report takes 2 to 1 silently and the second raises the
    // event.
    if (m_initializerCount-- == 1) {
        OnActivationComplete.Raise();
        OnActivationComplete.Clear();
    }
}

void UIInitializer::Describe(engine::Schema<UIInitializer>& p_schema) {
    p_schema.Field("objects_to_activate", &UIInitializer::m_objectsToActivate);
    p_schema.Field("frames_until_deactivation", &UIInitializer::m_framesUntilDeactivation);
}

engine::Routine UIInitializer::Initialize() {
    SetObjectsActive(true);
    TellSceneRoots(&UIInitializationHelper::IncrementInitializerCount);
    for (int frame = 0; frame < m_framesUntilDeactivation; ++frame) {
        co_await engine::NextFrame{};
    }
    SetObjectsActive(false);
    // One more frame passes after the switch-off before the report, even when
    // m_framesUntilDeactivation is 0.
    co_await engine::NextFrame{};
    TellSceneRoots(&UIInitializationHelper::ReportInitializerDone);
}

void UIInitializer::SetObjectsActive(bool p_active) const {
    for (const engine::Handle<engine::Object>& object : m_objectsToActivate) {
        if (object) {
            object->SetActive(p_active);
        }
    }
}

}  // namespace velmora
