#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class TrackManager;

/// Holds an object at a depth on the bent road, between two neighbouring bones.
class TrackObjectPositioner : public engine::Component {
public:
    /// Where objects wait that are not on the road.
    static inline const engine::Vec3 kParkingPosition{1000.0f};

    /// Brackets the last two bones.
    void StartNodeIndexes();
    void IncreaseNodeIndexes();
    void DecreaseNodeIndexes();
    /// The centre line at a depth; the parking position for one behind the near end.
    engine::Vec3 GetObjectPosition(float p_depth);
    engine::Vec3 GetObjectRotation(float p_depth);
    float OffsetToPlayer() const { return m_lastOffset; }

protected:
    void OnEnable() override { Setup(); }
    /// Moves to the far end of the road.
    virtual void Setup();
    void LateUpdate() override;
    /// The offset is the curve units that the road has moved.
    virtual void SetRotation(float p_offset);
    virtual void SetPosition(float p_offset, bool p_shouldLerp);
    virtual void UpdateNodePositions();
    /// Moves the bracket to the depth; false when the depth has left the road.
    virtual bool CheckNodeConsistency(float p_depth);
    virtual void ObjectGoneOffscreen() {}

    TrackManager& Track();
    float NextDepth(float p_offset) const { return NextDepth(GetObject().Position().z, p_offset); }
    /// Where an object at this depth goes when the road moves by the offset.
    static float NextDepth(float p_depth, float p_offset);

    int m_node1index = 48;
    int m_node2index = 49;
    engine::Handle<engine::Object> m_node1Transform;
    engine::Handle<engine::Object> m_node2Transform;
    float m_lastOffset = 0.0f;

private:
    float BracketFraction(float p_depth) const;

    engine::Handle<TrackManager> m_track;
};

}  // namespace velmora
