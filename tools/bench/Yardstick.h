#pragma once

#include <cstdint>
#include <vector>

namespace velmora::bench {

/// A fixed piece of processor work of the kinds that a race's load and step do, and none of the game's own code:
/// parsing text into numbers and names, allocating and freeing many small objects, and arithmetic over arrays of
/// floats. Timed in the same run, on the same cores, as what it measures, so that a figure divided by it says how
/// heavy the game is rather than how fast the machine happens to be.
class Yardstick {
public:
    Yardstick();

    /// Times the work a few times over, keeps each time, and gives the median of these, in seconds.
    double Take(int p_times = kTimesEachTake);
    /// The median of all the times taken, in seconds.
    double Seconds() const;

    static constexpr int kTimesEachTake = 5;

private:
    std::vector<char> m_text;
    std::vector<double> m_seconds;
    /// Kept, so that the work can't be left out as unused.
    volatile std::uint64_t m_result = 0;
};

/// Whether two takes of the yardstick, on either side of some work, found the core at one speed. A virtual machine's
/// cores may change speed every few seconds, by half again: work between two takes that disagree ran partly at one
/// speed and partly at the other, in shares that nobody knows, and has no yardstick of its own.
bool AtOneSpeed(double p_before, double p_after);

}  // namespace velmora::bench
