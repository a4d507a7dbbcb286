/*
 * Steers one rival across the road through a small state machine. Each update first acts on the
 * state chosen by the update before, then pulls the wanted offset back onto the road, and only
 * then chooses the next state. The states share m_carInFront, which the rival manager's side can
 * set and ShouldOvertake can fill with the player. Speed is handled apart from this:
 * GetSpeedMultiplier is a query that changes nothing here.
 */
#include "race/rivals/EnemyDriver.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/base/Random.h"
#include "progression/tuning/EnemyDriverData.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/views/EnemyCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

// The search for a place in the weave moves in steps of 1/20 of a full weave.
constexpr int kHoverSearchSteps = 20;
constexpr float kPassingSwerveMeters = 3.0f * TrackManager::OFFSET_PER_LANE;
constexpr float kUrgentPassingFactor = 3.0f;
constexpr float kLaneBlockSeconds = 3.0f;
/// A rival starts to move in this far before the road narrows.
constexpr float kRoadLookAheadMeters = 60.0f;

PlayerCar& Player() {
    return *GxApplication::Instance()->Game()->GetPlayerCar();
}

// Both ends are excluded, so a window whose two ends are equal matches nothing.
bool IsInside(float p_value, engine::Vec2 p_window) {
    return p_value > p_window.x && p_value < p_window.y;
}

/// How many metres further down the drawn road the first car is.
float Lead(const BaseCar& p_car, const BaseCar& p_over) {
    return p_car.View()->CarTransform().Position().z - p_over.View()->CarTransform().Position().z;
}

}  // namespace

void EnemyDriver::OnCreate() {
    // A generator of its own: reseeding the shared one would give every rival the same delay at the start.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::WallClock::UtcNow());
    engine::Random random(static_cast<std::uint64_t>((now.time_since_epoch() % std::chrono::seconds(1)).count()));
    // A random phase from the start keeps the rivals from weaving in step.
    m_hoverTimer = random.Value();
    m_hoversRightFirst = random.Range(-1.0f, 1.0f) >= 0.0f;
}

void EnemyDriver::Update() {
    // Out of sight, the hover, nitro and lane block timers stand still along with the state.
    if (!m_controller->IsInSight()) {
        return;
    }
    if (m_controller->PropertyManager().RemainingNitroUses() > 0) {
        UseNitro();
    }
    Act();
    // This has to come after Act, because it limits the offset that Act has just asked for.
    KeepToTheRoad();
    const EDriverState previous = std::exchange(m_driverState, ChooseState());
    // Only the change into hovering resets the weave. Without it the car would head for wherever
    // the old timer points; doing it on every update would keep setting the timer back.
    if (m_driverState == EDriverState::Hovering && previous != EDriverState::Hovering) {
        RecalculateHoverTimer();
    }
}

void EnemyDriver::Act() {
    const EnemyDriverData& data = m_controller->DriverData();
    switch (m_driverState) {
        case EDriverState::Hovering:
            Hover();
            break;
        case EDriverState::Overtaking:
            Pass();
            if (data.DeaccelerateWhenNearPlayer) {
                AvoidPlayerCollision();
            }
            break;
        case EDriverState::BlockingPlayer:
            m_controller->SetDesiredOffset(Player().LateralOffset(), data.FactorWhenBlocking);
            break;
        case EDriverState::BlockingLane:
            BlockLane();
            break;
    }
}

// Overtaking comes first, then the lane blocks still owed, then blocking the player, and hovering
// is what remains. With NumberOfLaneBlocks at 2, counts 0 and 1 give BlockingLane and count 2
// moves on.
EnemyDriver::EDriverState EnemyDriver::ChooseState() {
    const EnemyDriverData& data = m_controller->DriverData();
    // The order matters: ShouldOvertake may put the player into m_carInFront, and the first test
    // has to see the value from before that.
    if (ShouldAvoidCollisionWhenPassing() && ShouldOvertake()) {
        return EDriverState::Overtaking;
    }
    if (m_blockedLaneCounter < data.NumberOfLaneBlocks) {
        return EDriverState::BlockingLane;
    }
    return ShouldBlockPlayer() ? EDriverState::BlockingPlayer : EDriverState::Hovering;
}

bool EnemyDriver::ShouldBlockPlayer() const {
    const EnemyDriverData& data = m_controller->DriverData();
    return data.TryToBlockPlayer && IsInside(m_controller->EnemyView()->DistanceToPlayer(), data.BlockWithinDistance);
}

void EnemyDriver::UseNitro() {
    const EnemyDriverData& data = m_controller->DriverData();
    m_nitroTimer += TimeManager::deltaTime();
    // The timer is not set back after a boost, so the wait applies to the first one only. The lead
    // is positive when the rival is ahead of the player.
    if (m_nitroTimer > data.TimeBeforeFirstNitro && IsInside(Lead(*m_controller, Player()), data.DistanceToNitro)) {
        m_controller->DoNitro();
    }
}

void EnemyDriver::Hover() {
    const EnemyDriverData& data = m_controller->DriverData();
    // With HoverSpeed 0.5 and FactorWhenHovering 0.4 the timer gains 0.2 a second, so a full weave
    // takes 5 seconds.
    m_hoverTimer += TimeManager::deltaTime() * data.HoverSpeed * data.FactorWhenHovering;
    m_controller->SetDesiredOffset(HoverOffsetAt(m_hoverTimer), 1.0f);
}

float EnemyDriver::HoverOffsetAt(float p_timer) const {
    const float percent = m_controller->Evaluator()->CurrentPercent();
    // Taking off the car's width keeps its sides, not just its centre, within the road. On a 10 m
    // road a 2 m car has 8 m of room, and a curve value of 0.75 gives an offset of +2 m.
    const float room =
        GxApplication::Instance()->Track()->GetTrackWidthForPercentage(percent) - m_controller->GetCarWidth();
    return (m_controller->DriverData().HoverCurve.Evaluate(engine::Repeat(p_timer, 1.0f)) - 0.5f) * room;
}

// Walks the weave in steps and stops at the first one where the offset rises past the car's own.
// Walking backwards from the end finds a stretch that falls as time runs forward, so
// m_hoversRightFirst decides which way the car sets off. If no step fits, the timer keeps its
// value.
void EnemyDriver::RecalculateHoverTimer() {
    const float offset = m_controller->LateralOffset();
    // Serves both directions, since the timer repeats and the weave at 1 equals the weave at 0.
    float previous = HoverOffsetAt(0.0f);
    for (int step = 1; step < kHoverSearchSteps; ++step) {
        const float share = static_cast<float>(step) / kHoverSearchSteps;
        const float timer = m_hoversRightFirst ? share : 1.0f - share;
        const float next = HoverOffsetAt(timer);
        if (previous <= offset && offset <= next) {
            m_hoverTimer = timer;
            return;
        }
        previous = next;
    }
}

void EnemyDriver::Pass() {
    const float offset = m_controller->LateralOffset();
    // Cars at least one car width apart across the road can pass each other without a swerve.
    if (!m_carInFront || std::abs(offset - m_carInFront->LateralOffset()) >= m_controller->GetCarWidth()) {
        return;
    }
    // Swerves away from the half of the road that the other car is on. The target is measured from
    // the rival's present offset, so it moves on with each update until the cars no longer
    // overlap.
    const float swerve = m_carInFront->LateralOffset() > 0.0f ? -kPassingSwerveMeters : kPassingSwerveMeters;
    m_controller->SetDesiredOffset(offset + swerve, m_passingFactor);
}

// Nothing off the road stops a rival, and a swerve, a block or a line held through a narrowing would all take it there.
void EnemyDriver::KeepToTheRoad() {
    const TrackManager& track = *GxApplication::Instance()->Track();
    const CurvePosition& position = *m_controller->Evaluator();
    const float here = position.CurrentPercent();
    // 60 m as a share of the lap: on a 3000 m track that is 0.02, so a rival at 0.99 looks past
    // the finish line and needs the wrap.
    const float ahead = CurvePosition::FixLoop(here + kRoadLookAheadMeters / position.DistanceInMeters(1.0f));
    // The tighter of the two places counts. With bounds of 6 m here and 4 m ahead, a 2 m wide car
    // gets an edge of 3 m for its centre.
    const float edge = std::min(track.GetCurbBoundsAtPercentage(here).y, track.GetCurbBoundsAtPercentage(ahead).y) -
                       m_controller->GetCarWidth() / 2.0f;

    // Reusing the last factor lets the clamp change the target without changing how hard the car
    // steers. A car already past the edge gets at least FactorWhenPassing, so it returns even when
    // it was not steering.
    float factor = m_controller->LastSteeringFactor();
    if (std::abs(m_controller->LateralOffset()) > edge) {
        factor = std::max(factor, m_controller->DriverData().FactorWhenPassing);
    }
    if (factor > 0.0f) {
        m_controller->SetDesiredOffset(engine::Clamp(m_controller->DesiredOffset(), -edge, edge), factor);
    }
}

// Slows the rival once per approach. The flag holds until the player leaves the distance window,
// otherwise the speed change would be applied again on every update.
void EnemyDriver::AvoidPlayerCollision() {
    const EnemyDriverData& data = m_controller->DriverData();
    if (!IsInside(m_controller->EnemyView()->DistanceToPlayer(), data.PlayerOffsetToDeaccelerate)) {
        m_isAvoidingCollision = false;
    } else if (!m_isAvoidingCollision && GxApplication::Instance()->EnemyCars()->IsPlayerOnMyLane(*m_controller)) {
        m_isAvoidingCollision = true;
        RecalculateHoverTimer();
        m_controller->ApplySpeedBoost(Player().CurrentSpeedKPH() * data.DeaccelerationFactor, true);
    }
}

void EnemyDriver::BlockLane() {
    const EnemyDriverData& data = m_controller->DriverData();
    m_lastBlockTime += TimeManager::deltaTime();
    // The timer goes on growing while the player is out of range, so a block that is due happens
    // as soon as the lead fits.
    if (m_lastBlockTime > data.TimeBetweenLaneBlocks &&
        IsInside(Lead(*m_controller, Player()), data.DistanceToBlockLane)) {
        m_controller->SetDesiredOffset(Player().LateralOffset(), data.LaneBlockFactor);
        BlockHover(kLaneBlockSeconds);
        ++m_blockedLaneCounter;
        m_lastBlockTime = 0.0f;
    }
}

// Nothing is held in the meantime; only the reset of the weave is put off.
void EnemyDriver::BlockHover(float p_seconds) {
    engine::CallLater(p_seconds, {this, &EnemyDriver::RecalculateHoverTimer});
}

bool EnemyDriver::ShouldAvoidCollisionWhenPassing() const {
    const EnemyDriverData& data = m_controller->DriverData();
    // A slow player is always fair to pass: with a factor of 0.5 and a top speed of 240 km/h, that
    // means below 120 km/h.
    return (m_carInFront && !m_carInFront->IsPlayer()) || data.AvoidCollisionWhenPassing ||
           Player().CurrentSpeedKPH() < data.PlayerMaxSpeedFactorToAlwaysPass * Player().MaxSpeedKPH();
}

bool EnemyDriver::ShouldOvertake() {
    const EnemyDriverData& data = m_controller->DriverData();
    // Set afresh on each call, so that the tripling below cannot build up.
    m_passingFactor = data.FactorWhenPassing;
    if (!m_carInFront) {
        m_carInFront = &Player();
        m_passingFactor *= kUrgentPassingFactor;
    }
    return IsInside(Lead(*m_carInFront, *m_controller), data.DistanceOffsetToTryAndPass);
}

EnemyDriver::ERubberbandState EnemyDriver::TrackBalanceState() const {
    const EnemyDriverData& data = m_controller->DriverData();
    // Counted in laps, so a TrackBalanceDistance of 0.05 is a twentieth of a lap. A gap of exactly
    // that distance is still inactive.
    const float playerLead = Player().CurrentTravelled() - m_controller->CurrentTravelled();
    if (!data.ActivateTrackBalance || std::abs(playerLead) <= data.TrackBalanceDistance) {
        return ERubberbandState::Inactive;
    }
    return playerLead > 0.0f ? ERubberbandState::Forward : ERubberbandState::Backward;
}

// The effects build on each other in this order. In lap 3 with a lap buff of 0.02 the multiplier
// is 1.04; a forward balance of 0.1 makes it 1.144, and a turning factor of 0.9 brings it to about
// 1.03.
float EnemyDriver::GetSpeedMultiplier() const {
    const EnemyDriverData& data = m_controller->DriverData();
    float multiplier = 1.0f;
    if (data.ActivateLapBalance) {
        const int lapsDone = engine::Clamp(m_controller->Evaluator()->CurrentLap() - 1, 0, data.BalancedLapCount);
        multiplier += data.LapBalanceBuffFactor * static_cast<float>(lapsDone);
    }
    if (const ERubberbandState state = TrackBalanceState(); state != ERubberbandState::Inactive) {
        multiplier += multiplier * data.TrackBalanceBuffFactor * (state == ERubberbandState::Forward ? 1.0f : -1.0f);
    }
    if (m_controller->IsTurning()) {
        multiplier *= GxApplication::Instance()->Configuration()->EnemyTurningSpeedFactor;
    }
    return multiplier;
}

}  // namespace velmora
