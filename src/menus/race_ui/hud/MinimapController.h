#pragma once

#include <vector>

#include "menus/race_ui/hud/MinimapView.h"

namespace velmora {

class BakedCurve;
class ICurveEvaluator;

/// Moves one marker for each car along the minimap, with a special one for a rival in the lead.
class MinimapController : public PanelController<MinimapView> {
public:
    struct EvaluatorCarPair {
        engine::Handle<ICurveEvaluator> Evaluator;
        engine::Handle<engine::Object> MinimapCar;
        bool IsPlayer = false;
    };

    /// Gives the car a copy of the marker, unless it has one already.
    void RegisterEvaluator(engine::Handle<ICurveEvaluator> p_evaluator, engine::Handle<engine::Object> p_model,
                           bool p_isPlayer);
    bool ContainsEvaluator(engine::Handle<ICurveEvaluator> p_evaluator) const;
    const std::vector<EvaluatorCarPair>& EvaluatorCarPairs() const { return m_evaluators; }
    engine::Handle<engine::Object> FirstPlaceMinimapCar() const { return m_firstPlaceMinimapCar; }

private:
    std::string_view Path() const override;
    void OnStart() override;
    void Update() override;
    void OnCurveFinishedBaking(const BakedCurve& p_curve);
    void ArrangeMarkers();

    std::vector<EvaluatorCarPair> m_evaluators;
    engine::Handle<engine::Object> m_firstPlaceMinimapCar;
    bool m_initialized = false;
};

}  // namespace velmora
