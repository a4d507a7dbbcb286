#pragma once

namespace velmora::drive {

/// Drives the player's car with the keys, from what a player can see.
class Autopilot {
public:
    enum class Skill { Ace, Casual };

    explicit Autopilot(Skill p_skill);
    /// Lets go of the keys.
    ~Autopilot();

    /// Before each step of the game.
    void Step();
};

}  // namespace velmora::drive
