/*
 * Gives the object a new random pitch and roll on each unpaused update, within a limit that grows
 * with speed. The angles replace the previous ones, so the trembling never accumulates into a
 * lasting tilt.
 */
#include "race/effects/CarFeedback.h"

#include "core/time/TimeManager.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

constexpr float kFullTrembleSpeed = 60.0f;  // metres a second
constexpr float kDegreesPerSpeedAndIntensity = 0.001f;

}  // namespace

void CarFeedback::Describe(engine::Schema<CarFeedback>& p_schema) {
    p_schema.Field("intensity", &CarFeedback::Intensity);
}

void CarFeedback::Update() {
    if (!TimeManager::isPaused()) {
        // At 80 metres a second the speed counts as 60, so with an intensity of 10 the limit is 60
        // * 10 * 0.001 = 0.6 degrees.
        const float limit = std::min(Speed, kFullTrembleSpeed) * Intensity * kDegreesPerSpeedAndIntensity;
        GetObject().SetLocalEuler({m_random.Range(-limit, limit), 0.0f, m_random.Range(-limit, limit)});
    }
}

}  // namespace velmora
