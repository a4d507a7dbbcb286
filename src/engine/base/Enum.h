#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Enumerators are found by trying these values; one outside the range has no name.
inline constexpr int kFirstNamedEnumValue = -1;
inline constexpr int kNamedEnumValueCount = 96;

namespace detail {

template <auto Value>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

std::string_view EnumeratorInSignature(std::string_view p_signature);
std::optional<int> FindEnumerator(std::span<const std::string_view> p_names, std::string_view p_name);

template <class Enum, int... Offsets>
std::array<std::string_view, sizeof...(Offsets)> ListEnumerators(std::integer_sequence<int, Offsets...>) {
    std::array<std::string_view, sizeof...(Offsets)> names{
        SignatureWith<static_cast<Enum>(Offsets + kFirstNamedEnumValue)>()...};
    for (std::string_view& name : names) {
        name = EnumeratorInSignature(name);
    }
    return names;
}

}  // namespace detail

/// The enumerators' names from `kFirstNamedEnumValue` up, empty where a value has none.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static const auto names = detail::ListEnumerators<Enum>(std::make_integer_sequence<int, kNamedEnumValueCount>());
    return names;
}

/// The name as it is declared ("WorldTour"), or empty.
template <class Enum>
std::string_view EnumName(Enum p_value) {
    const long long index = static_cast<long long>(p_value) - kFirstNamedEnumValue;
    return index >= 0 && index < kNamedEnumValueCount ? EnumNames<Enum>()[index] : std::string_view();
}

/// Case and underscores do not matter: "world_tour" finds `WorldTour`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view p_name) {
    const std::optional<int> value = detail::FindEnumerator(EnumNames<Enum>(), p_name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
