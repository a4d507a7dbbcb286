/*
 * Keeps one minimap marker for each registered car and moves it every step to the car's share of
 * the lap. Registration only makes the markers; they are sized when the curve has finished baking
 * and the view has accepted the track, and until then Update does nothing. Cars should therefore
 * be registered before the bake ends.
 */
#include "menus/race_ui/hud/MinimapController.h"

#include "core/roots/GxApplication.h"
#include "menus/race_ui/UIManager.h"
#include "race/GameManager.h"
#include "race/ResourceMapper.h"
#include "race/cars/BaseCar.h"
#include "road/curve/CurvePosition.h"
#include "road/spline/SplineManager.h"

namespace velmora {

std::string_view MinimapController::Path() const {
    return UIManager::ViewPath::MinimapView;
}

void MinimapController::OnStart() {
    BaseController::OnStart();
    GxApplication::Instance()->Spline()->onCurveFinishedBaking.Add(this, &MinimapController::OnCurveFinishedBaking);
}

bool MinimapController::ContainsEvaluator(engine::Handle<ICurveEvaluator> p_evaluator) const {
    return std::ranges::find(m_evaluators, p_evaluator, &EvaluatorCarPair::Evaluator) != m_evaluators.end();
}

void MinimapController::RegisterEvaluator(engine::Handle<ICurveEvaluator> p_evaluator,
                                          engine::Handle<engine::Object> p_model, bool p_isPlayer) {
    // A null model, a missing view or an evaluator already in the list leaves everything as it
    // was.
    if (p_model && View() && !ContainsEvaluator(p_evaluator)) {
        m_evaluators.push_back({p_evaluator, View()->CreateMarker(*p_model), p_isPlayer});
    }
}

void MinimapController::OnCurveFinishedBaking(const BakedCurve& /*p_curve*/) {
    const GxApplication& root = *GxApplication::Instance();
    // The order matters: the view works out the marker scale while setting the track,
    // ArrangeMarkers needs that scale and the first-place marker, and Update uses both once
    // m_initialized is set.
    if (View() && View()->SetTrackFromSpline(*root.Spline()->SplineObject())) {
        m_firstPlaceMinimapCar = View()->CreateMarker(*root.Resources()->MinimapPrefabs().FirstPlacePrefab);
        ArrangeMarkers();
        m_initialized = true;
    }
}

/// Gives the markers their size, and brings the player's to the front.
void MinimapController::ArrangeMarkers() {
    const engine::Vec3 scale(View()->MarkerScale());
    m_firstPlaceMinimapCar->SetLocalScale(scale);
    for (const EvaluatorCarPair& pair : m_evaluators) {
        pair.MinimapCar->SetLocalScale(scale);
        if (pair.IsPlayer) {
            pair.MinimapCar->SetSiblingIndex(View()->GetObject().ChildCount());
        }
    }
}

void MinimapController::Update() {
    if (!m_initialized) {
        return;
    }
    const auto cars = GxApplication::Instance()->Game()->AllCars();
    const engine::Handle<ICurveEvaluator> leader = cars.empty() ? nullptr : cars.front()->Evaluator();
    // Parked anew in each step and fetched back only for a leading rival, so it stays hidden while
    // the player leads.
    MinimapView::Park(*m_firstPlaceMinimapCar);
    for (const EvaluatorCarPair& pair : m_evaluators) {
        const bool isLeadingRival = pair.Evaluator == leader && !pair.IsPlayer;
        if (isLeadingRival || !pair.Evaluator) {
            MinimapView::Park(*pair.MinimapCar);
        }
        // With no cars the leader is null and equals an evaluator that is gone; this test keeps
        // such a pair from placing the first-place marker.
        if (pair.Evaluator) {
            View()->InterpolatePositionAndRotate(isLeadingRival ? *m_firstPlaceMinimapCar : *pair.MinimapCar,
                                                 pair.Evaluator->GetCurrentPercent());
        }
    }
}

}  // namespace velmora
