/*
 * Hands the line renderer on the same object a copy of the road's points, given directly or taken
 * from a baked curve.
 */
#include "road/view/BakedTrackLineRenderer.h"

#include "engine/render/Renderable.h"
#include "road/curve/BakedCurve.h"

namespace velmora {

void BakedTrackLineRenderer::SetPoints(std::span<const engine::Vec3> p_points) {
    Get<engine::LineRenderer>()->SetPoints({p_points.begin(), p_points.end()});
}

void BakedTrackLineRenderer::OnCurveFinishedBaking(const BakedCurve& p_curve) {
    SetPoints(p_curve.PointPositions());
}

}  // namespace velmora
