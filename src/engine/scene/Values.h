/*
 * Turns content nodes into typed values, points copied references at their copies, and exposes
 * both, with conversion to floats for animation, as plain function pointers. ReadValue and
 * RemapValue choose a branch at compile time from the value's type and call themselves for the
 * elements of containers. Types with a Describe go through their TypeInfo instead. ValueCalls
 * wraps all this behind void pointers, so that code holding only a ValueType can work on a field
 * without knowing its type.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

// How each kind of value is read from content, copied and animated. A field may be:
//   a bool, a number, a string, an enum, Vec2, Vec3, Vec4, Color, Rect, or a raw Node;
//   Handle<T>: a reference to an object, to a component or interface on it, or to "template:NAME";
//   std::shared_ptr<T>: an asset by name or in place, or a described record;
//   std::vector, std::array, std::optional, std::map or std::pair of any of these;
//   a struct with its own `Describe`;
//   a class with `static T FromNode(const Node&)` or `FromNode(const Node&, const Scope&)`, and, if it holds
//   references, `void Remap(const CopyMap&)`.

namespace engine {

// Declared ahead because ReadValue and RemapValue call it for types that have a Describe.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

// True when T is an instance of the template, whatever its arguments: a std::vector matches with
// its allocator included. It takes templates with type parameters only, which is why std::array,
// with its size, needs kIsArray.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t Size>
inline constexpr bool kIsArray<std::array<T, Size>> = true;

int ReadEnum(const Node& p_node, std::span<const std::string_view> p_names);
Object& ResolveReference(const Node& p_node, const Scope& p_scope);
[[noreturn]] void FailMissingComponent(const Node& p_node, const std::type_info& p_wanted);
std::span<const Node> ItemsOfSize(const Node& p_node, std::size_t p_size);
Tracked* FindCopy(Lifetime p_original, const CopyMap& p_copies);

// A node that tests false clears the handle, so a reference may be left out. Otherwise the name
// must resolve, and for anything but Object the object found must also carry a T; if it does not,
// reading fails rather than leaving an empty handle.
template <class T>
void ReadHandle(const Node& p_node, Handle<T>& p_handle, const Scope& p_scope) {
    if (!p_node) {
        p_handle.Reset();
    } else if constexpr (std::is_same_v<T, Object>) {
        p_handle = ResolveReference(p_node, p_scope);
    } else if (p_handle = ResolveReference(p_node, p_scope).template Get<T>(); !p_handle) {
        FailMissingComponent(p_node, typeid(T));
    }
}

// Only references into the copied set move. If an object is copied together with its child, a
// handle to the child ends up at the child's copy, while a handle to something outside the set
// stays as it was. The dynamic_cast is needed because T may be an interface, which a Tracked
// pointer does not lead to statically.
template <class T>
void RemapHandle(Handle<T>& p_handle, const CopyMap& p_copies) {
    if (Tracked* copy = FindCopy(p_handle.GetLifetime(), p_copies)) {
        p_handle = Handle<T>(dynamic_cast<T*>(copy), copy->GetLifetime());
    }
}

}  // namespace detail

// These overloads win over the template below for exactly these types, so bool and int never reach
// its integral branch.
void ReadValue(const Node& p_node, bool& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, float& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, double& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, int& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, std::string& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Vec2& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Vec3& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Vec4& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Color& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Rect& p_value, const Scope& p_scope = {});
void ReadValue(const Node& p_node, Node& p_value, const Scope& p_scope = {});

// The order of the branches matters: a FromNode comes first, so a class can override how it would
// otherwise be read, and the form with a scope is preferred to the one without. Describe is the
// last resort. A new kind of value needs a branch here and, if it can hold references, one in
// RemapValue too.
template <class V>
void ReadValue(const Node& p_node, V& p_value, const Scope& p_scope = {}) {
    if constexpr (requires { V::FromNode(p_node, p_scope); }) {
        p_value = V::FromNode(p_node, p_scope);
    } else if constexpr (requires { V::FromNode(p_node); }) {
        p_value = V::FromNode(p_node);
    } else if constexpr (std::is_enum_v<V>) {
        p_value = static_cast<V>(detail::ReadEnum(p_node, EnumNames<V>()));
    } else if constexpr (std::is_integral_v<V>) {
        p_value = static_cast<V>(p_node.AsInt64());
    } else if constexpr (detail::kIs<V, Handle>) {
        detail::ReadHandle(p_node, p_value, p_scope);
    } else if constexpr (detail::kIs<V, std::shared_ptr>) {
        using Target = std::remove_const_t<typename V::element_type>;
        if (!p_node) {
            p_value.reset();
        } else if constexpr (std::is_base_of_v<Asset, Target>) {
            p_value = Assets::Cast<Target>(Assets::Read(AssetLoader::For<Target>(), p_node), p_node.Where());
        } else {
            // Each read makes a new record, so two fields with the same description do not share
            // one. It starts from the defaults of Target, and the pointer is replaced only once
            // reading has succeeded.
            auto record = std::make_shared<Target>();
            ReadValue(p_node, *record, p_scope);
            p_value = std::move(record);
        }
    } else if constexpr (detail::kIs<V, std::optional>) {
        // Emptied first, so that an absent node leaves no value and a present one is read over
        // defaults, not over the old contents.
        p_value.reset();
        if (p_node) {
            ReadValue(p_node, p_value.emplace(), p_scope);
        }
    } else if constexpr (detail::kIs<V, std::vector>) {
        p_value.clear();
        for (const Node& node : p_node.Items()) {
            // Read into a local and then pushed, because std::vector<bool> has no real bool
            // elements that ReadValue could take by reference.
            typename V::value_type item{};
            ReadValue(node, item, p_scope);
            p_value.push_back(std::move(item));
        }
    } else if constexpr (detail::kIsArray<V>) {
        // The list must have exactly as many items as the array. Elements are read in place,
        // unlike those of a vector, which is cleared first.
        const std::span<const Node> items = detail::ItemsOfSize(p_node, p_value.size());
        for (std::size_t index = 0; index < items.size(); ++index) {
            ReadValue(items[index], p_value[index], p_scope);
        }
    } else if constexpr (detail::kIs<V, std::pair>) {
        const std::span<const Node> items = detail::ItemsOfSize(p_node, 2);
        ReadValue(items[0], p_value.first, p_scope);
        ReadValue(items[1], p_value.second, p_scope);
    } else if constexpr (detail::kIs<V, std::map>) {
        p_value.clear();
        for (const Node::Entry& entry : p_node.Entries()) {
            typename V::key_type key{};
            // The key's text is wrapped as a node so that enums, numbers and strings all work as
            // keys through the same ReadValue. It borrows the position of the entry's value for
            // error messages. If two keys read as equal, the later entry is read over the earlier
            // one.
            ReadValue(Node::Scalar(entry.key, entry.value.Where()), key, p_scope);
            ReadValue(entry.value, p_value[key], p_scope);
        }
    } else {
        static_assert(
            requires { &V::Describe; }, "this type needs a Describe or a FromNode to be a field");
        TypeOf<V>().Read(&p_value, p_node, p_scope);
    }
}

/// `ReadAs<EWeather>(node["weather"])`.
template <class V>
V ReadAs(const Node& p_node, const Scope& p_scope = {}) {
    // V must be default constructible; members that reading does not touch keep their defaults.
    V value{};
    ReadValue(p_node, value, p_scope);
    return value;
}

/// Points the references inside a value at their copies, where they have one.
template <class V>
void RemapValue([[maybe_unused]] V& p_value, [[maybe_unused]] const CopyMap& p_copies) {
    // A shared_ptr matches no branch here, so original and copy go on sharing one target, and
    // references inside it are left alone.
    if constexpr (requires { p_value.Remap(p_copies); }) {
        p_value.Remap(p_copies);
    } else if constexpr (detail::kIs<V, Handle>) {
        detail::RemapHandle(p_value, p_copies);
    } else if constexpr (detail::kIs<V, std::optional>) {
        if (p_value) {
            RemapValue(*p_value, p_copies);
        }
    } else if constexpr (detail::kIs<V, std::pair>) {
        RemapValue(p_value.first, p_copies);
        RemapValue(p_value.second, p_copies);
    } else if constexpr (detail::kIs<V, std::map>) {
        // Only the mapped values are visited, since the keys of a map are const.
        for (auto& entry : p_value) {
            RemapValue(entry.second, p_copies);
        }
    } else if constexpr (detail::kIs<V, std::vector> || detail::kIsArray<V>) {
        // Numbers, bools and enums hold no references, so their loop is skipped. The check also
        // keeps the loop from being compiled for std::vector<bool>, whose elements cannot bind to
        // auto&.
        if constexpr (std::is_class_v<typename V::value_type>) {
            for (auto& item : p_value) {
                RemapValue(item, p_copies);
            }
        }
    } else if constexpr (requires { &V::Describe; }) {
        // Source and target are the same value: nothing has to be assigned, only remapped, which
        // is the case that ValueCalls::Copy tests for.
        TypeOf<V>().Copy(&p_value, &p_value, p_copies);
    }
}

namespace detail {

// Types treated as a plain run of floats. ToNumbers and FromNumbers copy their bytes, so a type
// added here must consist of floats alone, with no padding.
template <class V>
inline constexpr bool kIsFloatTuple = std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4> ||
                                      std::is_same_v<V, Color> || std::is_same_v<V, Rect>;

// The pointers passed in must point to a V, since the casts check nothing.
template <class V>
struct ValueCalls {
    static constexpr bool kIsNumber = std::is_arithmetic_v<V> || std::is_enum_v<V>;
    // The number of floats needed to animate a V: 1 for a number, bool or enum, 12 / 4 = 3 for a
    // Vec3 of three floats, and 0 for what cannot be animated, such as a string. The buffers given
    // to ToNumbers and FromNumbers must hold that many.
    static constexpr int kChannels = kIsNumber ? 1 : (kIsFloatTuple<V> ? sizeof(V) / sizeof(float) : 0);

    static void Read(void* p_value, const Node& p_node, const Scope& p_scope) {
        ReadValue(p_node, *static_cast<V*>(p_value), p_scope);
    }

    static void Copy(void* p_to, const void* p_from, const CopyMap& p_copies) {
        // Assignment comes before remapping, because the copied handles still point at the
        // originals.
        if (p_to != p_from) {
            *static_cast<V*>(p_to) = *static_cast<const V*>(p_from);
        }
        RemapValue(*static_cast<V*>(p_to), p_copies);
    }

    static void ToNumbers([[maybe_unused]] const void* p_value, [[maybe_unused]] float* p_numbers) {
        if constexpr (kIsNumber) {
            *p_numbers = static_cast<float>(*static_cast<const V*>(p_value));
        } else if constexpr (kIsFloatTuple<V>) {
            std::memcpy(p_numbers, p_value, sizeof(V));
        }
    }

    // Undoes ToNumbers for values that may lie between two keys. A bool is true from 0.5 upwards,
    // so a blend from false to true flips halfway; integers and enums go to a whole number, so 2.6
    // gives 3. With no channels it does nothing.
    static void FromNumbers([[maybe_unused]] void* p_value, [[maybe_unused]] const float* p_numbers) {
        if constexpr (std::is_same_v<V, bool>) {
            *static_cast<V*>(p_value) = *p_numbers >= 0.5f;
        } else if constexpr (std::is_floating_point_v<V>) {
            *static_cast<V*>(p_value) = *p_numbers;
        } else if constexpr (kIsNumber) {
            *static_cast<V*>(p_value) = static_cast<V>(RoundToInt(*p_numbers));
        } else if constexpr (kIsFloatTuple<V>) {
            std::memcpy(p_value, p_numbers, sizeof(V));
        }
    }

    static constexpr ValueType kType{&typeid(V), &Read, &Copy, kChannels, &ToNumbers, &FromNumbers};
};

}  // namespace detail

}  // namespace engine
