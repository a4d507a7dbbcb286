/*
 * Draws a point in an axis-aligned box, or an index by weight.
 */
#include "framework/util/RandomUtils.h"

#include <numeric>

namespace Fenwold::Util::RandomUtils {

engine::Vec3 RandomInsideBounds(engine::Vec3 p_center, engine::Vec3 p_extents) {
    engine::Random& random = engine::Random::Shared();
    const engine::Vec3 draw{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    return p_center + draw * p_extents;
}

int PickByWeight(std::span<const float> p_weights) {
    // With weights 1, 0, 3 and a draw of 0.5, remaining starts at 2. Index 0 leaves 1, index 1
    // cannot win because 1 is not below 0, and index 2 is picked since 1 < 3.
    float remaining = std::accumulate(p_weights.begin(), p_weights.end(), 0.0f) * engine::Random::Shared().Value();
    for (int index = 0; index < std::ssize(p_weights); ++index) {
        if (remaining < p_weights[index]) {
            return index;
        }
        remaining -= p_weights[index];
    }
    return -1;
}

}  // namespace Fenwold::Util::RandomUtils
