/*
 * Turns a day number into one pick per pool, using arithmetic that gives the same result on each
 * device. The constructor fills a table of 55 numbers from the seed, Sample updates one entry per
 * call, and Next scales that to a range. DrawForDay seeds a new generator for the day's cycle and
 * replays the cycle up to that day, so it needs no stored state.
 */
#include "menus/challenges/SubtractiveRandom.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace velmora {

namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr int DEFAULT_SEED = 161121;
constexpr std::size_t kLag = 55;

std::int32_t SubtractModulo(std::int32_t p_left, std::int32_t p_right) {
    // Through 64 bits, so that the difference wraps instead of overflowing.
    const auto difference = static_cast<std::int32_t>(std::int64_t{p_left} - p_right);
    return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t p_seed) {
    // The smallest integer has no positive counterpart, so the largest stands in for it. A seed
    // and its negative give the same sequence.
    std::int32_t previous = MSEED - (p_seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(p_seed));
    std::int32_t current = 1;
    m_table[kLag] = previous;
    for (std::size_t step = 1; step < kLag; ++step) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on reach each of 1 to 54
        // exactly once.
        const std::size_t place = 21 * step % kLag;
        m_table[place] = current;
        current = SubtractModulo(previous, current);
        previous = m_table[place];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t place = 1; place <= kLag; ++place) {
            // Updates in place, so the order matters: place 1 reads entry 32, while place 25 reads
            // entry 1, already changed in this pass.
            m_table[place] = SubtractModulo(m_table[place], m_table[1 + (place + 30) % kLag]);
        }
    }
}

std::int32_t SubtractiveRandom::Sample() {
    m_next = m_next % kLag + 1;
    m_partner = m_partner % kLag + 1;
    // The cap keeps the sample below MBIG, so that the fraction in Next stays below 1 and the
    // result below the count.
    m_table[m_next] = std::min(SubtractModulo(m_table[m_next], m_table[m_partner]), MBIG - 1);
    return m_table[m_next];
}

int SubtractiveRandom::Next(int p_count) {
    return static_cast<int>(Sample() * (1.0 / MBIG) * p_count);
}

std::vector<int> DrawForDay(int p_day, std::span<const int> p_poolSizes) {
    const int cycleLength = std::ranges::min(p_poolSizes);
    SubtractiveRandom random(DEFAULT_SEED + p_day / cycleLength);

    std::vector<std::vector<int>> candidates;
    for (const int size : p_poolSizes) {
        std::vector<int>& pool = candidates.emplace_back(static_cast<std::size_t>(size));
        std::iota(pool.begin(), pool.end(), 0);
    }

    std::vector<int> picks;
    // With a smallest pool of 5, day 12 is in cycle 2 and needs three rounds, of which the last is
    // returned. All pools share one generator, so changing the size or order of one also shifts
    // the picks of others.
    for (int dayOfCycle = 0; dayOfCycle <= p_day % cycleLength; ++dayOfCycle) {
        picks.clear();
        for (std::vector<int>& pool : candidates) {
            const auto drawn = pool.begin() + random.Next(static_cast<int>(pool.size()));
            picks.push_back(*drawn);
            pool.erase(drawn);
        }
    }
    return picks;
}

}  // namespace velmora
