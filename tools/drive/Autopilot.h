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

    static const Style& StyleOf(Skill p_skill);

    void ChoosePlan(const RoadSight& p_sight);
    /// What following the plan would cost, in rough tenths of a second; pickups count against it.
    float Imagine(const RoadSight& p_sight, const Plan& p_plan) const;
    float PickupWorth(const RoadSight& p_sight, CollectibleType p_type) const;
    /// Where to hold the wheel to reach a line from this place and sideways speed.
    float WheelFor(const RoadSight& p_sight, float p_line, float p_depth, float p_offset, float p_offsetRate) const;
    bool WantsNitro(const RoadSight& p_sight) const;

    const Style& m_style;
    engine::Handle<PlayerCar> m_car;
    RoadWatcher m_watcher;
    Plan m_plan;
    std::vector<Hands::Command> m_commandsOnTheirWay;  // the oldest first
    int m_steps = 0;
    Hands m_hands;
};

}  // namespace velmora::drive
