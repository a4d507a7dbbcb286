#pragma once

#include <span>
#include <vector>

namespace engine {

class Node;

/// A function given by keys and joined by cubic segments; it is constant beyond its ends.
///
/// In content it is a list of keys. `[time, value]` joins its neighbours with straight lines;
/// `[time, value, slope]` and `[time, value, slope in, slope out]` give the slopes.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> p_keys);

    static Curve Linear(float p_startTime, float p_startValue, float p_endTime, float p_endValue);
    static Curve EaseInOut(float p_startTime, float p_startValue, float p_endTime, float p_endValue);
    static Curve FromNode(const Node& p_node);

    /// 0 for a curve without keys.
    float Evaluate(float p_time) const;
    /// Keeps the keys in order of time.
    void AddKey(const Key& p_key);
    std::span<const Key> Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
