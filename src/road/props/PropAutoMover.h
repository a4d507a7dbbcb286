#pragma once

#include <memory>
#include <vector>

#include "road/props/PropData.h"
#include "road/props/TrackObjectPositioner.h"

namespace velmora {

class FixedHeading;
class PropCollidable;

enum class RotationWise { Static, SideDependent, Random, FrontBackRandom, FixedRotation };

/// Carries one pooled prop along the road, from the far end of the view until it has passed the camera.
class PropAutoMover : public TrackObjectPositioner {
public:
    static void Describe(engine::Schema<PropAutoMover>& p_schema);

    /// True on each activation, false on the return to the pool.
    engine::Event<bool> OnPropActivate;

    void ReactivateProp(std::shared_ptr<PropData> p_data);
    /// The offset is in half-lanes beyond the first row of props.
    void SetOffsetX(PropPosition p_position, float p_offsetX);
    void ReturnToPool();
    /// A collected record never spawns again.
    void SetCollectedFlag(bool p_collected);
    engine::Vec3 PropScale() const { return m_propScale; }
    void SetPropScale(engine::Vec3 p_scale);
    /// The record on show, or null.
    const std::shared_ptr<PropData>& Data() const { return m_data; }
    /// Metres from the centre line, once it has settled.
    float LateralOffset() const { return m_originalOffsetX; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetRotation(float p_offset) override;
    void SetPosition(float p_offset, bool p_shouldLerp) override;
    /// From where it stands to where the road's move by the offset takes it, or back to the pool.
    void MoveAlong(engine::Vec3 p_place, float p_offset);
    bool CheckNodeConsistency(float p_depth) override;
    void ObjectGoneOffscreen() override { ReturnToPool(); }

    float ChooseYaw() const;
    void ApplyYaw();
    void GrowIn(float p_depth);
    void ApplyScale();

    RotationWise m_rotationTreatment = RotationWise::Static;
    float m_fixedRotationAngle = 0.0f;
    bool m_mirrorOnSideDependant = false;
    /// Easing hides a jittery road, but lets the prop trail a tight corner by up to a metre.
    bool m_easesSideways = true;

    std::shared_ptr<PropData> m_data;
    engine::Handle<PropCollidable> m_collider;
    /// The parts of the prop, itself included, that turn on each activation. A copied prop keeps its tree, so they
    /// are found once.
    std::vector<engine::Handle<FixedHeading>> m_headings;
    PropPosition m_propPosition = PropPosition::Both;
    float m_originalRotationOffsetY = 0.0f;  // degrees
    float m_originalOffsetX = 0.0f;
    float m_scale = 0.0f;  // how far it has grown in
    engine::Vec3 m_propScale{1.0f};
    bool m_needToResetModelPosition = true;
    std::size_t m_boneHint = 0;  // for the offset calculator's search
};

}  // namespace velmora
