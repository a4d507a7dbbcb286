/*
 * Builds the closed line of road nodes from a list of corners. Each corner is rounded into an arc
 * joined to its neighbours by straights, the lap is cut into evenly spaced nodes, and these are
 * then eased and moved to a fixed distance from the origin. The full reading also raises hills
 * before the easing and checks slopes and clearance at the end; the plan reading leaves out both.
 * Indices wrap throughout, since the last corner and node lead back to the first.
 */
#include "road/tracks/TrackLayout.h"

#include <fmt/core.h>

#include <algorithm>

#include "road/curve/MaxCurveBaker.h"

namespace velmora {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// All in curve units.
constexpr float kShortestLap = 150.0f;
// Also bounds the length of a corner's four values taken together, which stops far-off or infinite
// ones before any geometry is done.
constexpr float kLongestLap = 2000.0f;
constexpr float kTightestRadius = 10.0f;
constexpr float kShortestStartStraight = 20.0f;
constexpr float kLeastClearance = 4.0f;
constexpr float kDistanceFromOrigin = 40.0f;

constexpr float kSteepestSlope = 10.0f;  // degrees
/// Each pass averages every node with its neighbours, which eases the road into and out of its corners.
constexpr int kEasingPasses = 40;

// ReadCorners fills the first four fields, and RoundCorners works out the rest from the
// neighbouring corners.
struct Corner {
    Node source;
    Vec2 at;
    float radius = 0.0f;
    float height = 0.0f;
    float heading = 0.0f;   // radians, of the leg that arrives here
    float turn = 0.0f;      // radians, positive to the right
    float reach = 0.0f;     // from the corner to each end of its arc
    float straight = 0.0f;  // between the previous arc and this one

    float ArcLength() const { return std::abs(turn) * radius; }
};

// Heading 0 points along +z and a quarter turn along +x, so the inverse is atan2(x, z), with its
// arguments in that order.
Vec2 Direction(float p_heading) {
    return {std::sin(p_heading), std::cos(p_heading)};
}

std::vector<Corner> ReadCorners(const Node& p_list) {
    if (p_list.Items().size() < 3) {
        p_list.Fail("the track is open: it takes at least three corners to close a lap");
    }
    std::vector<Corner> corners;
    for (const Node& node : p_list.Items()) {
        const engine::Vec4 values = node.AsVec4();
        // Both tests are negated so that NaN fails them.
        if (!(values.z >= kTightestRadius) || !(glm::length(values) < kLongestLap)) {
            node.Fail(fmt::format("a corner is [x, z, radius, height], with a radius of at least {}", kTightestRadius));
        }
        corners.push_back({node, {values.x, values.y}, values.z, values.w});
    }
    return corners;
}

void RoundCorners(std::vector<Corner>& p_corners) {
    const auto neighbour = [&](std::size_t p_index, std::size_t p_steps) -> Corner& {
        return p_corners[(p_index + p_steps) % p_corners.size()];
    };
    // One step back is taken as size - 1 steps forward, which keeps the unsigned index from going
    // below zero.
    const std::size_t back = p_corners.size() - 1;
    for (std::size_t index = 0; index < p_corners.size(); ++index) {
        Corner& corner = p_corners[index];
        const Vec2 arriving = corner.at - neighbour(index, back).at;
        const Vec2 leaving = neighbour(index, 1).at - corner.at;
        corner.heading = std::atan2(arriving.x, arriving.y);
        // The remainder brings the turn into the half circle on either side: arriving at 170
        // degrees and leaving at -170 is a turn of 20 to the right, not 340 to the left.
        corner.turn = std::remainder(std::atan2(leaving.x, leaving.y) - corner.heading, 2.0f * engine::kPi);
        // A right angle with a radius of 20 starts its arc 20 units before the corner. The tangent
        // grows without bound towards a full reversal, so such a corner is refused below as an
        // overlap.
        corner.reach = corner.radius * std::abs(std::tan(corner.turn / 2.0f));
    }
    for (std::size_t index = 0; index < p_corners.size(); ++index) {
        Corner& corner = p_corners[index];
        const Corner& previous = neighbour(index, back);
        // Needs the reach of both corners, hence the second loop. Corners 100 apart with reaches
        // of 20 and 30 leave a straight of 50.
        corner.straight = glm::distance(previous.at, corner.at) - previous.reach - corner.reach;
        if (!(corner.straight >= 0.0f)) {
            corner.source.Fail("this corner's arc overlaps the previous one: move them apart, or lower a radius");
        }
    }
    if (p_corners.front().straight < kShortestStartStraight) {
        p_corners.front().source.Fail(
            fmt::format("the grid needs a straight of {} units before the first corner", kShortestStartStraight));
    }
}

/// The place on the ground at a distance from the start of the straight that leads to the corner.
Vec2 PlaceAlong(const Corner& p_corner, float p_distance) {
    const Vec2 ahead = Direction(p_corner.heading);
    const Vec2 arcStart = p_corner.at - ahead * p_corner.reach;
    const float intoArc = p_distance - p_corner.straight;
    if (intoArc <= 0.0f) {
        // The distance into the arc is negative or zero here, so this steps back from the arc's
        // start along the straight.
        return arcStart + ahead * intoArc;
    }
    const float angle = intoArc / p_corner.radius;
    // The first vector points to the right of travel, and the sign of the turn flips it for a
    // left-hand corner, so it always points at the arc's centre.
    const Vec2 inward = Vec2(ahead.y, -ahead.x) * engine::Sign(p_corner.turn);
    return arcStart + p_corner.radius * (ahead * std::sin(angle) + inward * (1.0f - std::cos(angle)));
}

/// Heights ease from the middle of one corner to the middle of the next.
float HeightAlong(const Corner& p_previous, const Corner& p_corner, const Corner& p_next, float p_distance) {
    // Negative before the middle of the arc, where the height comes from the previous corner, and
    // positive after it, where it heads for the next. The straight to count is the one that leads
    // into the later corner of the pair.
    const float pastApex = p_distance - p_corner.straight - p_corner.ArcLength() / 2.0f;
    const Corner& other = pastApex < 0.0f ? p_previous : p_next;
    const float between =
        (pastApex < 0.0f ? p_corner : p_next).straight + (p_corner.ArcLength() + other.ArcLength()) / 2.0f;
    // Runs from 0 at this corner's middle to 1 at the other's, and is level at both ends so that
    // the slopes meet without a kink. A quarter of the way gives about 0.15, and halfway 0.5.
    const float eased = 0.5f - 0.5f * std::cos(std::abs(pastApex) / between * engine::kPi);
    return engine::Lerp(p_corner.height, other.height, eased);
}

std::vector<Vec3> CutIntoNodes(const std::vector<Corner>& p_corners, float p_length) {
    // The count is rounded to a whole number and the step below is the length divided by it, so
    // the last node lies one equal step from the first.
    const int count = engine::RoundToInt(p_length / TrackLayout::kNodeSpacing);
    const auto corner = [&](std::size_t p_index) -> const Corner& { return p_corners[p_index % p_corners.size()]; };
    std::vector<Vec3> nodes;
    // Starts one full round up, so that current - 1 is valid for the first corner too.
    std::size_t current = p_corners.size();
    // The lap begins halfway along the straight before the first corner, which leaves half of it
    // on each side of the line.
    float distance = corner(0).straight / 2.0f;
    for (int node = 0; node < count; ++node) {
        while (distance > corner(current).straight + corner(current).ArcLength()) {
            distance -= corner(current).straight + corner(current).ArcLength();
            ++current;
        }
        const Vec2 place = PlaceAlong(corner(current), distance);
        nodes.emplace_back(place.x, HeightAlong(corner(current - 1), corner(current), corner(current + 1), distance),
                           place.y);
        distance += p_length / static_cast<float>(count);
    }
    return nodes;
}

void Ease(std::vector<Vec3>& p_nodes) {
    for (int pass = 0; pass < kEasingPasses; ++pass) {
        // The first node is already changed by the time the last one needs it as a neighbour. The
        // exchange below hands on each old value for the same reason, so a pass averages only
        // values from before it. Weights of a quarter, a half and a quarter turn heights of 0, 4,
        // 0 into 2 in the middle.
        const Vec3 first = p_nodes.front();
        Vec3 previous = p_nodes.back();
        for (std::size_t index = 0; index < p_nodes.size(); ++index) {
            const Vec3 next = index + 1 < p_nodes.size() ? p_nodes[index + 1] : first;
            previous = std::exchange(p_nodes[index], (previous + next) * 0.25f + p_nodes[index] * 0.5f);
        }
    }
}

}  // namespace

// Hills go in before the easing so that they are smoothed with the rest, and the checks come last
// so that they judge the final nodes. The length stays the one measured before easing.
TrackLayout TrackLayout::Read(const Node& p_corners, const Node& p_hills) {
    TrackLayout layout = Cut(p_corners);
    layout.AddHills(p_hills);
    Ease(layout.m_nodes);
    layout.MoveAwayFromOrigin();
    layout.RefuseUnlessDrivable(p_corners);
    return layout;
}

// Heights here lack the hills, and neither slope nor overlap has been checked, so the result suits
// only a length and a view from above.
TrackLayout TrackLayout::ReadPlan(const Node& p_corners) {
    // Hills raise the nodes alone: easing and moving treat each axis apart, so the plan comes out as it does above.
    TrackLayout layout = Cut(p_corners);
    Ease(layout.m_nodes);
    layout.MoveAwayFromOrigin();
    return layout;
}

TrackLayout TrackLayout::Cut(const Node& p_corners) {
    std::vector<Corner> corners = ReadCorners(p_corners);
    RoundCorners(corners);
    TrackLayout layout;
    for (const Corner& corner : corners) {
        layout.m_length += corner.straight + corner.ArcLength();
    }
    if (layout.m_length < kShortestLap || layout.m_length > kLongestLap) {
        p_corners.Fail(fmt::format("the track is too {}: a lap is {} to {} units, and this one is {:.0f}",
                                   layout.m_length < kShortestLap ? "short" : "long", kShortestLap, kLongestLap,
                                   layout.m_length));
    }
    layout.m_nodes = CutIntoNodes(corners, layout.m_length);
    return layout;
}

std::size_t TrackLayout::NodeAt(float p_percent) const {
    const float place = engine::Repeat(p_percent, 1.0f) * static_cast<float>(m_nodes.size());
    // Rounding can reach the node count itself, which the remainder turns into node 0: with 200
    // nodes, 0.999 gives 199.8, then 200, then 0.
    return static_cast<std::size_t>(engine::RoundToInt(place)) % m_nodes.size();
}

void TrackLayout::AddHills(const Node& p_hills) {
    for (const Node& hills : p_hills.Items()) {
        const engine::Vec4 values = hills.AsVec4();
        const float crests = std::round(values.z);
        if (!(0.0f <= values.x && values.x < values.y && values.y <= 100.0f && crests >= 1.0f)) {
            hills.Fail("hills are [from %, to %, crests, height], within one lap");
        }
        for (std::size_t index = 0; index < m_nodes.size(); ++index) {
            const float percent = 100.0f * static_cast<float>(index) / static_cast<float>(m_nodes.size());
            // Squaring the sine makes every half wave a crest that starts and ends level. Two
            // crests from 10 % to 30 % reach full height at 15 % and 25 % and are back to nothing
            // at 20 %. Hills add to the height already there, and a negative height makes dips.
            const float wave = std::sin(engine::InverseLerp(values.x, values.y, percent) * crests * engine::kPi);
            m_nodes[index].y += values.w * wave * wave;
        }
    }
}

void TrackLayout::MoveAwayFromOrigin() {
    // Held as a copy, because the loop moves this node as well. It ends at x = 40 and z = 0, and
    // heights stay as they were.
    const Vec3 west = std::ranges::min(m_nodes, {}, [](const Vec3& p_node) { return p_node.x; });
    for (Vec3& node : m_nodes) {
        node += Vec3(kDistanceFromOrigin - west.x, 0.0f, -west.z);
    }
}

void TrackLayout::RefuseUnlessDrivable(const Node& p_corners) const {
    const std::size_t count = m_nodes.size();
    // Nodes within 12 units along the road are near each other by nature, so the overlap test
    // leaves them out.
    const auto neighbours = static_cast<std::size_t>(3.0f * kLeastClearance / kNodeSpacing);
    const auto percent = [&](std::size_t p_index) { return 100 * p_index / count; };
    for (std::size_t index = 0; index < count; ++index) {
        const float slope = MaxCurveBaker::GetSlope(m_nodes[(index + 1) % count] - m_nodes[index]);
        if (!(std::abs(slope) <= kSteepestSlope)) {
            p_corners.Fail(
                fmt::format("the road is steeper than {} degrees at {} % of the lap", kSteepestSlope, percent(index)));
        }
        // Only later nodes are tried, as each pair needs one test. The second condition leaves out
        // those that are close again across the finish line.
        for (std::size_t other = index + neighbours; other < count && other + neighbours < index + count;) {
            const Vec3 gap = m_nodes[other] - m_nodes[index];
            const float spare = glm::length(Vec2(gap.x, gap.z)) - kLeastClearance;
            if (spare < 0.0f) {
                p_corners.Fail(fmt::format("the road overlaps itself at {} % and {} % of the lap", percent(index),
                                           percent(other)));
            }
            // A spare of 7.6 moves on 8 nodes. This relies on successive nodes lying no more than
            // one unit apart on the ground.
            other += 1 + static_cast<std::size_t>(spare);  // no node within that many steps can be too near
        }
    }
}

}  // namespace velmora
