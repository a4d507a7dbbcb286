#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

// Lists of ids and records are short, and their order is stored, so the profile uses vectors as sets.
namespace velmora::Lists {

template <class List, class Value>
bool Contains(const List& p_list, const Value& p_value) {
    return std::find(p_list.begin(), p_list.end(), p_value) != p_list.end();
}

/// Answers whether it was added.
template <class T>
bool AddUnlessPresent(std::vector<T>& p_list, const T& p_value) {
    if (Contains(p_list, p_value)) {
        return false;
    }
    p_list.push_back(p_value);
    return true;
}

/// -1 when it is not there.
template <class List, class Value>
int IndexOf(const List& p_list, const Value& p_value) {
    const auto found = std::find(p_list.begin(), p_list.end(), p_value);
    return found == p_list.end() ? -1 : static_cast<int>(found - p_list.begin());
}

/// In a list of pointers, the first whose target has this value in this member; else null.
template <class Pointer, class Member, class Value>
Pointer FindBy(const std::vector<Pointer>& p_list, Member p_member, const Value& p_value) {
    const auto found =
        std::ranges::find_if(p_list, [&](const Pointer& p_item) { return (*p_item).*p_member == p_value; });
    return found == p_list.end() ? nullptr : *found;
}

/// Removes an item drawn with the shared generator, and answers it. Throws for an empty list.
template <class T>
T TakeRandom(std::vector<T>& p_list) {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(p_list.size()));
    T item = std::move(p_list.at(static_cast<std::size_t>(index)));
    p_list.erase(p_list.begin() + index);
    return item;
}

/// The longer list (the second, when they are as long), then whatever only the other has.
template <class T>
std::vector<T> Union(const std::vector<T>& p_first, const std::vector<T>& p_second) {
    const bool firstIsLonger = p_first.size() > p_second.size();
    std::vector<T> merged = firstIsLonger ? p_first : p_second;
    for (const T& item : firstIsLonger ? p_second : p_first) {
        AddUnlessPresent(merged, item);
    }
    return merged;
}

}  // namespace velmora::Lists
