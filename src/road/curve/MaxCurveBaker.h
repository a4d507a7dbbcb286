#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "road/curve/BakedCurve.h"

namespace velmora {

/// Turns a chain of node objects into a road.
class ICurveBaker {
public:
    virtual ~ICurveBaker() = default;

    virtual std::shared_ptr<BakedCurve> Bake(engine::Object& p_curveParent) = 0;
    virtual const std::vector<engine::Vec3>& GetBakedPoints() const = 0;
};

/// Bakes the active descendants of an object, in the order of their numeric names.
class MaxCurveBaker : public engine::Component, public ICurveBaker {
public:
    /// The smoothing reaches this many nodes to each side.
    static constexpr int kMinimumNodeCount = 9;

    /// Throws a `ContentError` when there are too few nodes.
    std::shared_ptr<BakedCurve> Bake(engine::Object& p_curveParent) override;
    const std::vector<engine::Vec3>& GetBakedPoints() const override;
    const std::shared_ptr<BakedCurve>& LastBakedCurve() const { return m_lastBakedCurve; }

    static std::shared_ptr<BakedCurve> BakePositions(std::span<const engine::Vec3> p_positions,
                                                     const engine::Location& p_where = {});
    /// The signed angle in degrees between two directions, seen from above.
    static float GetCurvature(engine::Vec3 p_baseTangent, engine::Vec3 p_targetTangent);
    static float GetSlope(engine::Vec3 p_tangent);
    static float Gaussian(float p_sigma, float p_distance);
    /// The two smoothings of the turn angles; both wrap around the loop.
    static void ApplyGaussianFunction(std::span<BakedCurvePoint> p_points, float p_sigma);
    static void ApplyAveraging(std::span<BakedCurvePoint> p_points, int p_window, float p_angleThreshold);

private:
    std::shared_ptr<BakedCurve> m_lastBakedCurve;
};

/// The active objects below a parent at any depth, in hierarchy order.
std::vector<engine::Handle<engine::Object>> ActiveDescendants(const engine::Object& p_parent);
/// The same in the order of their names, which is the order of a road's nodes.
std::vector<engine::Handle<engine::Object>> SortedRoadNodes(const engine::Object& p_parent);
/// Whether the last node only repeats the first, to close the loop.
bool HasClosingDuplicate(std::span<const engine::Handle<engine::Object>> p_nodes);

}  // namespace velmora
