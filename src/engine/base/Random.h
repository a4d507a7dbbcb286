#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t p_seed = 0) { Seed(p_seed); }

    /// The game's one generator. What is only seen or heard (particles, say) has its own, and leaves this one alone.
    static Random& Shared();

    void Seed(std::uint64_t p_seed);
    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    /// Between the two, in either order.
    float Range(float p_min, float p_max);
    /// From `p_min` up to but not including `p_end`; `p_min` when the range is empty.
    int Range(int p_min, int p_end);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_state = 0;
};

}  // namespace engine
