#pragma once

#include <optional>
#include <span>
#include <vector>

#include "menus/race_ui/BaseController.h"

namespace engine {
class Polyline;
}

namespace velmora {

class BakedCurve;
class ICurveEvaluator;

/// The outline of the track, and the parent of the cars' markers. Its local units are the track's own.
class MinimapView : public BaseView {
public:
    static void Describe(engine::Schema<MinimapView>& p_schema);

    /// Every sixth of these ground positions, closed, centred on their mean and turned half round.
    static std::vector<engine::Vec2> MakeOutline(std::span<const engine::Vec2> p_nodes);
    /// What brings an outline to its size on the screen; none for one too small to have a size.
    static std::optional<float> CalculateScale(std::span<const engine::Vec2> p_outline);

    /// False, and nothing is shown, when the spline gives no outline.
    bool SetTrackFromSpline(const engine::Object& p_spline);
    engine::Handle<engine::Object> CreateMarker(const engine::Object& p_model);
    /// The scale that keeps a marker the same size whatever the outline's.
    float MarkerScale() const { return m_markerScale; }
    /// Puts a marker at a fraction of the lap, facing along the track.
    void InterpolatePositionAndRotate(engine::Object& p_marker, float p_ratio) const;
    static void Park(engine::Object& p_marker);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ApplyMirror();

    engine::Handle<engine::Polyline> m_line;
    engine::Handle<engine::Object> m_startLine;
    float m_lineWidth = 4.0f;  // in marker units, as the outline is
    float m_lineOutline = 1.0f;
    std::vector<engine::Vec2> m_points;
    engine::Vec3 m_miniMapScale{1.0f};  // of the parent, unmirrored
    float m_markerScale = 1.0f;
};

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
