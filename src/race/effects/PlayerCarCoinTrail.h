#pragma once

#include <vector>
#include "engine/scene/Component.h"

namespace velmora {

class PlayerCar;

/// On the player's view: flashes a burst over the car for each pickup. Up to six of a kind overlap.
class PlayerCarCoinTrail : public engine::Component {
public:
    void Initialize(PlayerCar& p_car, bool p_hasFirstPerson);

private:
    struct Burst {
        engine::Handle<engine::Object> object;
        float secondsLeft = 0.0f;
    };

    struct Trail {
        std::vector<Burst> outside;
        std::vector<Burst> cockpit;
    };

    void Update() override;

    void Connect(Trail& p_trail, engine::Event<>& p_onCollect, std::string_view p_folder, bool p_hasFirstPerson);
    std::vector<Burst> FindBursts(std::string_view p_group, std::string_view p_folder) const;
    void Flash(Trail& p_trail);

    engine::Handle<PlayerCar> m_car;
    Trail m_coins;
    Trail m_fuel;
    Trail m_nitro;
};

}  // namespace velmora
