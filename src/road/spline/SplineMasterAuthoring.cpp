/*
 * Lays out what belongs to a road spline and clears it away again. Settings held by the master
 * become components on the transform found for their position along the spline, and the clearing
 * methods destroy the collected markers and empty the lists. It also derives a flat minimap
 * outline from the spline's nodes, and refreshes the baked curve that the drawing aid and the sign
 * baker read.
 */
#include "engine/scene/Scene.h"
#include "road/curve/BakedCurve.h"
#include "road/props/PropBaker.h"
#include "road/spline/SplineMaster.h"

namespace velmora {

using engine::Object;
using engine::Vec3;

namespace {

constexpr int kNodesPerMinimapPoint = 6;

// Empties the caller's list before the first marker is destroyed, so nothing that runs during
// destruction finds a half-cleared list.
void DestroyAll(auto& p_markers) {
    for (const auto& marker : std::exchange(p_markers, {})) {
        if (marker) {
            engine::DestroyNow(*marker);
        }
    }
}

}  // namespace

void SplineMaster::MenuBuild() {
    if (const auto master = engine::FindInScenes<SplineMaster>()) {
        master->Build();
    }
}

std::vector<Vec3> SplineMaster::MakeMinimapPoints(const Object& p_spline) {
    std::vector<Vec3> points;
    // Starts at the sixth node and takes every sixth from there: 14 children give nodes 5 and 11.
    // Fewer than six give no points.
    for (int index = kNodesPerMinimapPoint - 1; index < p_spline.ChildCount(); index += kNodesPerMinimapPoint) {
        const Vec3 node = p_spline.Child(index).LocalPosition();
        points.emplace_back(-node.x, -node.z, 0.0f);
    }
    if (points.empty()) {
        return points;
    }
    // Closes the outline. The repeated first point therefore counts twice in the mean below.
    points.push_back(points.front());
    Vec3 mean(0.0f);
    for (const Vec3& point : points) {
        mean += point / static_cast<float>(points.size());
    }
    for (Vec3& point : points) {
        point -= mean;
    }
    return points;
}

void SplineMaster::CreateTexturesFromInfo() {
    for (const SplineTextureInfo& segment : m_splineTextureInfos) {
        GetTranformFromSplinePosition(segment.SplinePosition).Add<SplineTexture>().Info = segment;
    }
    GetSplineTextures();
}

void SplineMaster::CreatePropsFromSettings() {
    for (const SplinePropSettings& rule : m_splinePropSettings) {
        GetTranformFromSplinePosition(rule.SplinePosition).Add<SplineProp>().Settings = rule;
    }
    GetSplineProps();
}

void SplineMaster::CreateFinishLineFromPercentage(float p_percent) {
    GetTranformFromSplinePosition(p_percent).Add<SplineFinishLine>();
}

void SplineMaster::ClearAndRemoveTextures() {
    DestroyAll(m_splineTextures);
}

void SplineMaster::ClearAndRemoveProps() {
    DestroyAll(m_splineProps);
}

void SplineMaster::ClearAndRemoveAll() {
    GetTransforms();
    GetSplineTextures();
    GetSplineProps();
    m_transforms.clear();
    ClearAndRemoveTextures();
    ClearAndRemoveTextureInfos();
    ClearAndRemoveProps();
    ClearAndRemovePropSettings();
    m_splineFinishLine.Reset();
}

void SplineMaster::OnGameplayCurveBaked(std::shared_ptr<BakedCurve> p_curve) {
    m_bakedCurve = std::move(p_curve);
    GetTransforms();
}

void SplineMaster::BakeAndDebugCurve() {
    m_hasChangedChildren = true;
    GetSplineLength();
    m_drawingAid.FitTo(*m_bakedCurve);
    SignPropBaker(m_splineSignSettings, *m_bakedCurve).Bake();
}

std::vector<CurveDrawingAid::Line> SplineMaster::DrawingAidLines() const {
    // Testing the curve first keeps a null one from being dereferenced.
    return m_bakedCurve && !m_transforms.empty() ? m_drawingAid.Lines(*m_bakedCurve)
                                                 : std::vector<CurveDrawingAid::Line>();
}

}  // namespace velmora
