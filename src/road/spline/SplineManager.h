#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velmora {

class BakedCurve;
class ICurveBaker;

/// Has the race scene build its race data, bakes the road, and announces it.
class SplineManager : public engine::Component {
public:
    static void Describe(engine::Schema<SplineManager>& p_schema);

    /// Raised once, shortly after the bake, so that listeners have had time to start.
    engine::Event<const BakedCurve&> onCurveFinishedBaking;

    void GenerateBake();
    void SetSceneSpline(engine::Object& p_spline);
    /// Takes a copy of a template as the road.
    void SetSpline(const engine::Object& p_template);
    void Clear();

    /// The parent of the road's nodes.
    engine::Handle<engine::Object> SplineObject() const { return m_trackToBake; }
    engine::Handle<engine::Object> GetSpline() const { return m_trackToBake; }
    const std::shared_ptr<BakedCurve>& LastBakedCurve() const { return m_lastBakedCurve; }

private:
    void OnCreate() override;
    engine::Routine AnnounceCurve();
    /// Destroys a last node that only repeats the first.
    void CheckSplineChildrenDistance();

    engine::Handle<engine::Object> m_trackToBake;
    engine::Handle<engine::Object> m_splineParent;
    engine::Handle<ICurveBaker> m_baker;
    std::shared_ptr<BakedCurve> m_lastBakedCurve;
};

}  // namespace velmora
