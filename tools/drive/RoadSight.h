#pragma once

#include <array>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Handle.h"
#include "road/props/RaceCollectible.h"

namespace velmora {
class PlayerCar;
}

namespace velmora::drive {

/// What is on the screen at one moment, as a driver reads it. Depths are metres ahead of the player's car, and offsets
/// metres right of the centre line. Nothing beyond the visible road is in here.
struct RoadSight {
    static constexpr int kStretches = 48;
    static constexpr float kStretchMeters = 5.0f;

    struct Stretch {
        float push = 0.0f;       // the corner's sideways metres a second, for each metre a second of speed
        float halfWidth = 0.0f;  // to the kerb's outer edge
    };

    struct Rival {
        float depth;
        float offset;
        float depthRate;  // metres a second
        float offsetRate;
    };

    struct Pickup {
        float depth;
        float offset;
        CollectibleType type;
    };

    const Stretch& At(float p_depth) const;

    std::array<Stretch, kStretches> road;
    std::vector<Rival> rivals;
    std::vector<Pickup> pickups;

    float speed = 0.0f;  // metres a second
    float shareOfTopSpeed = 0.0f;
    float offset = 0.0f;
    float offsetRate = 0.0f;
    float fuel = 0.0f;  // share of the tank
    int nitros = 0;     // that could be fired now
    bool isLastLap = false;
    /// How the car answers the wheel, which a driver learns within a corner or two.
    float turningStrength = 0.0f;
    float steeringLag = 0.0f;  // seconds
};

/// Finds every pickup in the scenes, active or not, in the order of the scenes' own searches. A search meets
/// thousands of components of a few dozen classes, and a failed cast is slow, so each class is asked once whether it
/// is a pickup: the answer holds for every component of it.
class PickupSearch {
public:
    std::vector<engine::Handle<RaceCollectible>> FindAll();

private:
    void FindBelow(const engine::Object& p_object, std::vector<engine::Handle<RaceCollectible>>& p_found);
    RaceCollectible* AsPickup(engine::Component& p_component);

    /// Whether each class met is a pickup. Looked up for every component of a search, so by hash rather than along a
    /// list of the classes.
    std::unordered_map<const std::type_info*, bool> m_classes;
    /// The class met last, and its answer: neighbouring components are often of one class, such as a row of scenery.
    const std::type_info* m_lastClass = nullptr;
    bool m_lastClassIsPickup = false;
};

/// Watches the race, a step at a time, and judges movement from one look to the next.
class RoadWatcher {
public:
    const RoadSight& Look(PlayerCar& p_car);

private:
    void LookAtRoad(const PlayerCar& p_car);
    void LookAtRivals(float p_ownDepth);
    void LookAtPickups(float p_ownDepth);

    RoadSight m_sight;
    std::vector<std::optional<RoadSight::Rival>> m_lastSeen;  // by grid slot
    std::vector<engine::Handle<RaceCollectible>> m_pickups;
    int m_looksUntilPickupSearch = 0;
    PickupSearch m_pickupSearch;
};

}  // namespace velmora::drive
