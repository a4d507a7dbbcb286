/*
 * Bakes a chain of scene nodes into a closed curve whose points carry a direction, a signed turn
 * angle and a slope. Bake collects the active nodes, sorts them by name and passes their positions
 * to BakePositions, which derives the values, smooths the turn angles around the loop and repeats
 * the first point at the end. The node order decides everything that follows, since each direction
 * points to the next node.
 */
#include "road/curve/MaxCurveBaker.h"

#include <algorithm>

#include "core/util/ListUtils.h"

namespace velmora {

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

constexpr float kSmoothingSigma = 3.0f;  // nodes
constexpr float kSquareRootOfTwoPi = 2.5066283f;
constexpr float kClosingNodeDistance = 0.01f;  // curve units

// An inactive child is skipped with its whole subtree, even where objects below it are active
// themselves. A parent is listed before its children.
void CollectActive(const Object& p_parent, std::vector<Handle<Object>>& p_found) {
    for (int index = 0; index < p_parent.ChildCount(); ++index) {
        Object& child = p_parent.Child(index);
        if (child.IsActiveSelf()) {
            p_found.emplace_back(child);
            CollectActive(child, p_found);
        }
    }
}

// Names compare as text, so "10" sorts before "9" but after "09". Equal names keep their hierarchy
// order.
void SortByName(std::vector<Handle<Object>>& p_nodes) {
    std::ranges::stable_sort(p_nodes, {}, [](const auto& p_node) -> const std::string& { return p_node->Name(); });
}

/// Gives each point the value that the filter makes of its neighbours' old values.
template <class Filter>
void Smooth(std::span<BakedCurvePoint> p_points, Filter p_filter) {
    const int count = static_cast<int>(p_points.size());
    std::vector<float> smoothed;
    for (int index = 0; index < count; ++index) {
        const auto neighbour = [&](int p_offset) {
            // The remainder of a negative number is negative in C++, hence the added count: with
            // 10 points, index 0 and offset -2 give -2, then 8.
            return p_points[static_cast<std::size_t>(((index + p_offset) % count + count) % count)].CurveValue;
        };
        smoothed.push_back(p_filter(neighbour));
    }
    // Written back only after every value is computed, or later points would read neighbours that
    // are already smoothed.
    for (std::size_t index = 0; index < p_points.size(); ++index) {
        p_points[index].CurveValue = smoothed[index];
    }
}

}  // namespace

std::vector<Handle<Object>> ActiveDescendants(const Object& p_parent) {
    std::vector<Handle<Object>> found;
    CollectActive(p_parent, found);
    return found;
}

// Does not pad the names as Bake does, so numbers in them must already have the same width to sort
// in numeric order.
std::vector<Handle<Object>> SortedRoadNodes(const Object& p_parent) {
    std::vector<Handle<Object>> nodes = ActiveDescendants(p_parent);
    SortByName(nodes);
    return nodes;
}

bool HasClosingDuplicate(std::span<const Handle<Object>> p_nodes) {
    // A single node would otherwise be compared with itself and count as its own duplicate.
    return p_nodes.size() > 1 &&
           glm::distance(p_nodes.front()->Position(), p_nodes.back()->Position()) < kClosingNodeDistance;
}

std::shared_ptr<BakedCurve> MaxCurveBaker::Bake(Object& p_curveParent) {
    std::vector<Handle<Object>> nodes = ActiveDescendants(p_curveParent);
    ListUtils::NormalizeLeadingZeroesInNames(nodes);
    SortByName(nodes);

    std::vector<Vec3> positions;
    for (const Handle<Object>& node : nodes) {
        positions.push_back(node->Position());
    }
    // If baking throws, the assignment is not reached and the previous curve stays in place.
    m_lastBakedCurve = BakePositions(positions, p_curveParent.Where());
    return m_lastBakedCurve;
}

const std::vector<Vec3>& MaxCurveBaker::GetBakedPoints() const {
    static const std::vector<Vec3> kNothingBaked;
    return m_lastBakedCurve ? m_lastBakedCurve->PointPositions() : kNothingBaked;
}

std::shared_ptr<BakedCurve> MaxCurveBaker::BakePositions(std::span<const Vec3> p_positions,
                                                         const engine::Location& p_where) {
    if (std::ssize(p_positions) < kMinimumNodeCount) {
        throw engine::ContentError(p_where, fmt::format("a road needs at least {} nodes, and this one has {}",
                                                        kMinimumNodeCount, p_positions.size()));
    }
    std::vector<BakedCurvePoint> points;
    for (std::size_t index = 0; index < p_positions.size(); ++index) {
        // The index wraps, so the last node points back to the first.
        const Vec3 direction = engine::Normalized(p_positions[(index + 1) % p_positions.size()] - p_positions[index]);
        // Node 0 has no predecessor here, so its raw angle is 0: tracks start on a straight.
        const float angle = points.empty() ? 0.0f : GetCurvature(points.back().TangentDirection, direction);
        points.push_back(
            {static_cast<int>(index), p_positions[index], direction, angle, GetSlope(direction), direction});
    }
    // Smoothing must come before the closing copy is added, or the first node would count twice in
    // the wrapped neighbourhood. The copy then also carries the smoothed angle: 9 nodes give 10
    // points.
    ApplyGaussianFunction(points, kSmoothingSigma);
    points.push_back(points.front());
    return std::make_shared<BakedCurve>(std::move(points));
}

// Ignores height. Turning from +z to +x gives cross 1 and dot 0, so +90 degrees; from +z to -x
// gives -90. Both are 0 when a direction has no horizontal part, and the turn then counts as 0.
float MaxCurveBaker::GetCurvature(Vec3 p_baseTangent, Vec3 p_targetTangent) {
    const float cross = p_baseTangent.z * p_targetTangent.x - p_baseTangent.x * p_targetTangent.z;
    const float dot = p_baseTangent.x * p_targetTangent.x + p_baseTangent.z * p_targetTangent.z;
    if (cross == 0.0f && dot == 0.0f) {
        return 0.0f;
    }
    return engine::Sign(cross) * std::atan2(std::abs(cross), dot) * engine::kRadiansToDegrees;
}

// Positive uphill: a direction of (0, 1, 1) gives 45 degrees.
float MaxCurveBaker::GetSlope(Vec3 p_tangent) {
    return std::atan2(p_tangent.y, std::hypot(p_tangent.x, p_tangent.z)) * engine::kRadiansToDegrees;
}

float MaxCurveBaker::Gaussian(float p_sigma, float p_distance) {
    return std::exp(-p_distance * p_distance / (2.0f * p_sigma * p_sigma)) / (p_sigma * kSquareRootOfTwoPi);
}

// A sigma of 3 reaches 9 nodes to each side, where the weight has dropped to about 1% of the
// centre's. Dividing by the summed weights leaves a constant angle unchanged, although the cut-off
// curve does not add up to 1. Sigma must be above 0.
void MaxCurveBaker::ApplyGaussianFunction(std::span<BakedCurvePoint> p_points, float p_sigma) {
    const int halfWidth = std::max(static_cast<int>(3.0f * p_sigma), 3);
    Smooth(p_points, [&](const auto& p_neighbour) {
        float sum = 0.0f;
        float weights = 0.0f;
        for (int offset = -halfWidth; offset <= halfWidth; ++offset) {
            const float weight = Gaussian(p_sigma, static_cast<float>(offset));
            sum += weight * p_neighbour(offset);
            weights += weight;
        }
        return sum / weights;
    });
}

// Replaces an angle at or above the threshold by the mean of its neighbours, leaving out itself
// and those that bend the other way; straight neighbours count. An angle of 20 with neighbours 12,
// 0, -5 and 30 becomes 42 / 3 = 14. Smaller angles, and those with no fitting neighbour, stay as
// they are.
void MaxCurveBaker::ApplyAveraging(std::span<BakedCurvePoint> p_points, int p_window, float p_angleThreshold) {
    Smooth(p_points, [&](const auto& p_neighbour) {
        const float own = p_neighbour(0);
        float sum = 0.0f;
        int count = 0;
        for (int offset = -p_window; offset <= p_window; ++offset) {
            const float angle = p_neighbour(offset);
            if (offset != 0 && (angle == 0.0f || engine::Sign(angle) == engine::Sign(own))) {
                sum += angle;
                ++count;
            }
        }
        return std::abs(own) < p_angleThreshold || count == 0 ? own : sum / static_cast<float>(count);
    });
}

}  // namespace velmora
