#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace velmora {

class BakedCurve;

/// Draws a road's outline with the line renderer on its object.
class BakedTrackLineRenderer : public engine::Component {
public:
    void SetPoints(std::span<const engine::Vec3> p_points);
    void OnCurveFinishedBaking(const BakedCurve& p_curve);
};

/// Only marks an object in a scene.
class BakedCurveToNodeSetter : public engine::Component {};

}  // namespace velmora
