#pragma once

#include <memory>
#include <span>

#include "road/props/PropData.h"

namespace velmora {

/// The parent of every prop on the road.
class PropView : public engine::Component {
public:
    static void Describe(engine::Schema<PropView>& p_schema);

    void SpawnProp(const std::shared_ptr<PropData>& p_prop, engine::Vec3 p_position);
    /// Fills the pool with as many copies of each template as a window of this length can hold at once.
    void Reserve(std::span<const std::shared_ptr<PropData>> p_props, float p_viewDistance);
    /// The depth in metres from which props can be hit. Their colliders are on all the way, so it only informs.
    float ZToStartColliding() const { return m_zToStartColliding; }

private:
    float m_zToStartColliding = 250.0f;
};

}  // namespace velmora
