#pragma once

#include "engine/base/Handle.h"

namespace engine {
class Object;
}

namespace velmora {

class PlayerCar;

/// The sounds of the player's car: its engine, tyres, hits and nitro.
class IPlayerCarSound {
public:
    virtual ~IPlayerCarSound() = default;

    /// Sounds the engine at these revolutions now, a fraction of the full range.
    virtual void FeedRevolutions(float p_rpm) = 0;
};

/// What the race asks of its sound, which lies above it. The audio manager implements it; the race finds it through
/// its root, `GxApplication::Sound`.
class IRaceSound {
public:
    virtual ~IRaceSound() = default;

    /// The race is over: the mix turns to the results'.
    virtual void SetResultsSnapshot() = 0;
    /// Adds the sounds of the player's car to the object that shows it, once the car's model is there.
    virtual engine::Handle<IPlayerCarSound> AddPlayerCarSound(engine::Object& p_object, PlayerCar& p_car) = 0;
};

}  // namespace velmora
