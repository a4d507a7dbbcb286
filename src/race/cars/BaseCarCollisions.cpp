/*
 * Answers the contacts reported to a car. The start of a contact chooses a side from the two cars'
 * positions, applies the knock and speed change, and records the side in `m_collisionMap`; while
 * the contact lasts, that record selects a sideways push or a further slowdown, and the end erases
 * it. A car alters only its own speed and offset here, so the other car reacts through its own
 * calls. Things that are not a `CarCollidable` are told of the touch but have no effect on the car
 * in these base versions.
 */
#include "race/cars/BaseCar.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "progression/items/CarModel.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/collisions/CarCollidable.h"
#include "race/effects/CarAnimationController.h"
#include "race/views/ICarTrackView.h"

namespace velmora {

namespace {

/// Cars that stay side by side are eased apart by this many metres in each step.
constexpr float kSidePushPerStep = 0.108f;
// Scales the speed difference in a lasting front contact: a difference of 10 counts as 11.5, where
// the first hit counts it as 10.
constexpr float kLastingContactFactor = 1.15f;

void PlayKnock(const ICarTrackView& p_view, ECarAnimation p_animation) {
    // A view may have no animation controller; the knock is then not shown, but the rest of the
    // contact still applies.
    if (p_view.AnimController()) {
        p_view.AnimController()->OverridePlay(p_animation);
    }
}

/// Tells the collider's `Collidable` of the contact, and answers it.
engine::Handle<Collidable> Touch(engine::Collider& p_collider) {
    const engine::Handle<Collidable> collidable = p_collider.Get<Collidable>();
    if (collidable) {
        collidable->Collided();
    }
    return collidable;
}

}  // namespace

void BaseCar::Collided(engine::Collider& p_other) {
    // While another contact is on, `Update` has stopped saving the place, so it is refreshed here.
    // Otherwise the new contact would be judged from where the car was before the earlier one.
    if (m_isColliding) {
        RememberContactFreePlace();
    }
    m_isColliding = true;
    if (const engine::Handle<Collidable> other = Touch(p_other)) {
        TreatCollision(*other);
    }
}

void BaseCar::CollidedStay(engine::Collider& p_other) {
    // Contacts go on being reported in a pause, and their effects are per step rather than per second.
    if (TimeManager::isPaused()) {
        return;
    }
    if (const engine::Handle<Collidable> other = Touch(p_other)) {
        TreatCollisionStay(*other);
    }
}

void BaseCar::CollidedExit(engine::Collider& p_other) {
    m_isColliding = false;
    // An exit also comes from a collider that was just switched off, and a touch would switch a prop's on again.
    if (const engine::Handle<Collidable> other = p_other.IsEnabled() ? Touch(p_other) : p_other.Get<Collidable>()) {
        TreatCollisionExit(*other);
    }
}

void BaseCar::TreatCollision(Collidable& p_other) {
    auto* const car = dynamic_cast<CarCollidable*>(&p_other);
    if (!car) {
        return;
    }
    // With a share of 0.5 and two cars 4 m long, each reach is 2 m, so centres up to 4 m apart in
    // depth can count as side by side. At depths 10 and 15 they are too far apart; the rear
    // comparison is then 9 against 14, and the other car is in front.
    const float lengthShare = ResourceMapper::Instance()->CarModelList()->CarLengthOffsetForBackCollision;
    const float ownReach = lengthShare * m_trackView->Length();
    const float otherReach = lengthShare * car->View()->Length();
    const float ownDepth = m_trackView->LastFramePosition().z;
    const float otherDepth = car->View()->LastFramePosition().z;

    if (car->LateralImpact() && std::abs(otherDepth - ownDepth) <= ownReach + otherReach) {
        // Equal x counts as right, as it does in `TreatCollisionStay`. The sign is the direction
        // of the push, away from the other car.
        const bool isOnTheRight = car->Transform().Position().x >= m_collisionLastWorldPosition.x;
        DoLateralCollision(*car, isOnTheRight ? -1.0f : 1.0f);
        RecordContact(*car, isOnTheRight ? Contact::Right : Contact::Left);
    } else if (ownDepth - ownReach / 2.0f <= otherDepth - otherReach / 2.0f) {
        // The difference is measured before the call, because the debuff overwrites this car's
        // speed.
        DoFrontCollision(*car, std::abs(car->GetCurrentSpeed() - CurrentSpeed()));
        RecordContact(*car, Contact::Front);
    } else {
        DoBackCollision(*car);
        RecordContact(*car, Contact::Back);
    }
}

void BaseCar::TreatCollisionStay(Collidable& p_other) {
    auto* const car = dynamic_cast<CarCollidable*>(&p_other);
    if (!car) {
        return;
    }
    // A contact with no recorded start can only become left or right here, never front or back.
    if (!RecordedContact(*car)) {
        const bool isOnTheLeft = car->Transform().Position().x < m_collisionLastWorldPosition.x;
        RecordContact(*car, isOnTheLeft ? Contact::Left : Contact::Right);
    }
    Contact side = RecordedContact(*car).value();
    // In a bend each car may take the other to be on the same side, and the pair would slide off the road together.
    const bool isSideBySide = side == Contact::Left || side == Contact::Right;
    if (isSideBySide && car->Car().RecordedContact(*m_trackView->ModelCollidable()) == side) {
        // Offsets settle what the two records contradict. If this car is at 1.0 and the other at
        // 0.4, the other is on the left. The new side is again left or right, so `isSideBySide`
        // still holds.
        side = car->Car().LateralOffset() <= LateralOffset() ? Contact::Left : Contact::Right;
        RecordContact(*car, side);
    }
    if (isSideBySide) {
        const float push = side == Contact::Left ? kSidePushPerStep : -kSidePushPerStep;
        // The corner's push from the last step is taken off. From an offset of 2.0, with the other
        // car on the left and a corner push of 0.05, the car goes to 2.058.
        ForceLateralOffset(LateralOffset() + push - GetCurrentCurveLateralForce());
    } else if (side == Contact::Front) {
        // A back contact has no branch here, since its boost is given once, at the start.
        ApplyFrontCollisionDebuff(*car, kLastingContactFactor * std::abs(car->GetCurrentSpeed() - CurrentSpeed()));
    }
}

void BaseCar::TreatCollisionExit(Collidable& p_other) {
    std::erase_if(m_collisionMap, [&](const RecordedContactSide& p_entry) { return p_entry.other.Get() == &p_other; });
}

void BaseCar::DoFrontCollision(CarCollidable& p_other, float p_speedDifference) {
    PlayKnock(*m_trackView, ECarAnimation::CollisionFront);
    ShowSparks(ResourceMapper::Instance()->Particles().FrontalCollisionParticle, p_other);
    // Must be cleared before the debuff: a duration of 0 makes the growth 1, so each new hit
    // starts from the plain loss.
    m_frontalCollisionDuration = 0.0f;
    ApplyFrontCollisionDebuff(p_other, p_speedDifference);
}

void BaseCar::ApplyFrontCollisionDebuff(CarCollidable& p_other, float p_speedDifference) {
    const CarCollidable& own = *m_trackView->ModelCollidable();
    // The loss grows with the length of the contact: a factor of 2 gives 1 at the start and 2
    // after one second.
    const float growth =
        std::pow(GxApplication::Instance()->Configuration()->CollisionDebuffFactor, m_frontalCollisionDuration);
    m_frontalCollisionDuration += engine::Time::Delta();
    // The car first takes the other's speed and then loses more; in the other order the override
    // would wipe out the loss. A loss of 5, a difference factor of 0.5, a difference of 10 and a
    // growth of 2 take off 20 km/h.
    m_engine->OverrideSpeed(p_other.GetCurrentSpeed());
    m_engine->ApplySpeedBostKPH(-(own.SpeedLoss() + own.SpeedDifferenceFactor() * p_speedDifference) * growth);
}

void BaseCar::DoBackCollision(CarCollidable& /*p_other*/) {
    PlayKnock(*m_trackView, ECarAnimation::CollisionBack);
    m_engine->ApplySpeedBostKPH(m_trackView->ModelCollidable()->SpeedBoost());
}

void BaseCar::DoLateralCollision(CarCollidable& p_other, float p_sign) {
    // Of the two cars, only the one on the right makes the sparks.
    if (p_sign >= 0.0f) {
        PlayKnock(*m_trackView, ECarAnimation::CollisionLeft);
        ShowSparks(ResourceMapper::Instance()->Particles().LateralCollisionParticle, p_other);
    } else {
        PlayKnock(*m_trackView, ECarAnimation::CollisionRight);
    }
    const CarCollidable& own = *m_trackView->ModelCollidable();
    // `TreatCollision` passes 1 or -1, so the push towards the centre line that a sign of 0 would
    // give is not used for its contacts.
    ApplyLateralImpact(own.LateralForce(), p_sign);
    m_engine->ApplySpeedBostKPH(-own.LateralSpeedLoss());
}

void BaseCar::ShowSparks(engine::Handle<engine::Object> p_particle, const CarCollidable& p_other) const {
    // The midpoint uses this car's saved place, not its present one: x values of 4 and 2 put the
    // sparks at 3.
    const engine::Vec3 between = (p_other.Transform().Position() + m_collisionLastWorldPosition) * 0.5f;
    ResourceMapper::Instance()->SpawnParticle(p_particle, between);
}

void BaseCar::RememberContactFreePlace() {
    // Both values are saved together so that they describe the same moment.
    m_collisionLastWorldPosition = m_trackView->CarTransform().Position();
    m_collisionLastLateralOffset = LateralOffset();
}

std::optional<BaseCar::Contact> BaseCar::RecordedContact(const Collidable& p_other) const {
    for (const RecordedContactSide& entry : m_collisionMap) {
        if (entry.other.Get() == &p_other) {
            return entry.side;
        }
    }
    return std::nullopt;
}

void BaseCar::RecordContact(Collidable& p_other, Contact p_side) {
    // Erasing first keeps one entry for each other car. The qualified call skips overrides, so
    // re-recording a side does not set off a derived car's reaction to the end of a contact.
    BaseCar::TreatCollisionExit(p_other);
    m_collisionMap.push_back({&p_other, p_side});
}

}  // namespace velmora
