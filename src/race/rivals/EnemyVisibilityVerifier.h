#pragma once

#include <span>
#include "engine/scene/Component.h"

namespace velmora {

class CurveSampler;
class EnemyCar;

/// Sits beside the player's curve sampler, and has the rivals within its view distance shown.
class EnemyVisibilityVerifier : public engine::Component {
public:
    std::span<const engine::Handle<EnemyCar>> CarsInSight() const { return m_carsInSight; }

protected:
    void OnStart() override;

private:
    void Update() override;

    engine::Handle<CurveSampler> m_sampler;
    std::span<const engine::Handle<EnemyCar>> m_carsInSight;  // the rival manager's own list
};

}  // namespace velmora
