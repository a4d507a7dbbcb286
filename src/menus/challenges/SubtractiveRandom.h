#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

/// Knuth's subtractive generator. Every device must draw the same challenges from it, so not one bit may change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t p_seed);

    /// From 0 up to but not including the largest 32-bit integer.
    std::int32_t Sample();
    /// From 0 up to but not including `p_count`.
    int Next(int p_count);

private:
    std::array<std::int32_t, 56> m_table{};  // entry 0 is not used
    std::size_t m_next = 0;
    std::size_t m_partner = 21;
};

/// The number that each pool gives on a day. The days fall into cycles as long as the smallest pool, and within a
/// cycle no pool gives a number twice. There must be a pool, none may be empty, and the day may not be negative.
std::vector<int> DrawForDay(int p_day, std::span<const int> p_poolSizes);

}  // namespace velmora
