#pragma once

#include <vector>

#include "engine/assets/Node.h"

namespace velmora {

/// The centre line of a track: a polygon with rounded corners, cut into evenly spaced nodes.
class TrackLayout {
public:
    static constexpr float kNodeSpacing = 0.5f;  // curve units, roughly

    /// From a track file's "corners" and "hills". Throws a `ContentError` for a road that could not be raced.
    static TrackLayout Read(const engine::Node& p_corners, const engine::Node& p_hills);
    /// The same seen from above, for the menus' outline: the road is left flat, and of its checks only the lap's
    /// length is made. Throws a `ContentError`.
    static TrackLayout ReadPlan(const engine::Node& p_corners);

    /// Node 0 lies half-way along the straight from the last corner to the first.
    const std::vector<engine::Vec3>& Nodes() const { return m_nodes; }
    /// In curve units.
    float Length() const { return m_length; }
    /// The node at a fraction of the lap, which may lie outside [0, 1).
    std::size_t NodeAt(float p_percent) const;

private:
    static TrackLayout Cut(const engine::Node& p_corners);
    void AddHills(const engine::Node& p_hills);
    void MoveAwayFromOrigin();
    void RefuseUnlessDrivable(const engine::Node& p_corners) const;

    std::vector<engine::Vec3> m_nodes;
    float m_length = 0.0f;
};

}  // namespace velmora
