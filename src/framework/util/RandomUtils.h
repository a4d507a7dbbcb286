#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/base/Random.h"

/// Random picks from the shared generator. Where nothing can be picked the answer is a default-made item.
namespace Fenwold::Util::RandomUtils {

template <class T>
using Condition = std::type_identity_t<std::function<bool(const T&)>>;

engine::Vec3 RandomInsideBounds(engine::Vec3 p_center, engine::Vec3 p_extents);

/// An index with a chance in proportion to its weight, or -1 when no weight is above 0.
int PickByWeight(std::span<const float> p_weights);

/// As `PickByWeight`, but 0 when nothing can be picked.
inline int GetRandomIndexFromWeights(std::span<const float> p_weights) {
    return std::max(PickByWeight(p_weights), 0);
}

/// With a condition: the first passing item at or after a random place, or else the last item, passing or not.
template <class T>
T GetRandomItem(const std::vector<T>& p_list, const Condition<T>& p_condition = {}) {
    if (p_list.empty()) {
        return T{};
    }
    const auto start = p_list.begin() + engine::Random::Shared().Range(0, static_cast<int>(p_list.size()));
    const auto pick = p_condition ? std::find_if(start, p_list.end(), p_condition) : start;
    return pick == p_list.end() ? p_list.back() : *pick;
}

/// Only items that have a weight, are active (all are, when there are no flags) and pass the condition take part.
template <class T>
T GetRandomItemFromWeightedList(const std::vector<T>& p_list, std::span<const float> p_weights,
                                const std::vector<bool>& p_itemIsActive = {}, const Condition<T>& p_condition = {}) {
    std::vector<float> weights(std::min(p_list.size(), p_weights.size()));
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const bool isActive = p_itemIsActive.empty() || p_itemIsActive.at(index);
        weights[index] = isActive && (!p_condition || p_condition(p_list[index])) ? p_weights[index] : 0.0f;
    }
    const int pick = weights.empty() ? -1 : PickByWeight(weights);
    return pick < 0 ? T{} : p_list[pick];
}

}  // namespace Fenwold::Util::RandomUtils
