/*
 * Turns the nodes of the track's spline into a small closed outline and places markers along it.
 * SetTrackFromSpline collects the nodes, thins them, finds a scale and stores points and headings,
 * which InterpolatePositionAndRotate then reads for the start line and every car. The map's scale
 * and turn sit on its own object, the mirroring on the parent. Until a track has been set, markers
 * stay where they are parked.
 */
#include "menus/race_ui/hud/MinimapView.h"

#include <numeric>

#include "core/roots/GxApplication.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr std::size_t kNodesPerPoint = 6;
constexpr float kMarkerUnits = 4.0f;
constexpr float kLargeTrackExtent = 150.0f;
constexpr float kLargeTrackFactor = 120.0f;
constexpr float kSmallTrackFactor = 90.0f;
constexpr float kAreaExponent = 1.01f;
constexpr float kLatestStartLine = 0.95f;
const Vec3 kHidingPosition{20000.0f, 0.0f, 0.0f};

/// The ground positions of an object and all below it, with the spline's own turn taken out.
void CollectNodes(const engine::Object& p_node, const engine::Quat& p_unturn, std::vector<Vec2>& p_nodes) {
    const Vec3 position = p_unturn * p_node.Position();
    p_nodes.emplace_back(position.x, position.z);
    for (int index = 0; index < p_node.ChildCount(); ++index) {
        CollectNodes(p_node.Child(index), p_unturn, p_nodes);
    }
}

/// The distance between the two points that lie furthest apart along an axis.
float ExtentAlong(std::span<const Vec2> p_points, int p_axis) {
    const auto coordinate = [p_axis](const Vec2& p_point) { return p_point[p_axis]; };
    return glm::distance(std::ranges::min(p_points, {}, coordinate), std::ranges::max(p_points, {}, coordinate));
}

}  // namespace

void MinimapView::Describe(engine::Schema<MinimapView>& p_schema) {
    p_schema.Field("line", &MinimapView::m_line).Required();
    p_schema.Field("start_line", &MinimapView::m_startLine).Required();
    p_schema.Field("line_width", &MinimapView::m_lineWidth);
    p_schema.Field("line_outline", &MinimapView::m_lineOutline);
}

void MinimapView::OnCreate() {
    // Read before ApplyMirror first changes it; later the value could already contain the flip.
    m_miniMapScale = GetObject().Parent()->LocalScale();
}

void MinimapView::OnEnable() {
    BaseView::OnEnable();
    ApplyMirror();
}

void MinimapView::ApplyMirror() {
    // Starts from the stored scale each time, so repeated calls do not flip the map back and
    // forth.
    GetObject().Parent()->SetLocalScale(m_miniMapScale * Vec3(StaticData::MirrorMode() ? -1.0f : 1.0f, 1.0f, 1.0f));
}

std::vector<Vec2> MinimapView::MakeOutline(std::span<const Vec2> p_nodes) {
    std::vector<Vec2> points;
    if (p_nodes.size() < kNodesPerPoint) {
        return points;
    }
    const Vec2 mean = std::accumulate(p_nodes.begin(), p_nodes.end(), Vec2(0.0f)) / static_cast<float>(p_nodes.size());
    // The mean covers all nodes, but only indices 5, 11, 17 and so on become points: 13 nodes give
    // 2 points, and 3 once the first is repeated to close the line. Subtracting the node from the
    // mean centres and turns it in one step.
    for (std::size_t index = kNodesPerPoint - 1; index < p_nodes.size(); index += kNodesPerPoint) {
        points.push_back(mean - p_nodes[index]);
    }
    points.push_back(points.front());
    return points;
}

std::optional<float> MinimapView::CalculateScale(std::span<const Vec2> p_outline) {
    if (p_outline.empty()) {
        return std::nullopt;
    }
    const float width = ExtentAlong(p_outline, 0);
    const float height = ExtentAlong(p_outline, 1);
    // At an area of 1 or less the logarithm below would give a scale of zero or less, by which no
    // marker size could be divided.
    if (width * height <= 1.0f) {
        return std::nullopt;
    }
    const float extent = std::max(width, height);
    const float factor = extent > kLargeTrackExtent ? kLargeTrackFactor : kSmallTrackFactor;
    // The size on the screen grows with the logarithm of the area, so large tracks do not outgrow
    // the map. For 100 by 100: log10(10000^1.01) = 4.04, times 90 / 100 gives about 3.64.
    return std::log10(std::pow(width * height, kAreaExponent)) * factor / extent;
}

bool MinimapView::SetTrackFromSpline(const engine::Object& p_spline) {
    std::vector<Vec2> nodes;
    CollectNodes(p_spline, glm::conjugate(p_spline.Rotation()), nodes);
    std::vector<Vec2> outline = MakeOutline(nodes);
    const std::optional<float> baseScale = CalculateScale(outline);
    // Nothing has been stored yet, so a refused spline leaves the previous track in place.
    if (!baseScale) {
        return false;
    }
    m_points = std::move(outline);
    m_headings = Headings(m_points);

    const GxApplication& root = *GxApplication::Instance();
    const float levelScale = root.Level()->MinimapScale();
    // A level scale of 0 counts as 1, which also keeps the division for the marker scale valid.
    const float scale = *baseScale * (levelScale == 0.0f ? 1.0f : levelScale);
    GetObject().SetLocalScale(Vec3(scale));
    GetObject().SetLocalEuler({0.0f, 0.0f, root.Level()->MinimapRotation()});
    ApplyMirror();

    // Undoes the map's scale for its children: at a scale of 2 a marker gets 2, and 2 * 2 is again
    // 4 units.
    m_markerScale = kMarkerUnits / scale;
    m_line->SetPoints(m_points);
    m_line->SetWidth(m_lineWidth * m_markerScale);
    m_line->SetOutline(m_lineOutline * m_markerScale);
    m_startLine->SetActive(true);
    m_startLine->SetLocalScale(Vec3(m_markerScale));
    // Needs the points and headings stored above.
    InterpolatePositionAndRotate(
        *m_startLine, engine::Clamp(root.GetRaceDataManager()->RaceStartingPosition(), 0.0f, kLatestStartLine));
    return true;
}

engine::Handle<engine::Object> MinimapView::CreateMarker(const engine::Object& p_model) {
    // A child of the map, so it shares the outline's units and turn; it stays hidden until it is
    // given a place.
    const engine::Handle<engine::Object> marker = engine::Instantiate(p_model, GetObject());
    Park(*marker);
    return marker;
}

void MinimapView::Park(engine::Object& p_marker) {
    p_marker.SetLocalPosition(kHidingPosition);
}

void MinimapView::InterpolatePositionAndRotate(engine::Object& p_marker, float p_ratio) const {
    if (m_points.size() < 2) {
        return;
    }
    // Each segment counts for an equal share of the lap, whatever its length. With 5 points, 0.6
    // gives 2.4: segment 2, 0.4 of the way along. A ratio of 1.25 wraps to 0.25.
    const float along = engine::Repeat(p_ratio, 1.0f) * static_cast<float>(m_points.size() - 1);
    // Held to the last segment, so that index + 1 and the heading exist even if the product
    // reaches the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(along), m_points.size() - 2);
    const Vec2 from = m_points[index];
    const Vec2 position = engine::Lerp(from, m_points[index + 1], along - static_cast<float>(index));
    p_marker.SetLocalPosition(Vec3(position, 0.0f));
    p_marker.SetLocalRotation(m_headings[index]);
}

std::vector<engine::Quat> MinimapView::Headings(std::span<const Vec2> p_points) {
    std::vector<engine::Quat> headings;
    // Written as index + 1 < size because size - 1 would wrap round for an empty span. Five points
    // give four headings.
    for (std::size_t index = 0; index + 1 < p_points.size(); ++index) {
        // The whole segment gives the heading, which the way gone along it would not do on the point itself.
        const Vec2 heading = p_points[index + 1] - p_points[index];
        headings.push_back(
            engine::AngleAxis(std::atan2(heading.y, heading.x) * engine::kRadiansToDegrees, engine::kForward));
    }
    return headings;
}

}  // namespace velmora
