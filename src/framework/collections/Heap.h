/*
 * Stores a binary tree in a vector, with the children of index i at 2i + 1 and 2i + 2, so that
 * each parent dominates its children and the top is at index 0. Add appends an item and swaps it
 * upwards; extraction puts the last item on top and sinks it with BubbleDown. Dominates is the one
 * place where the order and the comparer decide.
 */
#pragma once

#include <compare>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Fenwold::DataStructures {

enum class HeapOrder { SmallestOnTop, LargestOnTop };

/// A binary heap ordered by a three-way comparer. Equal items never swap.
template <class T, HeapOrder Order, class Comparer = std::compare_three_way>
class Heap {
public:
    explicit Heap(Comparer p_comparer = {}) : m_comparer(std::move(p_comparer)) {}

    template <std::ranges::range Items>
    explicit Heap(const Items& p_items, Comparer p_comparer = {}) : Heap(std::move(p_comparer)) {
        for (const T& item : p_items) {
            Append(item);
        }
        // Sinks every parent, last one first, so both subtrees are already heaps when their parent
        // is handled. With 5 items that is index 1, then 0.
        for (std::size_t index = Count() / 2; index > 0; --index) {
            BubbleDown(index - 1);
        }
    }

    std::size_t Count() const { return m_items.size(); }
    std::size_t Capacity() const { return m_items.capacity(); }
    /// In the heap's order, which is not sorted.
    std::span<const T> Items() const { return m_items; }

    void Add(T p_item) {
        Append(std::move(p_item));
        for (std::size_t index = Count() - 1; index > 0 && !Dominates(Parent(index), index); index = Parent(index)) {
            std::swap(m_items[Parent(index)], m_items[index]);
        }
    }

    /// The top item, which in a `MaxHeap` is the largest.
    const T& GetMin() const {
        if (m_items.empty()) {
            throw std::logic_error("Heap is empty");
        }
        return m_items.front();
    }

    T ExtractDominating() {
        // A copy, since the swap and pop remove the original. On an empty heap GetMin throws
        // before anything changes.
        T top = GetMin();
        std::swap(m_items.front(), m_items.back());
        m_items.pop_back();
        BubbleDown(0);
        return top;
    }

private:
    static constexpr std::size_t GrowFactor = 2;
    static constexpr std::size_t MinGrow = 1;

    // Not for index 0, where p_index - 1 would wrap round; Add tests index > 0 first.
    static std::size_t Parent(std::size_t p_index) { return (p_index - 1) / 2; }

    bool Dominates(std::size_t p_x, std::size_t p_y) const {
        const auto order = m_comparer(m_items[p_x], m_items[p_y]);
        return Order == HeapOrder::SmallestOnTop ? order <= 0 : order >= 0;
    }

    void Append(T p_item) {
        if (Count() == Capacity()) {
            m_items.reserve(Capacity() * GrowFactor + MinGrow);
        }
        m_items.push_back(std::move(p_item));
    }

    void BubbleDown(std::size_t p_index) {
        std::size_t winner = p_index;
        // The right child is compared with the winner so far, so the dominating one of the two
        // rises. In a min heap, 9 over 4 and 2 swaps with 2.
        for (const std::size_t child : {2 * p_index + 1, 2 * p_index + 2}) {
            if (child < Count() && !Dominates(winner, child)) {
                winner = child;
            }
        }
        if (winner != p_index) {
            std::swap(m_items[p_index], m_items[winner]);
            BubbleDown(winner);
        }
    }

    Comparer m_comparer;
    std::vector<T> m_items;
};

template <class T, class Comparer = std::compare_three_way>
using MinHeap = Heap<T, HeapOrder::SmallestOnTop, Comparer>;
template <class T, class Comparer = std::compare_three_way>
using MaxHeap = Heap<T, HeapOrder::LargestOnTop, Comparer>;

}  // namespace Fenwold::DataStructures
