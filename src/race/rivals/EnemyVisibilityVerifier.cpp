/*
 * Each update hands the sampler's place in the lap and its view distance to the rival manager, and
 * keeps the list that comes back.
 */
#include "race/rivals/EnemyVisibilityVerifier.h"

#include "core/roots/GxApplication.h"
#include "race/rivals/EnemyCarManager.h"
#include "road/curve/CurveSampler.h"

namespace velmora {

void EnemyVisibilityVerifier::OnStart() {
    m_sampler = Get<CurveSampler>();
}

void EnemyVisibilityVerifier::Update() {
    // While the sampler is inactive, the previous list stays.
    if (m_sampler->IsActive()) {
        m_carsInSight = GxApplication::Instance()->EnemyCars()->GetCarsInSight(
            m_sampler->Evaluator()->GetCurrentPercent(), m_sampler->GetViewDistance());
    }
}

}  // namespace velmora
