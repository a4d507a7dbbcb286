/*
 * Draws repeatable numbers from a 64-bit counter: each draw goes through Next, directly or by way
 * of Value, so the same seed and the same order of calls give the same sequence.
 */
#include "engine/base/Random.h"

namespace engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t p_seed) {
    m_state = p_seed;
}

// A counter put through a strong mixing function, so that neighbouring seeds give unrelated numbers.
std::uint32_t Random::Next() {
    m_state += 0x9e3779b97f4a7c15u;
    std::uint64_t mixed = m_state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::uint32_t>(mixed >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (32 - kFloatBits)) / static_cast<float>(1 << kFloatBits);
}

float Random::Range(float p_min, float p_max) {
    return p_min + (p_max - p_min) * Value();
}

int Random::Range(int p_min, int p_end) {
    if (p_end <= p_min) {
        return p_min;
    }
    // Widened first, because the distance between two ints can overflow an int. From 10 to 13 the
    // count is 3, and a draw of 0x80000000 scales to 1.5, cut to 1, so the answer is 11.
    const auto count = static_cast<std::uint64_t>(std::int64_t{p_end} - p_min);
    return static_cast<int>(p_min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec3 Random::InsideUnitSphere() {
    Vec3 point;
    // Points outside the ball are drawn again, three numbers a try, so one call moves the sequence
    // by a varying amount.
    do {
        point = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f);
    return point;
}

}  // namespace engine
