#pragma once

#include "framework/util/RandomUtils.h"

namespace Fenwold::Utilities::RandomTools {

using Util::RandomUtils::GetRandomItem;

/// An item with a chance in proportion to its weight. A default-made item when the weights are all 0, or when the
/// pick falls on a weight that has no item.
template <class T>
T GetRandomItemFromWeightedList(const std::vector<T>& p_list, std::span<const float> p_weights) {
    const int pick = Util::RandomUtils::PickByWeight(p_weights);
    return pick >= 0 && pick < std::ssize(p_list) ? p_list[pick] : T{};
}

}  // namespace Fenwold::Utilities::RandomTools
