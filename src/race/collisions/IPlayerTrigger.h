#pragma once

namespace velmora {

/// A prop that the player's car passes through rather than hits, such as the driver campaign's rain and crowd areas:
/// it acts, and the car loses neither fuel nor speed, nor reports a collision.
class IPlayerTrigger {
public:
    virtual ~IPlayerTrigger() = default;

    virtual void OnPlayerPass() const = 0;
};

}  // namespace velmora
