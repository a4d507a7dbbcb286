/*
 * Keeps a double-ended list in a vector whose size is the capacity, with an offset for the front
 * and a count. Callers use logical indexes from 0 at the front, and BufferIndex turns them into
 * slots. Insertions make room with SetCapacity if needed and let OpenGap shift elements before the
 * new values are written; removals other than Clear end in RemoveRange, which closes the gap. T
 * needs a default constructor, because unused slots hold objects too.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Fenwold::DataStructures {

/// A list in one circular array: both ends and any index cost constant time, and a change in the middle moves only the
/// shorter side. A call that throws changes nothing.
template <class T>
class Deque {
public:
    static constexpr int DefaultCapacity = 8;

    explicit Deque(int p_capacity = DefaultCapacity) { SetCapacity(p_capacity); }

    // Starts at a capacity of 1 so that InsertRange grows it to the exact size: three items give a
    // capacity of 3, none the default of 8.
    template <std::ranges::sized_range Items>
    explicit Deque(const Items& p_items) : Deque(std::ranges::empty(p_items) ? DefaultCapacity : 1) {
        InsertRange(0, p_items);
    }

    int Count() const { return m_count; }
    int Capacity() const { return static_cast<int>(m_buffer.size()); }
    bool IsEmpty() const { return m_count == 0; }
    bool IsFull() const { return m_count == Capacity(); }
    /// Whether the elements wrap past the array's end.
    bool IsSplit() const { return m_offset > Capacity() - m_count; }

    void SetCapacity(int p_capacity) {
        if (p_capacity <= 0) {
            throw std::out_of_range("Capacity must be greater than 0.");
        }
        if (p_capacity < m_count) {
            throw std::logic_error("Capacity cannot be set to a value less than Count");
        }
        if (p_capacity != Capacity()) {
            // Puts the front at slot 0 before resizing, or wrapped elements would be cut off or
            // parted by the new slots. With capacity 4, offset 3 and count 2, the elements in
            // slots 3 and 0 move to 0 and 1.
            std::ranges::rotate(m_buffer, m_buffer.begin() + std::exchange(m_offset, 0));
            m_buffer.resize(static_cast<std::size_t>(p_capacity));
        }
    }

    T& operator[](int p_index) { return At(ExistingIndex(p_index)); }
    const T& operator[](int p_index) const { return m_buffer[BufferIndex(ExistingIndex(p_index))]; }

    /// A view of the elements from front to back.
    auto Items() const {
        return std::views::iota(0, m_count) |
               std::views::transform([this](int p_index) -> const T& { return (*this)[p_index]; });
    }

    /// -1 when there is none.
    int IndexOf(const T& p_item) const {
        const auto items = Items();
        const auto found = std::ranges::find(items, p_item);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    bool Contains(const T& p_item) const { return IndexOf(p_item) >= 0; }

    void CopyTo(std::span<T> p_array, int p_arrayIndex) const {
        CheckRangeArguments(static_cast<int>(p_array.size()), p_arrayIndex, m_count);
        std::ranges::copy(Items(), p_array.begin() + p_arrayIndex);
    }

    void AddToFront(T p_value) { Insert(0, std::move(p_value)); }
    void AddToBack(T p_value) { InsertOne(m_count, std::move(p_value), false); }
    T RemoveFromFront() { return TakeEnd(0); }
    T RemoveFromBack() { return TakeEnd(m_count - 1); }

    void Insert(int p_index, T p_item) {
        CheckNewIndexArgument(p_index);
        InsertOne(p_index, std::move(p_item), p_index == 0);
    }

    /// Grows to exactly the room that it needs.
    template <std::ranges::sized_range Range>
    void InsertRange(int p_index, const Range& p_items) {
        CheckNewIndexArgument(p_index);
        const int newCount = CountWith(std::ranges::size(p_items));
        // Copied first, since they may be this deque's own.
        std::vector<T> items(std::ranges::begin(p_items), std::ranges::end(p_items));
        // Room must come before the gap, since a shift in too small an array would wrap onto live
        // elements.
        SetCapacity(std::max(Capacity(), newCount));
        OpenGap(p_index, newCount - m_count, false);
        for (T& item : items) {
            At(p_index++) = std::move(item);
        }
    }

    void RemoveAt(int p_index) { RemoveRange(ExistingIndex(p_index), 1); }

    /// Removes the first equal element, and answers whether there was one.
    bool Remove(const T& p_item) {
        const int index = IndexOf(p_item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveRange(int p_offset, int p_count) {
        CheckRangeArguments(m_count, p_offset, p_count);
        // Taking 2 of 10 elements at index 3 gives 3 + 1 < 5, so the three in front move up by two
        // instead of the five behind moving down. At index 0 nothing moves and only the offset
        // advances.
        if (p_offset == 0 || p_offset + p_count / 2 < m_count / 2) {
            Shift(0, p_offset, p_count);
            m_offset = static_cast<int>(BufferIndex(p_count));
        } else {
            Shift(p_offset + p_count, m_count, -p_count);
        }
        m_count -= p_count;
    }

    // Old values stay in their slots until they are overwritten or the array shrinks or goes.
    void Clear() { m_offset = m_count = 0; }

private:
    // Accepts indexes down to -Capacity(): adding the capacity keeps the left side of % from going
    // negative. At capacity 8 and offset 0, index -1 is slot 7.
    std::size_t BufferIndex(int p_index) const {
        return static_cast<std::size_t>((std::ptrdiff_t{m_offset} + p_index + Capacity()) % Capacity());
    }
    T& At(int p_index) { return m_buffer[BufferIndex(p_index)]; }

    int CountWith(std::size_t p_more) const {
        if (p_more > static_cast<std::size_t>(std::numeric_limits<int>::max() - m_count)) {
            throw std::overflow_error("The deque can't hold so many elements.");
        }
        return m_count + static_cast<int>(p_more);
    }

    /// Moves the elements from `p_begin` up to `p_end`, in the order that overwrites none of them.
    void Shift(int p_begin, int p_end, int p_distance) {
        for (int step = 0; p_distance != 0 && step < p_end - p_begin; ++step) {
            // Moving down starts with the first element and moving up with the last. To move 2, 3
            // and 4 up by one, 4 goes first, into 5.
            const int index = p_distance < 0 ? p_begin + step : p_end - 1 - step;
            At(index + p_distance) = std::move(At(index));
        }
    }

    void OpenGap(int p_index, int p_size, bool p_atFront) {
        // The flag matters for short lists: with one element, 0 < 1 / 2 is false in whole numbers,
        // and a front insertion would shift that element rather than step the offset back.
        if (p_atFront || p_index < m_count / 2) {
            Shift(0, p_index, -p_size);
            m_offset = static_cast<int>(BufferIndex(-p_size));
        } else {
            Shift(p_index, m_count, p_size);
        }
        m_count += p_size;
    }

    void InsertOne(int p_index, T p_item, bool p_atFront) {
        if (IsFull()) {
            // A full deque doubles, say from 8 to 16, so that repeated single additions rarely
            // reallocate.
            SetCapacity(CountWith(static_cast<std::size_t>(m_count)));
        }
        OpenGap(p_index, 1, p_atFront);
        At(p_index) = std::move(p_item);
    }

    T TakeEnd(int p_index) {
        // Has to come first, as RemoveFromBack passes -1 when the deque is empty.
        if (IsEmpty()) {
            throw std::logic_error("The deque is empty.");
        }
        T item = std::move(At(p_index));
        RemoveRange(p_index, 1);
        return item;
    }

    void CheckNewIndexArgument(int p_index) const {
        if (p_index < 0 || p_index > m_count) {
            throw std::out_of_range(fmt::format("Invalid new index {} for source length {}", p_index, m_count));
        }
    }

    int ExistingIndex(int p_index) const {
        if (p_index < 0 || p_index >= m_count) {
            throw std::out_of_range(fmt::format("Invalid existing index {} for source length {}", p_index, m_count));
        }
        return p_index;
    }

    static void CheckRangeArguments(int p_sourceLength, int p_offset, int p_count) {
        if (p_offset < 0) {
            throw std::out_of_range(fmt::format("Invalid offset {}", p_offset));
        }
        if (p_count < 0) {
            throw std::out_of_range(fmt::format("Invalid count {}", p_count));
        }
        // Subtracts, because p_offset + p_count could overflow an int. An offset past the end
        // makes the difference negative and so throws as well.
        if (p_sourceLength - p_offset < p_count) {
            throw std::invalid_argument(fmt::format("Invalid offset ({}) or count + ({}) for source length {}",
                                                    p_offset, p_count, p_sourceLength));
        }
    }

    std::vector<T> m_buffer;
    int m_offset = 0;  // where the front element lies in the buffer
    int m_count = 0;
};

}  // namespace Fenwold::DataStructures
