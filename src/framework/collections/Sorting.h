#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <ranges>

#include "framework/collections/Pools.h"

// Interchangeable in-place sorts. A comparison answers less than 0 when its first element belongs before its second,
// and more than 0 when it belongs after. None of them leaves the list, whatever a comparison answers.
namespace Fenwold::DataStructures::Utilities::Sorting {

template <class Algorithm>
concept ISortingAlgorithm = requires(const Algorithm p_algorithm, std::vector<int> p_list) {
    p_algorithm.Sort(p_list);
    p_algorithm.SortDescending(p_list);
};

/// The four ways to call an algorithm, from its one `SortImpl(list, belongsAfter)`.
template <class Algorithm>
struct BaseSortingAlgorithm {
    template <std::ranges::random_access_range List, class Comparison = std::compare_three_way>
    void Sort(List& p_list, Comparison p_comparison = {}) const {
        Algorithm::SortImpl(p_list, [&](const auto& p_x, const auto& p_y) { return p_comparison(p_x, p_y) > 0; });
    }

    /// Turns the test round rather than negating the answer, which the smallest integer would not survive.
    template <std::ranges::random_access_range List, class Comparison = std::compare_three_way>
    void SortDescending(List& p_list, Comparison p_comparison = {}) const {
        Algorithm::SortImpl(p_list, [&](const auto& p_x, const auto& p_y) { return p_comparison(p_x, p_y) < 0; });
    }
};

/// Stable, with one work list from the pool.
struct MergeSort : BaseSortingAlgorithm<MergeSort> {
    static void SortImpl(auto& p_list, const auto& p_belongsAfter) {
        auto work = PooledList<std::ranges::range_value_t<decltype(p_list)>>::Get(p_list);
        TopDownSplitMerge(work.begin(), std::ranges::begin(p_list), std::ssize(work), p_belongsAfter);
    }

private:
    /// Both runs hold the same elements, and the target ends up sorted. The two swap roles at each level.
    static void TopDownSplitMerge(auto p_source, auto p_target, std::ptrdiff_t p_count, const auto& p_belongsAfter) {
        if (p_count < 2) {
            return;
        }
        const std::ptrdiff_t half = p_count / 2;
        TopDownSplitMerge(p_target, p_source, half, p_belongsAfter);
        TopDownSplitMerge(p_target + half, p_source + half, p_count - half, p_belongsAfter);
        std::merge(p_source, p_source + half, p_source + half, p_source + p_count, p_target,
                   [&](const auto& p_right, const auto& p_left) { return p_belongsAfter(p_left, p_right); });
    }
};

/// Stable. Each pass ends at the last swap of the one before, so a sorted list costs one pass.
struct BubbleSort : BaseSortingAlgorithm<BubbleSort> {
    static void SortImpl(auto& p_list, const auto& p_belongsAfter) {
        const auto items = std::ranges::begin(p_list);
        for (std::ptrdiff_t end = std::ranges::ssize(p_list), lastSwap = 0; end > 1; end = std::exchange(lastSwap, 0)) {
            for (std::ptrdiff_t index = 1; index < end; ++index) {
                if (p_belongsAfter(items[index - 1], items[index])) {
                    std::iter_swap(items + index - 1, items + index);
                    lastSwap = index;
                }
            }
        }
    }
};

/// Not stable. It is the standard heap sort, because `std::sort` runs off the list when a comparison contradicts
/// itself.
struct DefaultDotNetSort : BaseSortingAlgorithm<DefaultDotNetSort> {
    static void SortImpl(auto& p_list, const auto& p_belongsAfter) {
        const auto belongsBefore = [&](const auto& p_x, const auto& p_y) { return p_belongsAfter(p_y, p_x); };
        std::ranges::make_heap(p_list, belongsBefore);
        std::ranges::sort_heap(p_list, belongsBefore);
    }
};

struct SortingAlgorithms {
    static constexpr Sorting::MergeSort MergeSort{};
    static constexpr Sorting::DefaultDotNetSort DefaultDotNetSort{};
    static constexpr Sorting::BubbleSort BubbleSort{};
};

}  // namespace Fenwold::DataStructures::Utilities::Sorting

namespace Fenwold::DataStructures::Utilities::ListUtilities {

void Sort(auto& p_list, const Sorting::ISortingAlgorithm auto& p_algorithm) {
    p_algorithm.Sort(p_list);
}

void SortDescending(auto& p_list, const Sorting::ISortingAlgorithm auto& p_algorithm) {
    p_algorithm.SortDescending(p_list);
}

void Sort(auto& p_list, auto p_comparison, const Sorting::ISortingAlgorithm auto& p_algorithm) {
    p_algorithm.Sort(p_list, p_comparison);
}

void SortDescending(auto& p_list, auto p_comparison, const Sorting::ISortingAlgorithm auto& p_algorithm) {
    p_algorithm.SortDescending(p_list, p_comparison);
}

}  // namespace Fenwold::DataStructures::Utilities::ListUtilities
