/*
 * Keeps a pool of burst objects for each kind of pickup and shows one whenever the car reports a
 * collection. Initialize finds the objects and subscribes to the car's events, Flash takes an idle
 * burst from the pool of the current view, and Update hides it again when its time is up.
 */
#include "race/effects/PlayerCarCoinTrail.h"

#include "progression/StaticData.h"
#include "race/cars/PlayerCar.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

constexpr int kBurstsOfEachKind = 6;
constexpr float kSecondsBeforeDeactivation = 1.0f;

}  // namespace

void PlayerCarCoinTrail::Initialize(PlayerCar& p_car, bool p_hasFirstPerson) {
    m_car = p_car;
    // Read once: a later change of coin type does not change the bursts already found.
    const bool hasBoostCoins = StaticData::CoinType == CoinTypeEnum::Boost;
    Connect(m_coins, p_car.OnCoinCollect, hasBoostCoins ? "race_boost_coins" : "race_points", p_hasFirstPerson);
    Connect(m_fuel, p_car.OnFuelCollect, "fuel", p_hasFirstPerson);
    Connect(m_nitro, p_car.OnNitroCollect, "nitro", p_hasFirstPerson);
}

void PlayerCarCoinTrail::Connect(Trail& p_trail, engine::Event<>& p_onCollect, std::string_view p_folder,
                                 bool p_hasFirstPerson) {
    p_trail.outside = FindBursts("pick_up_particles", p_folder);
    if (p_hasFirstPerson) {
        p_trail.cockpit = FindBursts("pick_up_particles_first_person", p_folder);
    }
    // The listener keeps a reference to the trail, so the trail must be a member of this
    // component, not a local of the caller.
    p_onCollect.Add(this, [this, &p_trail] { Flash(p_trail); });
}

std::vector<PlayerCarCoinTrail::Burst> PlayerCarCoinTrail::FindBursts(std::string_view p_group,
                                                                      std::string_view p_folder) const {
    std::vector<Burst> bursts;
    for (int number = 1; number <= kBurstsOfEachKind; ++number) {
        // For the first fuel burst this gives "model/pick_up_particles/fuel/coin_trail_01". A
        // missing object is logged and left out, which only makes the pool smaller.
        const std::string path = fmt::format("model/{}/{}/coin_trail_0{}", p_group, p_folder, number);
        if (const engine::Handle<engine::Object> object = GetObject().Find(path)) {
            bursts.push_back({object});
        } else {
            engine::LogError("PlayerCarCoinTrail::InitializeCoinParticles Couldn't find particle:{}", path);
        }
    }
    return bursts;
}

void PlayerCarCoinTrail::Flash(Trail& p_trail) {
    // The view is checked at each pickup, so switching cameras switches pools. If every burst is
    // already showing, the pickup gets none.
    for (Burst& burst : m_car->PlayerView()->IsInCockpitView() ? p_trail.cockpit : p_trail.outside) {
        if (!burst.object->IsActiveSelf()) {
            burst.object->SetActive(true);
            burst.secondsLeft = kSecondsBeforeDeactivation;
            return;
        }
    }
}

void PlayerCarCoinTrail::Update() {
    for (Trail* trail : {&m_coins, &m_fuel, &m_nitro}) {
        // Both pools are counted down whatever the view, so a burst begun before a camera switch
        // still ends.
        for (std::vector<Burst>* bursts : {&trail->outside, &trail->cockpit}) {
            for (Burst& burst : *bursts) {
                if (burst.secondsLeft > 0.0f) {
                    burst.secondsLeft -= engine::Time::Delta();
                    burst.object->SetActive(burst.secondsLeft > 0.0f);
                }
            }
        }
    }
}

}  // namespace velmora
