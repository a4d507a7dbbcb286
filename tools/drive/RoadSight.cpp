/*
 * Turns the state of the race into a RoadSight, once a step. RoadWatcher::Look copies the player's
 * own figures, then fills in the road, the rivals and the pickups, with depths measured from the
 * car's last frame position. The same RoadSight is refilled on each call, so the returned
 * reference shows the newest look and not a snapshot. Rates come from differences between looks,
 * which is why the watcher remembers offsets and rivals. Pickups come from a list that
 * PickupSearch renews now and then, as walking all the scenes costs too much for each step.
 */
#include "drive/RoadSight.h"

#include "core/roots/GxApplication.h"
#include "engine/scene/Scene.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/views/ICarTrackView.h"
#include "road/curve/BakedCurve.h"
#include "road/curve/CurvePosition.h"
#include "road/props/PropAutoMover.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/view/TrackManager.h"

namespace velmora::drive {

namespace {

/// How much of a newly judged speed replaces the earlier judgement.
constexpr float kTrustInNewLook = 0.2f;
constexpr int kLooksBetweenPickupSearches = 10 * engine::kStepsPerSecond;
// Divides the curve force, so that a push multiplied by the speed gives the full force at 100
// km/h.
constexpr float kHundredKph = 100.0f * Engine::KPH_TO_UNITS_PER_SECOND;

}  // namespace

const RoadSight::Stretch& RoadSight::At(float p_depth) const {
    // Stretch 2 answers for 12 m. Depths behind the car get the first stretch, and those from 240
    // m on get the last.
    return road[static_cast<std::size_t>(engine::Clamp(static_cast<int>(p_depth / kStretchMeters), 0, kStretches - 1))];
}

const RoadSight& RoadWatcher::Look(PlayerCar& p_car) {
    const GxApplication& race = *GxApplication::Instance();
    m_sight.speed = p_car.CurrentSpeed();
    m_sight.shareOfTopSpeed = p_car.NormalizedSpeed();
    // Must come before the offset is overwritten, as it still needs the previous one. Dividing by
    // one step's length means that Look has to be called once in every step.
    m_sight.offsetRate = (p_car.LateralOffset() - m_sight.offset) / engine::kStepSeconds;
    m_sight.offset = p_car.LateralOffset();
    m_sight.fuel = p_car.FuelTank().FuelLevelNormalized();
    // While a nitro burns no other can be fired, so the remaining ones count as none.
    m_sight.nitros = p_car.IsNitroOn() ? 0 : p_car.PropertyManager().RemainingNitroUses();
    m_sight.isLastLap = p_car.Evaluator()->CurrentLap() >= race.Game()->TotalLaps();
    m_sight.turningStrength = std::max(p_car.GetCurrentTurningStrength(), 1.0f);
    m_sight.steeringLag =
        (race.Configuration()->InputFilterWindowDuration + race.Environment()->WeatherInputFilter()) / 2.0f;

    const float ownDepth = p_car.View()->LastFramePosition().z;
    LookAtRoad(p_car);
    LookAtRivals(ownDepth);
    LookAtPickups(ownDepth);
    return m_sight;
}

void RoadWatcher::LookAtRoad(const PlayerCar& p_car) {
    const GxApplication& race = *GxApplication::Instance();
    const TrackManager& track = *race.Track();
    const BakedCurve& curve = *race.Spline()->LastBakedCurve();
    const float force = race.Configuration()->BaseCurveForce * race.GetRaceDataManager()->Data()->CurveForceFactor *
                        race.Environment()->WeatherCurveFactor() / kHundredKph;
    const float percentPerStretch = track.CalculateSplinePercentageFromTrackZ(RoadSight::kStretchMeters);

    float percent = p_car.Evaluator()->CurrentPercent();
    for (RoadSight::Stretch& stretch : m_sight.road) {
        const float degrees = curve.GetCurvatureAt(percent);
        // Bends within the tolerance push nothing, so they read as straight road.
        const bool isCorner = std::abs(degrees) > race.Configuration()->CurveTolerance;
        stretch.push = isCorner ? -degrees * engine::kDegreesToRadians * force : 0.0f;
        stretch.halfWidth = std::min(track.GetCurbBoundsAtPercentage(percent).y, track.GetCurbBounds().y);
        // The stretches ahead can run past the end of the lap, so each advance goes through
        // FixLoop before it is used as a position.
        percent = CurvePosition::FixLoop(percent + percentPerStretch);
    }
}

void RoadWatcher::LookAtRivals(float p_ownDepth) {
    const auto rivals = GxApplication::Instance()->EnemyCars()->EnemyCars();
    // Slots keep their memory from look to look; added ones start empty.
    m_lastSeen.resize(rivals.size());
    m_sight.rivals.clear();
    for (std::size_t slot = 0; slot < rivals.size(); ++slot) {
        std::optional<RoadSight::Rival>& last = m_lastSeen[slot];
        if (!rivals[slot]->IsInSight()) {
            // A rival that comes back into sight starts afresh. Otherwise the distance covered
            // while unseen would count as one step's movement and give a huge rate.
            last.reset();
            continue;
        }
        RoadSight::Rival now{rivals[slot]->View()->LastFramePosition().z - p_ownDepth, rivals[slot]->LateralOffset(),
                             0.0f, 0.0f};
        if (last) {
            // With an earlier rate of 10 and a fresh difference of 20 this gives 12, which damps
            // jitter. A rival seen for the first time has a rate of zero.
            now.depthRate =
                engine::Lerp(last->depthRate, (now.depth - last->depth) / engine::kStepSeconds, kTrustInNewLook);
            now.offsetRate =
                engine::Lerp(last->offsetRate, (now.offset - last->offset) / engine::kStepSeconds, kTrustInNewLook);
        }
        last = now;
        m_sight.rivals.push_back(now);
    }
}

void RoadWatcher::LookAtPickups(float p_ownDepth) {
    // The counter starts at zero, so the first look searches at once.
    if (--m_looksUntilPickupSearch < 0) {
        m_looksUntilPickupSearch = kLooksBetweenPickupSearches;
        m_pickups = m_pickupSearch.FindAll();
    }
    m_sight.pickups.clear();
    for (const engine::Handle<RaceCollectible>& pickup : m_pickups) {
        // The list can be ten seconds old, so a pickup may have been destroyed, collected or
        // switched off since.
        if (!pickup || pickup->State() != CollectibleState::Available || !pickup->GetObject().IsActiveInHierarchy()) {
            continue;
        }
        const float depth = pickup->GetObject().Position().z - p_ownDepth;
        if (depth > 0.0f && depth < TrackManager::TRACK_LENGTH_IN_METERS) {
            // The offset is read from the PropAutoMover on the same object, so an available pickup
            // must carry one.
            m_sight.pickups.push_back(
                {depth, pickup->Get<PropAutoMover>()->LateralOffset(), pickup->ThisCollectibleType()});
        }
    }
}

std::vector<engine::Handle<RaceCollectible>> PickupSearch::FindAll() {
    std::vector<engine::Handle<RaceCollectible>> found;
    for (const engine::Handle<engine::Scene>& scene : engine::Scenes::All()) {
        FindBelow(scene->Root(), found);
    }
    return found;
}

void PickupSearch::FindBelow(const engine::Object& p_object, std::vector<engine::Handle<RaceCollectible>>& p_found) {
    for (const std::unique_ptr<engine::Component>& component : p_object.Components()) {
        // An object's own components come before its children's, which fixes the order of the
        // result.
        if (RaceCollectible* pickup = AsPickup(*component)) {
            p_found.emplace_back(pickup);
        }
    }
    for (int child = 0; child < p_object.ChildCount(); ++child) {
        FindBelow(p_object.Child(child), p_found);
    }
}

RaceCollectible* PickupSearch::AsPickup(engine::Component& p_component) {
    // Gives the component's actual class, not engine::Component. Should a class have two type_info
    // objects, it is merely asked twice.
    const std::type_info* const type = &typeid(p_component);
    if (type != m_lastClass) {
        const auto [known, isNew] = m_classes.try_emplace(type, false);
        if (isNew) {
            known->second = dynamic_cast<RaceCollectible*>(&p_component) != nullptr;
        }
        m_lastClass = type;
        m_lastClassIsPickup = known->second;
    }
    // Other classes skip the cast here; a pickup still needs it to get its pointer.
    return m_lastClassIsPickup ? dynamic_cast<RaceCollectible*>(&p_component) : nullptr;
}

}  // namespace velmora::drive
