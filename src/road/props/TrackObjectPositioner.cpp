/*
 * Keeps an object on the road's centre line by its depth. Two neighbouring bones bracket the
 * depth, and position and rotation are interpolated between them. A move turns the road's offset
 * into a new depth, shifts the bracket until it fits, and then reads the line there.
 */
#include "road/props/TrackObjectPositioner.h"

#include "core/roots/GxApplication.h"
#include "road/view/TrackManager.h"

namespace velmora {

using engine::Vec3;

TrackManager& TrackObjectPositioner::Track() {
    if (!m_track) {
        m_track = GxApplication::Instance()->Track();
    }
    return *m_track;
}

void TrackObjectPositioner::Setup() {
    StartNodeIndexes();
    if (m_node2Transform) {
        GetObject().SetPosition(m_node2Transform->Position());
    }
}

// With 50 bones the bracket becomes 48 and 49, the far end of the road.
void TrackObjectPositioner::StartNodeIndexes() {
    m_node2index = Track().GetPathNodeCount() - 1;
    m_node1index = m_node2index - 1;
    UpdateNodePositions();
}

void TrackObjectPositioner::IncreaseNodeIndexes() {
    ++m_node1index;
    ++m_node2index;
    UpdateNodePositions();
}

void TrackObjectPositioner::DecreaseNodeIndexes() {
    --m_node1index;
    --m_node2index;
    UpdateNodePositions();
}

void TrackObjectPositioner::UpdateNodePositions() {
    m_node1Transform = Track().GetPathNodeTransform(m_node1index);
    m_node2Transform = Track().GetPathNodeTransform(m_node2index);
}

// The base class leaves m_lastOffset at 0, so a subclass has to set it for the depth to change.
// Even at 0 the call makes x and y follow the bending road.
void TrackObjectPositioner::LateUpdate() {
    if (!IsRoadFrozen()) {
        SetPosition(m_lastOffset, true);
    }
}

float TrackObjectPositioner::NextDepth(float p_depth, float p_offset) {
    return p_depth - p_offset * TrackManager::TRACK_TO_METERS_RATIO;
}

// Just x and y come from the road; z is the depth itself. For a depth of -2 the object ends at
// 1000, 1000, -2. ObjectGoneOffscreen runs during this call, so a position set there is
// overwritten.
void TrackObjectPositioner::SetPosition(float p_offset, bool /*p_shouldLerp*/) {
    const float depth = NextDepth(p_offset);
    GetObject().SetPosition({engine::Vec2(GetObjectPosition(depth)), depth});
}

// Works from the object's present depth, so it has to run before SetPosition: afterwards the
// offset would be counted twice.
void TrackObjectPositioner::SetRotation(float p_offset) {
    GetObject().SetLocalEuler(GetObjectRotation(NextDepth(p_offset)));
}

// Relies on z growing with the bone index. With bones at 0, 10, 20 and 30 and the bracket on 20
// and 30, a depth of 12 steps it down once, to 10 and 20. At either end of the road the bracket
// stays on the last pair.
bool TrackObjectPositioner::CheckNodeConsistency(float p_depth) {
    if (p_depth < 0.0f) {
        ObjectGoneOffscreen();
        return false;
    }
    while (m_node1index > 0 && p_depth < m_node1Transform->Position().z) {
        DecreaseNodeIndexes();
    }
    while (p_depth > m_node2Transform->Position().z && m_node2index < Track().GetPathNodeCount() - 1) {
        IncreaseNodeIndexes();
    }
    return true;
}

float TrackObjectPositioner::BracketFraction(float p_depth) const {
    return engine::InverseLerp(m_node1Transform->Position().z, m_node2Transform->Position().z, p_depth);
}

Vec3 TrackObjectPositioner::GetObjectPosition(float p_depth) {
    if (!CheckNodeConsistency(p_depth)) {
        return kParkingPosition;
    }
    return engine::Lerp(m_node1Transform->Position(), m_node2Transform->Position(), BracketFraction(p_depth));
}

// Does not move the bracket, but uses the one that the last position query left.
Vec3 TrackObjectPositioner::GetObjectRotation(float p_depth) {
    return engine::Slerp(m_node1Transform->LocalEuler(), m_node2Transform->LocalEuler(), BracketFraction(p_depth));
}

}  // namespace velmora
