/*
 * Keeps items and their flags in two parallel vectors, where the same index belongs to the same
 * item. Add, AddRange and FromNode all go through Insert, and Remove goes through RemoveAt, so
 * both vectors change together and stay equally long. Duplicates are allowed, and a search by
 * value finds the first one.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Values.h"

namespace velmora {

/// A list in which each item has a selection flag. In content it is a map from item to flag, in order.
template <class T>
class Boolable {
public:
    Boolable() = default;
    explicit Boolable(const std::vector<T>& p_collection) { AddRange(p_collection); }

    static Boolable FromNode(const engine::Node& p_node) {
        Boolable list;
        for (const engine::Node::Entry& entry : p_node.Entries()) {
            // The key is wrapped in a scalar node so that ReadAs can turn it into a T, as it does
            // with values.
            const engine::Node item = engine::Node::Scalar(entry.key, entry.value.Where());
            list.Add(engine::ReadAs<T>(item), engine::ReadAs<bool>(entry.value));
        }
        return list;
    }

    void Add(T p_item, bool p_selected = false) { Insert(Count(), std::move(p_item), p_selected); }

    void AddRange(const std::vector<T>& p_collection) {
        for (const T& item : p_collection) {
            Add(item);
        }
    }

    void Insert(int p_index, T p_item, bool p_selected = false) {
        // The end is a valid place too: with 3 items, 0 to 3 are accepted. The check comes first
        // because the iterator arithmetic below has none, and so a bad index changes neither
        // vector.
        RequireIndexBelow(p_index, Count() + 1);
        m_list.insert(m_list.begin() + p_index, std::move(p_item));
        m_boolList.insert(m_boolList.begin() + p_index, p_selected);
    }

    void RemoveAt(int p_index) {
        RequireIndexBelow(p_index, Count());
        m_list.erase(m_list.begin() + p_index);
        m_boolList.erase(m_boolList.begin() + p_index);
    }

    // Takes out the first equal item only, and returns whether there was one.
    bool Remove(const T& p_item) {
        const int index = IndexOf(p_item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void Clear() { *this = {}; }

    // A negative index becomes a huge unsigned one, so at() throws for it as well.
    bool IsSelected(int p_index) const { return m_boolList.at(p_index); }
    void SetBooleanValueAt(int p_index, bool p_selected) { m_boolList.at(p_index) = p_selected; }

    int Count() const { return static_cast<int>(m_list.size()); }
    // The reference is good only until the list next grows or shrinks.
    T& Item(int p_index) { return m_list.at(p_index); }
    const T& Item(int p_index) const { return m_list.at(p_index); }
    const std::vector<T>& ValueList() const { return m_list; }
    bool Contains(const T& p_item) const { return IndexOf(p_item) >= 0; }

    /// -1 when it is not there.
    int IndexOf(const T& p_item) const {
        const auto found = std::ranges::find(m_list, p_item);
        return found == m_list.end() ? -1 : static_cast<int>(found - m_list.begin());
    }

private:
    static void RequireIndexBelow(int p_index, int p_end) {
        if (p_index < 0 || p_index >= p_end) {
            throw std::out_of_range("Boolable: there is no place " + std::to_string(p_index));
        }
    }

    std::vector<T> m_list;
    std::vector<bool> m_boolList;  // one for each item
};

using BoolableStrings = Boolable<std::string>;

}  // namespace velmora
