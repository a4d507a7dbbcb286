#include "bench/Yardstick.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::bench {
namespace {

// Sized so that the work's tables and arrays, like a race's, are several megabytes and far larger than a core's own
// cache: a machine whose other cores are busy then slows the yardstick about as much as it slows the game.
constexpr int kLines = 8000;
constexpr int kNames = 2000;
constexpr int kObjects = 16000;
constexpr int kPoints = 1 << 18;
constexpr int kPasses = 1;
constexpr int kGathers = 1 << 16;

/// A repeatable stream of numbers that depends on no library's choice of generator.
struct Sequence {
    std::uint32_t state = 12345u;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

/// Lines of the form `name_12: 3.25, -17.5, 0.125`, like the fields of a content file.
std::vector<char> MakeText() {
    Sequence numbers;
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        text += "name_" + std::to_string(numbers.Next() % kNames) + ":";
        for (int field = 0; field < 3; ++field) {
            text += (field == 0 ? " " : ", ") + std::to_string(static_cast<int>(numbers.Next() % 20000) - 10000) + "." +
                    std::to_string(numbers.Next() % 1000);
        }
        text += '\n';
    }
    return {text.begin(), text.end()};
}

/// Reads each line's name and numbers into a table of sums by name.
std::uint64_t Parse(std::string_view p_text) {
    std::map<std::string, double> sums;
    while (!p_text.empty()) {
        const std::size_t end = std::min(p_text.find('\n'), p_text.size());
        std::string_view line = p_text.substr(0, end);
        p_text.remove_prefix(std::min(end + 1, p_text.size()));
        const std::size_t colon = line.find(':');
        double& sum = sums[std::string(line.substr(0, colon))];
        const char* cursor = line.data() + colon + 1;
        const char* const last = line.data() + line.size();
        while (cursor < last) {
            while (cursor < last && (*cursor == ' ' || *cursor == ',')) {
                ++cursor;
            }
            double value = 0.0;
            cursor = std::from_chars(cursor, last, value).ptr;
            sum += value;
        }
    }
    std::uint64_t result = sums.size();
    for (const auto& [name, sum] : sums) {
        result = result * 31u + name.size() + static_cast<std::uint64_t>(std::llround(sum * 1000.0));
    }
    return result;
}

struct Node {
    std::string label;
    std::vector<float> values;
};

/// Makes many small objects of varied sizes, frees every other one, makes them again, and reads them all back in a
/// scattered order.
std::uint64_t Allocate() {
    Sequence numbers;
    std::vector<std::unique_ptr<Node>> nodes(kObjects);
    std::uint64_t result = 0;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = round; index < nodes.size(); index += 1 + round) {
            auto node = std::make_unique<Node>();
            node->label.assign(16 + numbers.Next() % 48, 'a');
            node->values.resize(1 + numbers.Next() % 24, 1.0f);
            result += node->label.size() + node->values.size();
            nodes[index] = std::move(node);
        }
    }
    for (int read = 0; read < kObjects; ++read) {
        const Node& node = *nodes[numbers.Next() % kObjects];
        result += static_cast<std::uint64_t>(node.label[node.label.size() / 2]) + node.values.size();
    }
    return result;
}

/// Points along a cubic curve, their distances, lookups scattered over a table, and a sort: the kind of sums a step
/// makes over its objects and the road.
std::uint64_t Compute() {
    Sequence numbers;
    std::vector<float> xs(kPoints);
    std::vector<float> ys(kPoints);
    for (int index = 0; index < kPoints; ++index) {
        xs[index] = static_cast<float>(numbers.Next() % 1000) * 0.01f;
        ys[index] = static_cast<float>(numbers.Next() % 1000) * 0.01f;
    }
    float length = 0.0f;
    for (int pass = 0; pass < kPasses; ++pass) {
        const float t = static_cast<float>(pass + 1) / (kPasses + 1);
        const float a = (1.0f - t) * (1.0f - t) * (1.0f - t);
        const float b = 3.0f * t * (1.0f - t) * (1.0f - t);
        const float c = 3.0f * t * t * (1.0f - t);
        const float d = t * t * t;
        for (int index = 0; index + 3 < kPoints; ++index) {
            const float x = a * xs[index] + b * xs[index + 1] + c * xs[index + 2] + d * xs[index + 3];
            const float y = a * ys[index] + b * ys[index + 1] + c * ys[index + 2] + d * ys[index + 3];
            length += std::sqrt(x * x + y * y) * 0.001f;
        }
    }
    // Each lookup depends on the one before, as a walk along linked pieces of road does.
    std::uint32_t at = 0;
    for (int gather = 0; gather < kGathers; ++gather) {
        const float x = xs[at];
        const float y = ys[(at * 7u) % kPoints];
        length += (x - y) * 0.0001f;
        at = (at + numbers.Next() + static_cast<std::uint32_t>(x * 16.0f)) % kPoints;
    }
    std::vector<std::uint32_t> keys(kPoints / 16);
    std::ranges::generate(keys, [&] { return numbers.Next(); });
    std::ranges::sort(keys);
    return static_cast<std::uint64_t>(std::abs(length)) + keys[keys.size() / 2];
}

}  // namespace

Yardstick::Yardstick() : m_text(MakeText()) {}

namespace {

double Median(std::vector<double> p_values) {
    std::ranges::sort(p_values);
    return p_values.at(p_values.size() / 2);
}

}  // namespace

double Yardstick::Take(int p_times) {
    std::vector<double> times;
    for (int time = 0; time < p_times; ++time) {
        const auto start = std::chrono::steady_clock::now();
        m_result = Parse({m_text.data(), m_text.size()}) ^ Allocate() ^ Compute();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    m_seconds.insert(m_seconds.end(), times.begin(), times.end());
    return Median(times);
}

bool AtOneSpeed(double p_before, double p_after) {
    // The two speeds are about 1.45 apart, and takes at one speed within a few per cent of each other.
    constexpr double kMostApart = 1.1;
    return std::max(p_before, p_after) <= kMostApart * std::min(p_before, p_after);
}

double Yardstick::Seconds() const {
    if (m_seconds.empty()) {
        throw std::logic_error("the yardstick was never taken");
    }
    return Median(m_seconds);
}

}  // namespace velmora::bench
