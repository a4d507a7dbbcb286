/*
 * Registers the followed object as required, because the offset is measured from it on creation.
 */
#include "race/effects/FollowPointComponent.h"

#include "engine/scene/Schema.h"

namespace velmora {

void FollowPointComponent::Describe(engine::Schema<FollowPointComponent>& p_schema) {
    p_schema.Field("point_to_attach", &FollowPointComponent::m_pointToAttach).Required();
}

}  // namespace velmora
