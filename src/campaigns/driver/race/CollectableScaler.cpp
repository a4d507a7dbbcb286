/*
 * Looks up the cockpit scale and offset for a pickup type in a list, and stores the view toggle
 * before announcing it, so that listeners already read the new view.
 */
#include "campaigns/driver/race/CollectableScaler.h"

#include "engine/scene/Schema.h"

namespace velmora {

void CollectableScaler::ScaleData::Describe(engine::Schema<ScaleData>& p_schema) {
    p_schema.Field("type", &ScaleData::Type);
    p_schema.Field("scale", &ScaleData::Scale);
    p_schema.Field("offset", &ScaleData::Offset);
}

void CollectableScaler::Describe(engine::Schema<CollectableScaler>& p_schema) {
    p_schema.Field("data", &CollectableScaler::m_data);
}

void CollectableScaler::ToggleFirstPersonScale(bool p_inFirstPerson) {
    m_inFirstPerson = p_inFirstPerson;
    OnSetScale.Raise(p_inFirstPerson);
}

const CollectableScaler::ScaleData* CollectableScaler::GetScalingForType(CollectibleType p_type) const {
    // The first entry wins if a type is listed twice. The pointer leads into m_data, so it holds
    // only while that list stays unchanged.
    const auto found = std::ranges::find(m_data, p_type, &ScaleData::Type);
    return found == m_data.end() ? nullptr : &*found;
}

std::optional<PickupPose> CollectableScaler::PoseInCockpit(CollectibleType p_type) const {
    const ScaleData* data = GetScalingForType(p_type);
    return data ? std::optional<PickupPose>({data->Scale, data->Offset}) : std::nullopt;
}

}  // namespace velmora
