/*
 * Evaluates a function through keys in order of time, with a cubic Hermite segment between
 * neighbours. The constructor sorts its keys and `AddKey` inserts in place, because the binary
 * search in `Evaluate` depends on that order. `FromNode` also works out the slopes that the
 * content leaves out.
 */
#include "engine/base/Curve.h"

#include <algorithm>

#include "engine/assets/Node.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& p_from, const Curve::Key& p_to) {
    // Two keys at the same time form a step; its slope counts as 0, which avoids a division by
    // zero.
    return p_to.time > p_from.time ? (p_to.value - p_from.value) / (p_to.time - p_from.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<Key> p_keys) : m_keys(std::move(p_keys)) {
    // The sort is stable because the order of keys with equal times decides which value holds on
    // either side of a step.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Linear(float p_startTime, float p_startValue, float p_endTime, float p_endValue) {
    const float slope = SlopeBetween({p_startTime, p_startValue}, {p_endTime, p_endValue});
    return Curve({{p_startTime, p_startValue, slope, slope}, {p_endTime, p_endValue, slope, slope}});
}

Curve Curve::EaseInOut(float p_startTime, float p_startValue, float p_endTime, float p_endValue) {
    // Both slopes stay 0, so the bend in `Evaluate` vanishes and the plain smoothstep blend
    // remains.
    return Curve({Key{p_startTime, p_startValue}, Key{p_endTime, p_endValue}});
}

Curve Curve::FromNode(const Node& p_node) {
    const std::span<const Node> items = p_node.Items();
    std::vector<Key> keys;
    for (const Node& item : items) {
        const std::span<const Node> numbers = item.Items();
        if (numbers.size() < 2 || numbers.size() > 4) {
            item.Fail("expected a key: [time, value], with one or two slopes if you like");
        }
        Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (numbers.size() > 2) {
            key.inSlope = numbers[2].AsFloat();
            // With three numbers the last is also the third, so one slope serves both sides.
            key.outSlope = numbers.back().AsFloat();
        }
        if (!keys.empty() && key.time < keys.back().time) {
            item.Fail("expected the keys in order of time");
        }
        keys.push_back(key);
    }
    // This needs a second pass, as a slope out depends on the next key. For [0, 0], [2, 4], [3, 4]
    // the middle key gets 2 in and 0 out.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (items[index].Items().size() == 2) {
            keys[index].inSlope = index > 0 ? SlopeBetween(keys[index - 1], keys[index]) : 0.0f;
            keys[index].outSlope = index + 1 < keys.size() ? SlopeBetween(keys[index], keys[index + 1]) : 0.0f;
        }
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float p_time) const {
    if (m_keys.empty()) {
        return 0.0f;
    }
    // Finds the first key later than the time. Where keys share a time the last of them counts,
    // and the span below cannot be zero.
    const auto next = std::ranges::upper_bound(m_keys, p_time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return next == m_keys.end() ? m_keys.back().value : next->value;
    }
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float along = (p_time - from.time) / span;
    const float rest = 1.0f - along;
    const float blend = along * along * (3.0f - 2.0f * along);
    // The slopes' part of the Hermite cubic, zero at both ends. From (0, 0) to (2, 4) with slopes
    // of 2, time 0.5 gives 0.625 from the blend and 0.375 from the bend: 1, as on a straight line.
    const float bend = span * along * rest * (from.outSlope * rest - next->inSlope * along);
    return from.value + (next->value - from.value) * blend + bend;
}

void Curve::AddKey(const Key& p_key) {
    m_keys.insert(std::ranges::upper_bound(m_keys, p_key.time, {}, &Key::time), p_key);
}

}  // namespace engine
