#pragma once

#include <optional>
#include <span>
#include <vector>

#include "menus/race_ui/BaseController.h"

namespace engine {
class Polyline;
}

namespace velmora {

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
    /// The way each segment of the outline faces, which every marker on it takes in every step.
    static std::vector<engine::Quat> Headings(std::span<const engine::Vec2> p_points);

    engine::Handle<engine::Polyline> m_line;
    engine::Handle<engine::Object> m_startLine;
    float m_lineWidth = 4.0f;  // in marker units, as the outline is
    float m_lineOutline = 1.0f;
    std::vector<engine::Vec2> m_points;
    std::vector<engine::Quat> m_headings;  // one for each segment of the outline
    engine::Vec3 m_miniMapScale{1.0f};     // of the parent, unmirrored
    float m_markerScale = 1.0f;
};

}  // namespace velmora
