#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/base/Handle.h"

namespace engine {

class Component;
class Object;

/// What the references in a value are relative to. An asset has no object, and can refer only to templates.
struct Scope {
    Object* object = nullptr;

    /// The object that a reference names; see docs/content.md. Throws a `ContentError`.
    Object& Resolve(std::string_view p_path, const Location& p_where) const;
};

/// The objects and components of a tree that is being copied, by slot, and their copies.
using CopyMap = std::unordered_map<std::uint32_t, Tracked*>;

/// What the engine can do with the values of one C++ type, given only their addresses.
struct ValueType {
    const std::type_info* type;
    void (*read)(void* p_value, const Node&, const Scope&);
    /// Assigns, then points the references inside at their copies.
    void (*copy)(void* p_to, const void* p_from, const CopyMap&);
    /// How many numbers an animation can drive: 1 for a number, bool or enum, up to 4 for vectors and colours, or 0.
    int channels;
    void (*toNumbers)(const void* p_value, float* p_numbers);
    void (*fromNumbers)(void* p_value, const float* p_numbers);
};

/// One described field. Its owner is passed as the address of the class that described it.
class FieldInfo {
public:
    FieldInfo(std::string_view p_name, const ValueType& p_type) : m_name(p_name), m_type(p_type) {}
    virtual ~FieldInfo() = default;

    /// Content must give this field.
    FieldInfo& Required();
    /// Content must give a number above 0, if it gives one.
    FieldInfo& Positive();

    std::string_view Name() const { return m_name; }
    const ValueType& Type() const { return m_type; }
    bool IsRequired() const { return m_required; }
    bool MustBePositive() const { return m_positive; }

    virtual void Read(void* p_owner, const Node& p_node, const Scope& p_scope) const = 0;
    virtual void Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const = 0;
    virtual void GetNumbers(const void* p_owner, float* p_numbers) const = 0;
    virtual void SetNumbers(void* p_owner, const float* p_numbers) const = 0;

private:
    std::string_view m_name;
    const ValueType& m_type;
    bool m_required = false;
    bool m_positive = false;
};

/// One described method, which takes one argument or none.
class MethodInfo {
public:
    MethodInfo(std::string_view p_name, const std::type_info* p_argument) : m_name(p_name), m_argument(p_argument) {}
    virtual ~MethodInfo() = default;

    std::string_view Name() const { return m_name; }
    /// Null when it takes none.
    const std::type_info* ArgumentType() const { return m_argument; }

    virtual std::any ReadArgument(const Node& p_node, const Scope& p_scope) const = 0;
    virtual void RemapArgument(std::any& p_argument, const CopyMap& p_copies) const = 0;
    virtual void Call(void* p_owner, const std::any& p_argument) const = 0;

private:
    std::string_view m_name;
    const std::type_info* m_argument;
};

/// A field or a method, with the address to pass as its owner.
template <class Info>
struct Member {
    const Info* info = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// The one description of a class, as its `Describe` wrote it. `p_self` is always the address of that class.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& p_type);

    /// The class's name without namespaces.
    const std::string& Name() const { return m_name; }
    Member<FieldInfo> FindField(void* p_self, std::string_view p_name) const;
    Member<MethodInfo> FindMethod(void* p_self, std::string_view p_name) const;

    /// Fills the fields from a map. An unknown key, or a missing required one, throws a `ContentError`.
    void Read(void* p_self, const Node& p_fields, const Scope& p_scope) const;
    void Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const;

    void SetBase(const TypeInfo& p_base, void* (*p_toBase)(void*));
    FieldInfo& AddField(FieldInfo* p_adopted);
    void AddMethod(MethodInfo* p_adopted);

private:
    std::string FieldNames() const;

    std::string m_name;
    const TypeInfo* m_base = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> m_fields;
    std::vector<std::unique_ptr<MethodInfo>> m_methods;
};

/// "Outer::Inner" as the compiler spells it, and "Inner".
std::string QualifiedTypeName(const std::type_info& p_type);
std::string ShortTypeName(const std::type_info& p_type);

/// A described field of one live object or component, found once and then driven cheaply, as animations do.
class FieldBinding {
public:
    FieldBinding() = default;

    /// "position", "rotation" (Euler degrees), "scale" and "active" are the object's own; "Image.color" is a
    /// component's, by its class or a base class. A last part of x, y, z, w or r, g, b, a picks one channel.
    /// Throws a `ContentError` that blames `p_where`.
    static FieldBinding Bind(Object& p_object, std::string_view p_field, const Location& p_where = {});

    /// False once the target is destroyed; the calls below then do nothing.
    explicit operator bool() const { return m_lifetime.IsAlive(); }
    bool operator==(const FieldBinding& p_other) const;

    /// 0 for a field that is not made of numbers, which only `Assign` can set.
    int Channels() const { return m_channel >= 0 ? 1 : m_field.info->Type().channels; }
    const std::type_info& Type() const { return m_channel >= 0 ? typeid(float) : *m_field.info->Type().type; }
    Vec4 Get() const;
    void Set(const Vec4& p_numbers) const;
    /// Sets the field as content would.
    void Assign(const Node& p_value) const;

private:
    Lifetime m_lifetime;
    Object* m_object = nullptr;
    Member<FieldInfo> m_field;
    int m_channel = -1;
};

}  // namespace engine
