#pragma once

#include <vector>

#include "drive/Hands.h"
#include "drive/RoadSight.h"

namespace velmora::drive {

/// Drives the player's car through its controls, from what a player can see.
///
/// Several times a second it imagines the next moments along each of twenty-odd lines across the road, and takes the
/// one that keeps best to the tarmac, clear of the rivals and over the pickups that it cares for.
class Autopilot {
public:
    /// `Casual` reacts a quarter of a second late, steers more loosely, goes for no pickup but fuel, and
    /// fires each nitro at the first chance.
    enum class Skill { Ace, Casual };

    explicit Autopilot(Skill p_skill);
    /// Lets go of the controls.
    ~Autopilot();

    /// Before each step of the game.
    void Step();

private:
    struct Style;

    struct Plan {
        float line = 0.0f;  // the offset to steer to
        bool brakes = false;
    };

    /// The imagined moments ahead at one speed, with what lies in the car's way at each. Every line across the road
    /// shares them, so they are foreseen once for all.
    struct Foresight {
        struct Moment {
            float weight;
            /// The corner's sideways push on the car, and on the wheel that is set now for the road ahead.
            float push;
            float pushOnTheWheel;
            float halfWidth;  // of the road where the moment ends
            std::size_t rivalsEnd;
            std::size_t pickupsEnd;
        };
        struct Pickup {
            float offset;
            float worth;
        };

        std::vector<Moment> moments;
        /// Where the rivals that are near at each moment are sideways, for the moments in turn.
        std::vector<float> rivalOffsets;
        /// The pickups that the car passes in each moment, for the moments in turn.
        std::vector<Pickup> pickups;
    };

    static const Style& StyleOf(Skill p_skill);

    void ChoosePlan(const RoadSight& p_sight);
    void Foresee(const RoadSight& p_sight, bool p_brakes, Foresight& p_foresight) const;
    /// What following the plan would cost, in rough tenths of a second; pickups count against it. The foresight is
    /// that of the plan's braking.
    float Imagine(const RoadSight& p_sight, const Plan& p_plan, const Foresight& p_foresight) const;
    float PickupWorth(const RoadSight& p_sight, CollectibleType p_type) const;
    /// The corner's push that a wheel set at this depth must answer.
    float PushOnTheWheel(const RoadSight& p_sight, float p_depth) const;
    /// Where to hold the wheel to reach a line from this place and sideways speed.
    float WheelFor(const RoadSight& p_sight, float p_line, float p_push, float p_offset, float p_offsetRate) const;
    bool WantsNitro(const RoadSight& p_sight) const;

    const Style& m_style;
    engine::Handle<PlayerCar> m_car;
    RoadWatcher m_watcher;
    Plan m_plan;
    Foresight m_cruising;
    Foresight m_braking;
    std::vector<Hands::Command> m_commandsOnTheirWay;  // the oldest first
    int m_steps = 0;
    Hands m_hands;
};

}  // namespace velmora::drive
