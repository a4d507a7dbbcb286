/*
 * Finds, reads, copies and animates described members by name, and resolves the object paths that
 * content uses as references. A `TypeInfo` holds its own members and links to one base, so lookups
 * climb that chain and convert the instance address at each step. `Scope::Resolve` turns a path
 * into an object by an absolute, relative or nearest-match search. `FieldBinding` does the name
 * lookup once in `Bind`, then works on the field found for as long as its target lives.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

// Stops at a match in each branch, so objects below a match are not collected as rivals to it.
void CollectMatches(const Object& p_object, std::string_view p_path, std::vector<Object*>& p_matches) {
    if (const Handle<Object> match = p_object.Find(p_path)) {
        p_matches.push_back(match.Get());
        return;
    }
    for (int index = 0; index < p_object.ChildCount(); ++index) {
        CollectMatches(p_object.Child(index), p_path, p_matches);
    }
}

// Gives the scene's root for an object without a parent and null for the root itself, which ends
// the climb in `FindNearest`.
Object* Above(const Object& p_object) {
    Object& top = p_object.GetScene().Root();
    if (const Handle<Object> parent = p_object.Parent()) {
        return parent.Get();
    }
    return &p_object == &top ? nullptr : &top;
}

// Climbs one level at a time. A path that fits directly from the level wins at once, otherwise the
// branches below it are searched. Two matches at the same level are an error, but a match further
// up never competes with a nearer one.
Object* FindNearest(Object& p_from, std::string_view p_path, const Location& p_where) {
    const Object* searched = nullptr;
    for (const Object* level = &p_from; level; searched = level, level = Above(*level)) {
        if (const Handle<Object> child = level->Find(p_path)) {
            return child.Get();
        }
        std::vector<Object*> matches;
        for (int index = 0; index < level->ChildCount(); ++index) {
            // The branch just climbed out of was searched in the previous round without a match.
            if (&level->Child(index) != searched) {
                CollectMatches(level->Child(index), p_path, matches);
            }
        }
        if (matches.size() > 1) {
            throw ContentError(p_where, fmt::format("\"{}\" could be \"{}\" or \"{}\"; give more of its path", p_path,
                                                    matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return matches[0];
        }
    }
    return nullptr;
}

// Once a step fails, null is carried through the remaining names. Climbing with ".." from the root
// also gives null.
Object* FindRelative(Object* p_from, std::string_view p_path) {
    for (const std::string& name : Split(p_path, '/')) {
        if (p_from && name != ".") {
            p_from = name == ".." ? Above(*p_from) : p_from->Find(name).Get();
        }
    }
    return p_from;
}

int ChannelNamed(std::string_view p_name) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        // The length test matters, because "xy" would otherwise be found at 0. As an example, "b"
        // is not in "xyzw" and gives 2 from "rgba".
        if (p_name.size() == 1 && Contains(letters, p_name)) {
            return static_cast<int>(letters.find(p_name));
        }
    }
    return -1;
}

}  // namespace

Object& Scope::Resolve(std::string_view p_path, const Location& p_where) const {
    // Tested before the object, because an asset's scope has none and may still refer to
    // templates.
    if (p_path.starts_with(kTemplatePrefix)) {
        return *Assets::LoadTemplate(p_path.substr(kTemplatePrefix.size()), p_where);
    }
    if (!object) {
        throw ContentError(p_where, fmt::format("expected \"template:NAME\", found \"{}\"", p_path));
    }
    Object* found = nullptr;
    if (p_path.empty()) {
        found = object;
    } else if (p_path.starts_with('/')) {
        found = FindRelative(&object->GetScene().Root(), p_path.substr(1));
    } else {
        // "./a" and "../a" are followed step by step from this object, while a bare "a" is
        // searched for ever further out.
        found = p_path.starts_with('.') ? FindRelative(object, p_path) : FindNearest(*object, p_path, p_where);
    }
    if (!found) {
        throw ContentError(p_where,
                           fmt::format("there is no object \"{}\" to be found from \"{}\"", p_path, object->Path()));
    }
    return *found;
}

FieldInfo& FieldInfo::Required() {
    m_required = true;
    return *this;
}

FieldInfo& FieldInfo::Positive() {
    m_positive = true;
    return *this;
}

namespace {

/// For a list, such as a range, whether every item is.
bool IsPositive(const Node& p_value) {
    // Nested lists are checked too, and an empty list passes.
    return p_value.IsList() ? std::ranges::all_of(p_value.Items(), IsPositive) : p_value.AsFloat() > 0.0f;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& p_type) : m_name(ShortTypeName(p_type)) {}

// The class's own fields come before inherited ones, so a field hides a base field of the same
// name. The returned owner is the address of the class that described the field, so pass that on
// and not `p_self`.
Member<FieldInfo> TypeInfo::FindField(void* p_self, std::string_view p_name) const {
    const auto found = std::ranges::find(m_fields, p_name, &FieldInfo::Name);
    if (found != m_fields.end()) {
        return {found->get(), p_self};
    }
    return m_base ? m_base->FindField(m_toBase(p_self), p_name) : Member<FieldInfo>();
}

Member<MethodInfo> TypeInfo::FindMethod(void* p_self, std::string_view p_name) const {
    const auto found = std::ranges::find(m_methods, p_name, &MethodInfo::Name);
    if (found != m_methods.end()) {
        return {found->get(), p_self};
    }
    return m_base ? m_base->FindMethod(m_toBase(p_self), p_name) : Member<MethodInfo>();
}

void TypeInfo::Read(void* p_self, const Node& p_fields, const Scope& p_scope) const {
    for (const auto& [name, value] : p_fields.Entries()) {
        const Member<FieldInfo> field = FindField(p_self, name);
        if (!field) {
            value.Fail(fmt::format("{} has no field \"{}\"; it has: {}", m_name, name, FieldNames()));
        }
        // Checked before reading, so a refused value never reaches the field or its setter.
        if (field.info->MustBePositive() && !IsPositive(value)) {
            value.Fail(fmt::format("expected \"{}\" to be above 0", name));
        }
        field.info->Read(field.owner, value, p_scope);
    }
    // Required fields are checked last, over the whole base chain, so the given fields are already
    // written when this throws.
    for (const TypeInfo* type = this; type; type = type->m_base) {
        for (const std::unique_ptr<FieldInfo>& field : type->m_fields) {
            if (field->IsRequired() && !p_fields[field->Name()]) {
                p_fields.Fail(fmt::format("{} needs its field \"{}\"", m_name, field->Name()));
            }
        }
    }
}

// Base fields are copied first, so a setter in the derived class runs with the inherited fields
// already in place. The cast only serves the address conversion.
void TypeInfo::Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const {
    if (m_base) {
        m_base->Copy(m_toBase(p_to), m_toBase(const_cast<void*>(p_from)), p_copies);
    }
    for (const std::unique_ptr<FieldInfo>& field : m_fields) {
        field->Copy(p_to, p_from, p_copies);
    }
}

// A later call replaces the base. `TypeOf` relies on this: it sets `Component` first, and a
// `Describe` may then name a closer base.
void TypeInfo::SetBase(const TypeInfo& p_base, void* (*p_toBase)(void*)) {
    m_base = &p_base;
    m_toBase = p_toBase;
}

// Takes ownership. The returned reference stays valid as the list grows, because the list holds
// pointers.
FieldInfo& TypeInfo::AddField(FieldInfo* p_adopted) {
    return *m_fields.emplace_back(p_adopted);
}

void TypeInfo::AddMethod(MethodInfo* p_adopted) {
    m_methods.emplace_back(p_adopted);
}

std::string TypeInfo::FieldNames() const {
    std::vector<std::string> names;
    for (const TypeInfo* type = this; type; type = type->m_base) {
        for (const std::unique_ptr<FieldInfo>& field : type->m_fields) {
            names.emplace_back(field->Name());
        }
    }
    return Join(names, ", ");
}

std::string QualifiedTypeName(const std::type_info& p_type) {
    // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(p_type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : p_type.name();
}

std::string ShortTypeName(const std::type_info& p_type) {
    const std::string name = QualifiedTypeName(p_type);
    // Searches backwards from the first '<', so colons in template arguments don't count:
    // "engine::Box<engine::Object>" gives "Box<engine::Object>". Without a colon, `npos + 1` wraps
    // to 0 and the whole name is kept.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

FieldBinding FieldBinding::Bind(Object& p_object, std::string_view p_field, const Location& p_where) {
    std::vector<std::string> names = Split(p_field, '.');
    FieldBinding binding;
    binding.m_object = &p_object;
    binding.m_lifetime = p_object.GetLifetime();
    Member<TypeInfo> type{&TypeOf<Object>(), &p_object};

    // The object's own fields take precedence over a component's name. For "Image.color.a",
    // "Image" is no field of the object, so it selects the component and is dropped, leaving
    // "color" and "a", which is channel 3.
    if (names.size() > 1 && !type.info->FindField(type.owner, names[0])) {
        const Component& component = Registry::Instance().RequireComponent(p_object, names[0], p_where);
        type = Registry::Instance().Describe(component);
        // The binding now ends with the component, which may be destroyed before its object.
        binding.m_lifetime = component.GetLifetime();
        names.erase(names.begin());
    }
    binding.m_field = type.info->FindField(type.owner, names[0]);
    if (!binding.m_field) {
        throw ContentError(p_where, fmt::format("{} has no field \"{}\"", type.info->Name(), names[0]));
    }
    if (names.size() > 1) {
        binding.m_channel = ChannelNamed(names[1]);
        // A channel must exist in the field: "w" is 3, which a field of three channels refuses.
        if (names.size() > 2 || binding.m_channel < 0 || binding.m_channel >= binding.m_field.info->Type().channels) {
            throw ContentError(p_where, fmt::format("\"{}\" names no channel of \"{}\"", p_field, names[0]));
        }
    }
    return binding;
}

bool FieldBinding::operator==(const FieldBinding& p_other) const {
    return m_lifetime == p_other.m_lifetime && m_field.info == p_other.m_field.info && m_channel == p_other.m_channel;
}

Vec4 FieldBinding::Get() const {
    // Starts at zero, so a dead target or an unused channel reads as 0. A single channel is
    // returned in x.
    std::array<float, 4> numbers{};
    if (*this) {
        m_field.info->GetNumbers(m_field.owner, numbers.data());
    }
    if (m_channel >= 0) {
        return {numbers[static_cast<std::size_t>(m_channel)], 0.0f, 0.0f, 0.0f};
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldBinding::Set(const Vec4& p_numbers) const {
    if (!*this) {
        return;
    }
    std::array numbers{p_numbers.x, p_numbers.y, p_numbers.z, p_numbers.w};
    if (m_channel >= 0) {
        // `SetNumbers` writes the whole value, so the other channels are fetched first: setting
        // channel 1 of (1, 2, 3) to 5 writes (1, 5, 3).
        m_field.info->GetNumbers(m_field.owner, numbers.data());
        numbers[static_cast<std::size_t>(m_channel)] = p_numbers.x;
    }
    m_field.info->SetNumbers(m_field.owner, numbers.data());
}

void FieldBinding::Assign(const Node& p_value) const {
    if (m_channel >= 0) {
        // `Set` makes its own check that the target is alive.
        Set(Vec4(p_value.AsFloat()));
    } else if (*this) {
        // References in the value are resolved from the bound object, also when the field belongs
        // to a component.
        m_field.info->Read(m_field.owner, p_value, Scope{m_object});
    }
}

}  // namespace engine
