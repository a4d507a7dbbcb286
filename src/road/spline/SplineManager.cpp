/*
 * Gets a road for the scene, bakes it into a curve and tells listeners about it shortly
 * afterwards. On creation it uses the road it was given, or else has the scene's `SplineMaster`
 * build the race and takes that object. Replacing the road later does not bake it, so
 * `GenerateBake` has to follow `SetSpline` or `SetSceneSpline`.
 */
#include "road/spline/SplineManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/spline/SplineMaster.h"

namespace velmora {

namespace {

constexpr float kAnnouncementDelay = 0.1f;  // seconds

}  // namespace

void SplineManager::Describe(engine::Schema<SplineManager>& p_schema) {
    p_schema.Field("track_to_bake", &SplineManager::m_trackToBake);
    p_schema.Field("spline_parent", &SplineManager::m_splineParent);
}

void SplineManager::OnCreate() {
    // `GenerateBake` uses the baker without a check, so it must exist before the end of this
    // method.
    m_baker = Get<MaxCurveBaker>();
    if (!m_baker) {
        m_baker = engine::Handle<MaxCurveBaker>(GetObject().Add<MaxCurveBaker>());
    }
    if (!m_trackToBake) {
        const engine::Handle<SplineMaster> master = engine::FindInScenes<SplineMaster>();
        if (!master || !master->Build()) {
            // Nothing of the race may run without its data. The loading manager sees it missing, and turns back.
            for (const auto& object : GetObject().GetScene().Root().Children()) {
                object->SetActive(false);
            }
            return;
        }
        m_trackToBake = master->GetObject();
    }
    GenerateBake();
}

void SplineManager::GenerateBake() {
    m_lastBakedCurve = m_baker->Bake(*m_trackToBake);
    Start(AnnounceCurve());
}

engine::Routine SplineManager::AnnounceCurve() {
    co_await engine::Seconds(kAnnouncementDelay);
    // The curve is read after the wait. If a second bake falls within the delay, both
    // announcements carry the newer curve.
    onCurveFinishedBaking.Raise(*m_lastBakedCurve);
}

void SplineManager::SetSceneSpline(engine::Object& p_spline) {
    m_trackToBake = p_spline;
    CheckSplineChildrenDistance();
}

void SplineManager::CheckSplineChildrenDistance() {
    const auto nodes = SortedRoadNodes(*m_trackToBake);
    if (HasClosingDuplicate(nodes)) {
        // A closed road whose last node repeats the first would otherwise keep both.
        engine::DestroyNow(*nodes.back());
    }
}

void SplineManager::SetSpline(const engine::Object& p_template) {
    engine::Object& spline = *engine::Instantiate(p_template, m_splineParent);
    spline.SetLocalPosition(engine::Vec3(0.0f));
    spline.SetLocalRotation({});
    SetSceneSpline(spline);
}

void SplineManager::Clear() {
    if (m_trackToBake) {
        engine::Destroy(*m_trackToBake);
    }
    // The last baked curve is kept, though its road is gone.
    m_trackToBake.Reset();
}

}  // namespace velmora
