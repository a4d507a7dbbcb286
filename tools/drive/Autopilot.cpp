/*
 * Drives the player's car, one step at a time, from what the watcher sees of the road. Every
 * fourth step it plans anew: it foresees the road, rivals and pickups once, imagines the car
 * steering for each of a row of lines across the road, and keeps the cheapest. Each step in
 * between still works out the wheel for the kept line from the car's latest position. The commands
 * pass through a queue that delays them by the driver's reaction time before the hands carry them
 * out.
 */
#include "drive/Autopilot.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"

namespace velmora::drive {

struct Autopilot::Style {
    // How many steps a command waits in the queue; at 0 it is carried out in the step that made
    // it.
    int reactionSteps;
    /// The share of the way to the line that it wants to cover in a second, and how far ahead it judges its drift.
    float urgency;
    float foresightSeconds;
    /// The room, in metres, that it likes to leave to the verge and to other cars.
    float margin;
    // Without this, coins and nitros add nothing to a line's worth, but fuel still does.
    bool collectsEverything;
    /// The field answers an early lead by speeding up, so a nitro is worth most at the end.
    int nitrosKeptForLastLap;
};

namespace {

constexpr int kStepsBetweenPlans = 4;
constexpr float kLineSpacingMeters = 0.5f;

constexpr float kImaginedSeconds = 1.6f;
constexpr float kImaginedStepSeconds = 0.05f;
/// Each imagined step counts this much of the one before: the far future is a guess.
constexpr float kDiscount = 0.955f;
constexpr float kImaginedBrakingSeconds = 0.35f;
constexpr float kBrakingPerSecond = 36.0f;  // metres a second
/// Rivals are expected to go on sideways for this long at most.
constexpr float kRivalSwerveSeconds = 0.9f;
/// The picture passes a little faster than the car drives.
constexpr float kDepthPerMeter = 1.08f;

constexpr float kTyreMeters = 0.8f;  // from the car's middle
constexpr float kCarWidthMeters = 2.0f;
constexpr float kCarLengthMeters = 4.6f;
constexpr float kPickupReachMeters = 1.3f;

constexpr float kOffRoadCost = 1.1f;  // for each imagined step and metre
constexpr float kCrashCost = 4.0f;    // for each imagined step
// Serves twice: as the fixed price of a plan that brakes, and as the cost that the best line must
// exceed before braking is considered at all.
constexpr float kBrakingCost = 7.0f;
constexpr float kLineChangeCost = 0.08f;  // for each metre
constexpr float kCoinWorth = 2.5f;
constexpr float kNitroWorth = 12.0f;
constexpr float kFuelWorth = 30.0f;  // with an empty tank

constexpr float kNitroFromShareOfTopSpeed = 0.85f;
/// A road is straight enough for nitro when no corner on it needs more than this share of full lock.
constexpr float kNitroSteeringShare = 0.45f;
constexpr float kNitroClearMeters = 35.0f;

/// The car that is being raced now, if any.
PlayerCar* RacingCar() {
    const engine::Handle<GxApplication> race = GxApplication::Instance();
    const bool isRacing = race && race->Game()->StartCountdown() && !race->Game()->HasGameFinished();
    // A pause gives null as well, so that the controls are let go while it lasts.
    return isRacing && !TimeManager::isPaused() ? race->Game()->GetPlayerCar() : nullptr;
}

}  // namespace

const Autopilot::Style& Autopilot::StyleOf(Skill p_skill) {
    // The values follow the order of the fields. Both styles are static, so the reference returned
    // stays valid for as long as the program runs.
    static constexpr Style kAce{0, 6.0f, 0.18f, 0.42f, true, 3};
    static constexpr Style kCasual{engine::kStepsPerSecond / 4, 1.7f, 0.35f, 0.7f, false, 0};
    return p_skill == Skill::Ace ? kAce : kCasual;
}

Autopilot::Autopilot(Skill p_skill) : m_style(StyleOf(p_skill)) {}

Autopilot::~Autopilot() {
    m_hands.LetGo();
}

void Autopilot::Step() {
    PlayerCar* const car = RacingCar();
    if (!car) {
        m_hands.LetGo();
        return;
    }
    // Another car starts afresh: the plan holds the line it is on, the queue is filled with one
    // empty command for each step of reaction, and the count at zero makes a new plan in this very
    // step.
    if (m_car.Get() != car) {
        m_car = car;
        m_watcher = {};
        m_plan = {car->LateralOffset()};
        m_commandsOnTheirWay.assign(static_cast<std::size_t>(m_style.reactionSteps), {});
        m_steps = 0;
    }
    const RoadSight& sight = m_watcher.Look(*car);
    if (m_steps++ % kStepsBetweenPlans == 0) {
        ChoosePlan(sight);
    }
    const float wheel = WheelFor(sight, m_plan.line, PushOnTheWheel(sight, 0.0f), sight.offset, sight.offsetRate);
    // Pushed before the front is taken, since with no reaction time the queue is empty until then.
    // With a reaction of 15 steps it holds 16 commands here, and the front one was made 15 steps
    // ago.
    m_commandsOnTheirWay.push_back({sight.speed > 0.0f ? wheel : 0.0f, m_plan.brakes, WantsNitro(sight)});
    m_hands.Work(m_commandsOnTheirWay.front());
    m_commandsOnTheirWay.erase(m_commandsOnTheirWay.begin());
}

void Autopilot::ChoosePlan(const RoadSight& p_sight) {
    Plan best = m_plan;
    float bestCost = std::numeric_limits<float>::infinity();
    const auto consider = [&](const Plan& p_plan) {
        const float cost = Imagine(p_sight, p_plan, p_plan.brakes ? m_braking : m_cruising) +
                           kLineChangeCost * std::abs(p_plan.line - m_plan.line);
        if (cost < bestCost) {
            best = p_plan;
            bestCost = cost;
        }
    };
    // With a half width of 4 metres this gives (4 - 0.8) / 0.5 = 6.4, cut to 6: thirteen lines,
    // from 3 metres on one side to 3 on the other.
    const int linesEachSide = static_cast<int>((p_sight.At(0.0f).halfWidth - kTyreMeters) / kLineSpacingMeters);
    // What lies ahead is the same for every line at one speed, so it is foreseen once and must be
    // ready before the first line is considered.
    Foresee(p_sight, false, m_cruising);
    for (int line = -linesEachSide; line <= linesEachSide; ++line) {
        consider({static_cast<float>(line) * kLineSpacingMeters, false});
    }
    // Braking is tried on the best line alone, and replaces it only if the cost is lower even with
    // the price of braking added.
    if (bestCost > kBrakingCost && p_sight.shareOfTopSpeed > 0.5f) {
        Foresee(p_sight, true, m_braking);
        consider({best.line, true});
    }
    // Set last, because the cost of changing line is measured from the old plan.
    m_plan = best;
}

// Fills the foresight with one moment for each imagined step. The rivals and pickups of all
// moments lie in two flat lists, and each moment keeps where its share ends: with rival ends of 2,
// 2 and 5, the third moment owns entries 2 to 4.
void Autopilot::Foresee(const RoadSight& p_sight, bool p_brakes, Foresight& p_foresight) const {
    p_foresight.moments.clear();
    p_foresight.rivalOffsets.clear();
    p_foresight.pickups.clear();
    float speed = p_sight.speed;
    float depth = 0.0f;
    float weight = 1.0f;
    for (float time = kImaginedStepSeconds; time < kImaginedSeconds;
         time += kImaginedStepSeconds, weight *= kDiscount) {
        if (p_brakes && time < kImaginedBrakingSeconds) {
            speed -= kBrakingPerSecond * kImaginedStepSeconds;
        }
        const float lastDepth = std::exchange(depth, depth + speed * kDepthPerMeter * kImaginedStepSeconds);
        // How far braking has put the car behind where its present speed would have taken it. The
        // rivals' depth rates are relative to that speed, so the loss is added to their gaps. From
        // 60 metres a second, the first braked step gives 3.24 - 3.14, about 0.1 metres.
        const float depthLost = p_sight.speed * kDepthPerMeter * time - depth;
        for (const RoadSight::Rival& rival : p_sight.rivals) {
            const float gap = rival.depth + rival.depthRate * time + depthLost;
            if (std::abs(gap) < kCarLengthMeters + m_style.margin * 4.0f) {
                p_foresight.rivalOffsets.push_back(rival.offset +
                                                   rival.offsetRate * std::min(time, kRivalSwerveSeconds));
            }
        }
        for (const RoadSight::Pickup& pickup : p_sight.pickups) {
            // Open at the near end and closed at the far one, so that a pickup on the border of
            // two steps is counted once.
            if (pickup.depth > lastDepth && pickup.depth <= depth) {
                p_foresight.pickups.push_back({pickup.offset, PickupWorth(p_sight, pickup.type)});
            }
        }
        p_foresight.moments.push_back({weight, p_sight.At(lastDepth).push * speed, PushOnTheWheel(p_sight, lastDepth),
                                       p_sight.At(depth).halfWidth, p_foresight.rivalOffsets.size(),
                                       p_foresight.pickups.size()});
    }
}

// Plays the steering through the foreseen moments and adds up what the line costs. Pickups are
// subtracted, so a good line may cost less than nothing.
float Autopilot::Imagine(const RoadSight& p_sight, const Plan& p_plan, const Foresight& p_foresight) const {
    float offset = p_sight.offset;
    float offsetRate = p_sight.offsetRate;
    float wheel = m_hands.Wheel();
    // Recovers how far the steering has bitten by solving the sideways rate below backwards: a
    // rate of 2 with a push of -1 and a turning strength of 6 gives 0.5.
    float steering =
        engine::Clamp((offsetRate - p_sight.At(0.0f).push * p_sight.speed) / p_sight.turningStrength, -1.0f, 1.0f);
    float cost = p_plan.brakes ? kBrakingCost : 0.0f;
    std::size_t rival = 0;
    std::size_t pickup = 0;

    for (const Foresight::Moment& moment : p_foresight.moments) {
        const float wanted = WheelFor(p_sight, p_plan.line, moment.pushOnTheWheel, offset, offsetRate);
        // A wheel that must go to the other side starts from the middle: at 0.6 with -1 wanted, it
        // moves on from 0.
        wheel = engine::MoveTowards(wanted * wheel < 0.0f ? 0.0f : wheel, wanted,
                                    Hands::kWheelTravelPerSecond * kImaginedStepSeconds);
        steering = engine::Lerp(steering, wheel, kImaginedStepSeconds / p_sight.steeringLag);
        offsetRate = steering * p_sight.turningStrength + moment.push;
        offset += offsetRate * kImaginedStepSeconds;

        const float overEdge = std::abs(offset) + kTyreMeters + m_style.margin - moment.halfWidth;
        cost += moment.weight * kOffRoadCost * engine::Clamp(overEdge, 0.0f, 2.0f);

        // The index runs on from one moment to the next, so each rival entry is charged once, with
        // the weight of its own moment.
        for (; rival < moment.rivalsEnd; ++rival) {
            const float side = p_foresight.rivalOffsets[rival] - offset;
            const float reach = kCarWidthMeters + 2.0f * m_style.margin;
            // Grows from nothing at the reach to the full cost at a car's width: with a margin of
            // 0.42 the reach is 2.84 metres, and a rival 2.42 metres aside costs half.
            cost += moment.weight * kCrashCost * engine::InverseLerp(reach, kCarWidthMeters, std::abs(side));
        }
        for (; pickup < moment.pickupsEnd; ++pickup) {
            const float miss = std::abs(p_foresight.pickups[pickup].offset - offset);
            // The full worth counts for a miss of 0.5 metres, half of it at 1.15 and none at 1.8.
            cost -= moment.weight * p_foresight.pickups[pickup].worth *
                    engine::InverseLerp(kPickupReachMeters + 0.5f, 0.5f, miss);
        }
    }
    return cost;
}

float Autopilot::PickupWorth(const RoadSight& p_sight, CollectibleType p_type) const {
    if (p_type == CollectibleType::Fuel) {
        // Fuel is worth more the emptier the tank: 22.5 at a quarter full.
        return kFuelWorth * (1.0f - p_sight.fuel);
    }
    if (!m_style.collectsEverything) {
        return 0.0f;
    }
    return p_type == CollectibleType::Nitro ? kNitroWorth : kCoinWorth;
}

float Autopilot::PushOnTheWheel(const RoadSight& p_sight, float p_depth) const {
    // The wheel takes a moment to bite, so it is set for the road that comes then.
    const float bitesAt = p_depth + p_sight.speed * kDepthPerMeter * (p_sight.steeringLag + 0.1f);
    return p_sight.At(bitesAt).push * p_sight.speed;
}

// Step and Imagine both steer by this, so that a plan is judged by the way it will be driven. The
// wanted sideways rate is the distance left to the line, less the drift expected, times the
// urgency; the road's push is then taken off. With an urgency of 6, half a metre to go, no drift,
// no push and a turning strength of 6, the wheel is at 0.5.
float Autopilot::WheelFor(const RoadSight& p_sight, float p_line, float p_push, float p_offset,
                          float p_offsetRate) const {
    const float foresight = m_style.foresightSeconds + p_sight.steeringLag - 0.125f;
    const float wantedRate = m_style.urgency * (p_line - p_offset - p_offsetRate * foresight);
    return engine::Clamp((wantedRate - p_push) / p_sight.turningStrength, -1.0f, 1.0f);
}

bool Autopilot::WantsNitro(const RoadSight& p_sight) const {
    const auto isGentle = [&](const RoadSight::Stretch& p_stretch) {
        return std::abs(p_stretch.push) * p_sight.speed < p_sight.turningStrength * kNitroSteeringShare;
    };
    const auto isInTheWay = [&](const RoadSight::Rival& p_rival) {
        return p_rival.depth > 0.0f && p_rival.depth < kNitroClearMeters &&
               std::abs(p_rival.offset - p_sight.offset) < kCarWidthMeters + m_style.margin;
    };
    // The count must exceed what is kept: an ace keeping 3 needs a fourth nitro before the last
    // lap, and may use its last one during it.
    const int kept = p_sight.isLastLap ? 0 : m_style.nitrosKeptForLastLap;
    return p_sight.nitros > kept && p_sight.shareOfTopSpeed > kNitroFromShareOfTopSpeed &&
           std::ranges::all_of(p_sight.road, isGentle) && std::ranges::none_of(p_sight.rivals, isInTheWay);
}

}  // namespace velmora::drive
