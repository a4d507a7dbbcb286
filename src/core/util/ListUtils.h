#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/Object.h"

/// Steps through a list. A place that ends up outside it throws `std::out_of_range`.
namespace velmora::ListUtils {

/// Wraps to the first item.
template <class List>
decltype(auto) GetNext(int p_current, List& p_list) {
    return p_list.at(p_current + 1 >= std::ssize(p_list) ? 0 : p_current + 1);
}

/// Stops at the first item: the road's bakers rely on it not wrapping.
template <class List>
decltype(auto) GetPrevious(int p_current, List& p_list) {
    return p_list.at(p_current < 1 ? 0 : p_current - 1);
}

/// Wraps either way, but only once.
template <class List>
decltype(auto) GetRelativePosition(int p_current, int p_relativePosition, List& p_list) {
    const std::ptrdiff_t count = std::ssize(p_list);
    const std::ptrdiff_t index = p_current + p_relativePosition;
    return p_list.at(index >= count ? index - count : (index < 0 ? index + count : index));
}

/// Pads short names with zeros in front, so that numbered objects sort by name.
inline void NormalizeLeadingZeroesInNames(std::span<const engine::Handle<engine::Object>> p_transforms) {
    constexpr std::size_t kPaddedLength = 5;
    for (const engine::Handle<engine::Object>& object : p_transforms) {
        if (const std::string& name = object->Name(); name.size() < kPaddedLength) {
            object->SetName(std::string(kPaddedLength - name.size(), '0') + name);
        }
    }
}

}  // namespace velmora::ListUtils
