#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/Values.h"

namespace engine {

namespace detail {

/// A field that is a data member, found at a fixed distance from its owner.
class DataField final : public FieldInfo {
public:
    DataField(std::string_view p_name, const ValueType& p_type, std::ptrdiff_t p_offset);

    void Read(void* p_owner, const Node& p_node, const Scope& p_scope) const override;
    void Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const override;
    void GetNumbers(const void* p_owner, float* p_numbers) const override;
    void SetNumbers(void* p_owner, const float* p_numbers) const override;

private:
    std::ptrdiff_t m_offset;
};

/// A field that is reached through a getter and a setter.
template <class T, class Getter, class Setter>
class PropertyField final : public FieldInfo {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    using Calls = ValueCalls<Value>;

    PropertyField(std::string_view p_name, Getter p_get, Setter p_set)
        : FieldInfo(p_name, Calls::kType), m_get(p_get), m_set(p_set) {}

    void Read(void* p_owner, const Node& p_node, const Scope& p_scope) const override {
        Value value = Get(p_owner);
        Calls::Read(&value, p_node, p_scope);
        Set(p_owner, std::move(value));
    }

    void Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const override {
        Value value = Get(p_from);
        RemapValue(value, p_copies);
        Set(p_to, std::move(value));
    }

    void GetNumbers([[maybe_unused]] const void* p_owner, [[maybe_unused]] float* p_numbers) const override {
        if constexpr (Calls::kChannels > 0) {
            const Value value = Get(p_owner);
            Calls::ToNumbers(&value, p_numbers);
        }
    }

    void SetNumbers([[maybe_unused]] void* p_owner, [[maybe_unused]] const float* p_numbers) const override {
        if constexpr (Calls::kChannels > 0) {
            Value value{};
            Calls::FromNumbers(&value, p_numbers);
            Set(p_owner, value);
        }
    }

private:
    Value Get(const void* p_owner) const { return std::invoke(m_get, *static_cast<const T*>(p_owner)); }
    void Set(void* p_owner, Value p_value) const { std::invoke(m_set, *static_cast<T*>(p_owner), std::move(p_value)); }

    Getter m_get;
    Setter m_set;
};

inline const std::type_info* FirstOrNull(const std::type_info* p_first = nullptr) {
    return p_first;
}

template <class T, class Function, class... Argument>
class DescribedMethod final : public MethodInfo {
public:
    static_assert(sizeof...(Argument) <= 1, "a described method takes one argument or none");

    DescribedMethod(std::string_view p_name, Function p_function)
        : MethodInfo(p_name, FirstOrNull(&typeid(Argument)...)), m_function(p_function) {}

    std::any ReadArgument([[maybe_unused]] const Node& p_node, [[maybe_unused]] const Scope& p_scope) const override {
        return std::any(ReadAs<Argument>(p_node, p_scope)...);
    }

    void RemapArgument([[maybe_unused]] std::any& p_argument, [[maybe_unused]] const CopyMap& p_copies) const override {
        (RemapValue(std::any_cast<Argument&>(p_argument), p_copies), ...);
    }

    void Call([[maybe_unused]] void* p_owner, [[maybe_unused]] const std::any& p_argument) const override {
        if constexpr (std::is_member_pointer_v<Function>) {
            (static_cast<T*>(p_owner)->*m_function)(std::any_cast<const Argument&>(p_argument)...);
        } else {
            m_function(std::any_cast<const Argument&>(p_argument)...);
        }
    }

private:
    Function m_function;
};

/// A string view is read and kept as a string.
template <class Argument>
using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<Argument>, std::string_view>, std::string,
                                  std::remove_cvref_t<Argument>>;

template <class Described>
Described* DescribedBy(void (*)(Schema<Described>&));

}  // namespace detail

/// What a class's `Describe` writes to. The one list serves loading, copying, animating, binding and checking.
/// Names must be string literals.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& p_type) : m_type(p_type) {}

    /// Inherits a base class's fields and methods. Needless for `Component` itself, and for a class that has no
    /// `Describe` of its own.
    template <class Parent>
    void Base() {
        m_type.SetBase(TypeOf<Parent>(),
                       [](void* p_self) -> void* { return static_cast<Parent*>(static_cast<T*>(p_self)); });
    }

    template <class Class, class V>
    FieldInfo& Field(std::string_view p_name, V Class::*p_member) {
        // On the ABIs that the game builds for, a pointer to a data member is its offset. Keeping only that spares
        // the compiler a class for every field in the game.
        V T::*member = p_member;
        std::ptrdiff_t offset = 0;
        static_assert(sizeof(member) == sizeof(offset));
        std::memcpy(&offset, &member, sizeof(offset));
        return m_type.AddField(new detail::DataField(p_name, detail::ValueCalls<V>::kType, offset));
    }

    /// A field whose changes must be noticed. The setter also runs while content loads, before `OnCreate`.
    /// Either may be a member function, or a lambda that takes the instance first.
    template <class Getter, class Setter>
    FieldInfo& Property(std::string_view p_name, Getter p_get, Setter p_set) {
        return m_type.AddField(new detail::PropertyField<T, Getter, Setter>(p_name, p_get, p_set));
    }

    /// Lets buttons, clip events and `Object::Send` call a method, with one argument or none.
    template <class Class, class Result, class... Argument>
    void Method(std::string_view p_name, Result (Class::*p_method)(Argument...)) {
        AddMethod<Argument...>(p_name, p_method);
    }
    template <class Class, class Result, class... Argument>
    void Method(std::string_view p_name, Result (Class::*p_method)(Argument...) const) {
        AddMethod<Argument...>(p_name, p_method);
    }
    template <class Result, class... Argument>
    void Method(std::string_view p_name, Result (*p_function)(Argument...)) {
        AddMethod<Argument...>(p_name, p_function);
    }

private:
    template <class... Argument, class Function>
    void AddMethod(std::string_view p_name, Function p_function) {
        m_type.AddMethod(new detail::DescribedMethod<T, Function, detail::Stored<Argument>...>(p_name, p_function));
    }

    TypeInfo& m_type;
};

/// The description of a class, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo type(typeid(T));
    static bool described = false;
    if (!std::exchange(described, true)) {
        Schema<T> schema(type);
        if constexpr (requires { T::Describe(schema); }) {
            if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
                schema.template Base<Component>();
            }
            T::Describe(schema);
        } else if constexpr (requires { &T::Describe; }) {
            schema.template Base<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
        }
    }
    return type;
}

}  // namespace engine
