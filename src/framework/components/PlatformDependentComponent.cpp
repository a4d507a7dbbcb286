/*
 * Checks the platform on creation and again in each LateUpdate, and with the default settings an
 * unsuitable platform only hides the object.
 */
#include "framework/components/PlatformDependentComponent.h"

#include "engine/scene/Schema.h"

namespace Fenwold::BuildSystem {

void PlatformDependentComponent::Describe(engine::Schema<PlatformDependentComponent>& p_schema) {
    p_schema.Field("disable_object_on_runtime", &PlatformDependentComponent::m_disableObjectOnRuntime);
    p_schema.Field("destroy_object_on_runtime", &PlatformDependentComponent::m_destroyObjectOnRuntime);
    p_schema.Field("remove_component_on_runtime", &PlatformDependentComponent::m_removeComponentOnRuntime);
    p_schema.Field("android", &PlatformDependentComponent::m_android);
}

void PlatformDependentComponent::DoCheck() {
    if (AvailableForCurrentPlatform()) {
        return;
    }
    if (m_disableObjectOnRuntime) {
        GetObject().SetActive(false);
    }
    // Destroying the object takes the component with it, so the two removals exclude each other.
    // This stays the last step because no member may be used afterwards.
    if (m_destroyObjectOnRuntime) {
        engine::DestroyNow(GetObject());
    } else if (m_removeComponentOnRuntime) {
        engine::DestroyNow(*this);
    }
}

}  // namespace Fenwold::BuildSystem
