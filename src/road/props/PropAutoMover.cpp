/*
 * Carries a pooled prop through one stay on the road. ReactivateProp gives it a record and
 * SetOffsetX its side and yaw; LateUpdate then grows it in and moves it until it leaves the view,
 * when ReturnToPool drops the record. Holding a record is what marks the prop as in use, so most
 * steps do nothing without one. SetOffsetX therefore has to follow ReactivateProp if it is to
 * place the prop at once.
 */
#include "road/props/PropAutoMover.h"

#include "core/util/PercentageUtils.h"
#include "engine/base/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Schema.h"
#include "road/props/Collidable.h"
#include "road/props/FixedHeading.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"

namespace velmora {

using engine::Random;
using engine::Vec3;

namespace {

// In depths of the view: where a prop has no size, and where it has grown to its full size.
constexpr float kGrowthStart = 1.3f;
constexpr float kGrowthEnd = 0.3f;
constexpr float kFastGrowthEnd = 0.85f;
/// Sideways, a prop closes this share of its gap to the road in a step, for each metre of that gap.
constexpr float kLateralEasing = 0.25f;

float SideSign(PropPosition p_position) {
    switch (p_position) {
        case PropPosition::Both:
            return Random::Shared().Value() < 0.5f ? 1.0f : -1.0f;
        case PropPosition::Left:
            return -1.0f;
        case PropPosition::Right:
            return 1.0f;
        case PropPosition::RandomLane:
            engine::LogWarning("CheckOriginalOffsetSign not implemented for RandomLane. Returning zero.");
            break;
        case PropPosition::Center:
            break;
    }
    return 0.0f;
}

}  // namespace

void PropAutoMover::Describe(engine::Schema<PropAutoMover>& p_schema) {
    p_schema.Field("rotation_treatment", &PropAutoMover::m_rotationTreatment);
    p_schema.Field("fixed_rotation_angle", &PropAutoMover::m_fixedRotationAngle);
    p_schema.Field("mirror_on_side_dependant", &PropAutoMover::m_mirrorOnSideDependant);
    p_schema.Field("eases_sideways", &PropAutoMover::m_easesSideways);
}

void PropAutoMover::OnCreate() {
    m_collider = Get<PropCollidable>();
    m_headings = GetObject().GetAllInChildren<FixedHeading>(engine::Search::IncludeInactive);
}

void PropAutoMover::ReactivateProp(std::shared_ptr<PropData> p_data) {
    // A prop that still carries a record ignores a new one; it has to go through ReturnToPool
    // first.
    if (m_data) {
        return;
    }
    m_data = std::move(p_data);
    m_scale = 0.0f;
    m_needToResetModelPosition = true;
    SetEnabled(true);
    StartNodeIndexes();
    // Raised before the headings are checked, so a child that a listener switches on here is still
    // told to turn.
    OnPropActivate.Raise(true);
    for (const engine::Handle<FixedHeading>& heading : m_headings) {
        if (heading && heading->GetObject().IsActiveInHierarchy()) {
            heading->PropReactivated();
        }
    }
    if (m_collider) {
        m_collider->SetCollider(true);
    }
}

void PropAutoMover::SetOffsetX(PropPosition p_position, float p_offsetX) {
    m_propPosition = p_position;
    // The side sign multiplies the whole sum. Center and RandomLane have a sign of 0, so such a
    // prop sits on the centre line whatever its offset.
    m_originalOffsetX =
        (p_offsetX * TrackManager::OFFSET_PER_LANE + Track().GetPropModuleDistanceFromTrack()) * SideSign(p_position);
    m_originalRotationOffsetY = ChooseYaw();
    ApplyYaw();
    // An offset of 0 places the prop without advancing it. If its record lies outside the visible
    // window, this already sends it back to the pool.
    SetPosition(0.0f, false);
}

float PropAutoMover::ChooseYaw() const {
    const bool isLeft = m_propPosition == PropPosition::Left;
    switch (m_rotationTreatment) {
        case RotationWise::SideDependent:
            // With mirroring on, both sides get 180 degrees, and ApplyScale flips the right-hand
            // prop instead.
            return isLeft || m_mirrorOnSideDependant ? 180.0f : 0.0f;
        case RotationWise::Random:
            return Random::Shared().Value() * 360.0f;
        case RotationWise::FrontBackRandom:
            return isLeft && Random::Shared().Value() > 0.5f ? 180.0f : 0.0f;
        case RotationWise::FixedRotation:
            return m_fixedRotationAngle;
        case RotationWise::Static:
            break;
    }
    return 0.0f;
}

void PropAutoMover::ApplyYaw() {
    const Vec3 angles = GetObject().LocalEuler();
    GetObject().SetLocalEuler({angles.x, m_originalRotationOffsetY, angles.z});
}

void PropAutoMover::SetRotation(float p_offset) {
    TrackObjectPositioner::SetRotation(p_offset);
    // Comes second, so that the yaw chosen in SetOffsetX holds whatever the base class has set.
    ApplyYaw();
}

void PropAutoMover::SetPropScale(Vec3 p_scale) {
    // A scale of practically zero, with a length below 0.00001, counts as not given and becomes 1,
    // since the prop would otherwise stay invisible.
    m_propScale = glm::dot(p_scale, p_scale) < 1e-10f ? Vec3(1.0f) : p_scale;
    ApplyScale();
}

void PropAutoMover::SetCollectedFlag(bool p_collected) {
    // The flag goes to the record, which ReturnToPool lets go, so a pickup has to be marked before
    // it is returned.
    if (m_data) {
        m_data->ShouldSpawn = !p_collected;
    }
}

void PropAutoMover::LateUpdate() {
    if (!m_data) {
        return;
    }
    // Growing changes the scale alone, so one reading of the place serves both.
    const Vec3 place = GetObject().Position();
    // Growth ends at 1 and starts again only when ReactivateProp sets the scale back to 0.
    if (m_scale < 1.0f) {
        GrowIn(place.z);
    }
    m_lastOffset = Track().ThisFrameOffset();
    if (!IsRoadFrozen()) {
        MoveAlong(place, m_lastOffset);
    }
}

void PropAutoMover::GrowIn(float p_depth) {
    const float depth = p_depth * TrackManager::INVERSE_TRACK_LENGTH_IN_METERS;
    // Depth falls as the prop comes closer, so the range runs downwards. At a depth of 0.8 the
    // normal range gives (0.8 - 1.3) / (0.3 - 1.3) = 0.5; the fast one reaches 0.5 already at
    // 1.075.
    m_scale = engine::InverseLerp(kGrowthStart, m_data->FastSpawnScale ? kFastGrowthEnd : kGrowthEnd, depth);
    ApplyScale();
}

void PropAutoMover::ApplyScale() {
    const bool mirrored = m_rotationTreatment == RotationWise::SideDependent && m_mirrorOnSideDependant &&
                          m_propPosition == PropPosition::Right;
    GetObject().SetLocalScale(m_scale * m_propScale * Vec3(mirrored ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void PropAutoMover::SetPosition(float p_offset, bool /*p_shouldLerp*/) {
    if (m_data) {
        MoveAlong(GetObject().Position(), p_offset);
    }
}

void PropAutoMover::MoveAlong(Vec3 p_place, float p_offset) {
    if (!CheckNodeConsistency(NextDepth(p_place.z, p_offset))) {
        // For a negative depth CheckNodeConsistency has already returned the prop, and this second
        // call finds no record and does nothing. The record is gone after it, so the code below
        // must not run.
        ObjectGoneOffscreen();
        return;
    }
    const engine::Vec2 window = Track().VisibleWindow();
    // The depth only decides whether the prop is still in view. Its place is worked out afresh
    // from the record and the current window, so errors along the road do not add up from step to
    // step.
    const float place = PercentageUtils::GetRelativePercentage(m_data->SplinePercentage, window.x, window.y);
    Vec3 target = Track().GetOffsetCalculator()->GetPositionByPercent(place, m_boneHint);
    target.x += m_originalOffsetX;
    // The first placement after an activation jumps straight to the target, as the old x belongs
    // to the parking place or an earlier stay. The exchange stands first in the condition so that
    // the flag is cleared even when easing is off.
    if (!std::exchange(m_needToResetModelPosition, false) && m_easesSideways) {
        // The share grows with the gap: a gap of 2 m closes by half in one step, one of 0.4 m only
        // by a tenth.
        target.x = engine::Lerp(p_place.x, target.x, std::abs(target.x - p_place.x) * kLateralEasing);
    }
    GetObject().SetPosition(target);
}

bool PropAutoMover::CheckNodeConsistency(float p_depth) {
    if (!m_data) {
        return true;
    }
    // A prop reads its place from the offset calculator, not from a bracket of bones, so it keeps none.
    if (p_depth < 0.0f) {
        ObjectGoneOffscreen();
        return false;
    }
    const engine::Vec2 window = Track().VisibleWindow();
    return PercentageUtils::IsInBetween(m_data->SplinePercentage, window.x, window.y);
}

void PropAutoMover::ReturnToPool() {
    if (!m_data) {
        return;
    }
    // Cleared first, so that a call made again from any step below returns at once. Listeners of
    // the final event also find Data() null.
    m_data.reset();
    SetEnabled(false);
    if (m_collider) {
        m_collider->ObjectReturnedToPool();
    }
    GetObject().SetPosition(kParkingPosition);
    engine::ObjectPool::Return(GetObject());
    OnPropActivate.Raise(false);
}

}  // namespace velmora
