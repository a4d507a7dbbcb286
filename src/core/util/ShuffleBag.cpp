/*
 * Draws an index after seeding the shared generator from local time, counted in ticks of 100
 * nanoseconds and cut to its low 32 bits.
 */
#include "core/util/ShuffleBag.h"

#include <chrono>
#include <cstdint>

#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace velmora {

void ReseedFromClock() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::local_days kYearOne{std::chrono::year(1) / 1 / 1};

    engine::Random::Shared().Seed(static_cast<std::uint32_t>(Ticks(engine::WallClock::LocalNow() - kYearOne).count()));
}

int DrawIndexByClock(int p_last) {
    ReseedFromClock();
    // With `p_last` 4, a value of 0.5 gives 2; the minimum holds a product of 5 down to 4.
    return std::min(engine::FloorToInt(engine::Random::Shared().Value() * static_cast<float>(p_last + 1)), p_last);
}

}  // namespace velmora
