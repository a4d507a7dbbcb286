/*
 * Checks the sorting algorithms, the deque, the two heaps and the array pool without a running
 * engine. Sorting rules that hold for all three algorithms go through ForEachAlgorithm, while
 * stability is asked of merge and bubble sort alone. The deque is compared with a std::vector that
 * receives the same changes, then tested at its limits.
 */
#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "engine/base/Random.h"
#include "framework/collections/Deque.h"
#include "framework/collections/Heap.h"
#include "framework/collections/Sorting.h"

namespace Fenwold::DataStructures {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;
using namespace Utilities;
using Sorting::SortingAlgorithms;

void ForEachAlgorithm(const auto& p_check) {
    p_check(SortingAlgorithms::MergeSort);
    p_check(SortingAlgorithms::BubbleSort);
    p_check(SortingAlgorithms::DefaultDotNetSort);
}

TEST(Sorting, DescendingSurvivesAComparisonThatAnswersTheSmallestInteger) {
    ForEachAlgorithm([](const auto& p_algorithm) {
        std::vector list{3, 1, 4, 2};
        // Negating INT_MIN overflows an int, so a descending sort cannot be had by flipping the
        // sign of the answer.
        ListUtilities::SortDescending(
            list, [](int p_x, int p_y) { return p_x < p_y ? INT_MIN : p_x - p_y; }, p_algorithm);
        EXPECT_THAT(list, ElementsAre(4, 3, 2, 1));
        ListUtilities::Sort(list, p_algorithm);
        EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));
    });
}

TEST(Sorting, AnInconsistentComparisonLosesNoElement) {
    ForEachAlgorithm([](const auto& p_algorithm) {
        for (const int answer : {-1, 1}) {
            std::vector<int> list(100);
            std::iota(list.begin(), list.end(), 0);
            const std::vector before = list;
            // A constant answer is no valid ordering, so the resulting order is not checked, only
            // that the same hundred values remain.
            p_algorithm.Sort(list, [=](int, int) { return answer; });
            EXPECT_TRUE(std::ranges::is_permutation(list, before));
        }
    });
}

TEST(Sorting, MergeAndBubbleKeepEqualElementsInOrder) {
    const auto byNumber = [](const std::string& p_x, const std::string& p_y) { return p_x[0] - p_y[0]; };
    std::vector<std::string> list{"2a", "1b", "2c", "1d"};
    SortingAlgorithms::MergeSort.Sort(list, byNumber);
    EXPECT_THAT(list, ElementsAre("1b", "1d", "2a", "2c"));
    // The input is already ascending, so merely reversing it would give 2c, 2a, 1d, 1b and break
    // the order of equals.
    SortingAlgorithms::BubbleSort.SortDescending(list, byNumber);
    EXPECT_THAT(list, ElementsAre("2a", "2c", "1b", "1d"));
}

TEST(Deque, AgreesWithAPlainListOverRandomChanges) {
    // The fixed seed makes a failing sequence repeatable.
    engine::Random random(3);
    Deque<int> deque(1);
    std::vector<int> expected;
    for (int value = 0; value < 2000; ++value) {
        // The upper bound must be exclusive: an index equal to the count appends, and one more
        // would run past the end of the plain list.
        const int index = random.Range(0, deque.Count() + 1);
        const std::vector items(static_cast<std::size_t>(random.Range(0, 5)), value);
        // Choices 2 and 3 both remove, so that removals roughly balance the insertions and the
        // deque keeps returning to small sizes.
        if (const int choice = random.Range(0, 4); choice == 0) {
            deque.Insert(index, value);
            expected.insert(expected.begin() + index, value);
        } else if (choice == 1) {
            deque.InsertRange(index, items);
            expected.insert(expected.begin() + index, items.begin(), items.end());
        } else {
            // Limits the removal to what follows the index. With 5 items and index 4 the bound is
            // min(4, 2) = 2, so 0 or 1 items go.
            const int count = random.Range(0, std::min(4, deque.Count() - index + 1));
            deque.RemoveRange(index, count);
            expected.erase(expected.begin() + index, expected.begin() + index + count);
        }
        ASSERT_TRUE(std::ranges::equal(deque.Items(), expected)) << value;
    }
}

TEST(Deque, WrapsGrowsAndRefusesWhatItCannotHold) {
    Deque<int> deque;
    EXPECT_THAT([&] { deque.RemoveFromFront(); }, ThrowsMessage<std::logic_error>("The deque is empty."));
    deque.AddToFront(1);
    deque.AddToBack(2);
    // An item added to the front of an empty deque sits at the end of the buffer, so the next one
    // at the back wraps round to its start.
    EXPECT_TRUE(deque.IsSplit());
    deque.SetCapacity(2);
    deque.AddToBack(3);
    EXPECT_EQ(deque.Capacity(), 4);
    EXPECT_THAT([&] { deque.Insert(4, 0); },
                ThrowsMessage<std::out_of_range>("Invalid new index 4 for source length 3"));
    // The view stores no elements, so the size check has to come before any copying; 3 + INT_MAX
    // does not fit in an int.
    EXPECT_THROW(deque.InsertRange(0, std::views::iota(0, INT_MAX)), std::overflow_error);
    // The two removals may be evaluated in either order; with 1, 2, 3 held, both orders give 3 ×
    // 10 + 1.
    EXPECT_EQ(deque.RemoveFromBack() * 10 + deque.RemoveFromFront(), 31);
}

TEST(Heap, GivesItsItemsUpInOrder) {
    const std::vector items{5, 3, 8, 1, 3};
    MinHeap<int> smallest(items);
    MaxHeap<int> largest;
    std::ranges::for_each(items, [&](int p_item) { largest.Add(p_item); });
    std::string drawn;
    // Both heaps hold the same five items, so counting one is enough, and both end up empty. Each
    // pair is the smallest and the largest left, starting with 1 and 8.
    while (smallest.Count() > 0) {
        drawn += fmt::format("{}{} ", smallest.ExtractDominating(), largest.ExtractDominating());
    }
    EXPECT_EQ(drawn, "18 35 33 53 81 ");
    EXPECT_THAT([&] { largest.GetMin(); }, ThrowsMessage<std::logic_error>("Heap is empty"));
}

TEST(ArrayPool, ReusesOnlyAnArrayOfTheSameLength) {
    ArrayPool<int>::Free({7, 8});
    EXPECT_THAT(ArrayPool<int>::Get(1), ElementsAre(0));
    // A reused array keeps its old contents, unlike a new one, so a caller must not expect zeros.
    EXPECT_THAT(ArrayPool<int>::Get(2), ElementsAre(7, 8));
}

}  // namespace
}  // namespace Fenwold::DataStructures
