/*
 * Looks up registered classes by name or by C++ type, and collects the loaders for asset files.
 * The entries live in the map by name, and the map by type points into it, which holds because
 * std::map never moves its nodes. Lookups answer null for an unknown class, while RequireComponent
 * turns that into an error that carries the place in the content.
 */
#include "engine/scene/Registry.h"

#include <algorithm>

namespace engine {

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

const RegisteredType* Registry::Find(std::string_view p_name) const {
    const auto found = m_byName.find(p_name);
    return found == m_byName.end() ? nullptr : &found->second;
}

const RegisteredType* Registry::Find(const std::type_info& p_type) const {
    const auto found = m_byType.find(p_type);
    return found == m_byType.end() ? nullptr : found->second;
}

Member<TypeInfo> Registry::Describe(const Component& p_component) const {
    auto* component = const_cast<Component*>(&p_component);
    if (const RegisteredType* type = Find(typeid(p_component))) {
        // The cast to void* gives the start of the whole object, to go with the description of its
        // most derived class. The lookup is by exact type, so an unregistered subclass of a
        // registered class falls through to Component.
        return {type->info, dynamic_cast<void*>(component)};
    }
    return {&TypeOf<Component>(), component};
}

Component& Registry::RequireComponent(const Object& p_object, std::string_view p_class, const Location& p_where) const {
    const RegisteredType* type = Find(p_class);
    // Asset classes are registered too, but have no matcher.
    if (!type || !type->matches) {
        throw ContentError(p_where, fmt::format("\"{}\" is not a registered kind of component", p_class));
    }
    for (const std::unique_ptr<Component>& component : p_object.Components()) {
        if (type->matches(*component)) {
            return *component;
        }
    }
    throw ContentError(p_where, fmt::format("expected a {} on \"{}\"", p_class, p_object.Path()));
}

void Registry::AddType(const std::type_info& p_type, RegisteredType p_entry) {
    const auto [entry, isNew] = m_byName.try_emplace(p_entry.name, p_entry);
    // Registering the same class twice under one name is harmless; only a different class with
    // that name is refused.
    if (!isNew && entry->second.info != p_entry.info) {
        throw std::logic_error(fmt::format("two classes are registered as {}; use AddAs for one", p_entry.name));
    }
    // A class registered under two names is found by both, and its type leads to the latest.
    m_byType[p_type] = &entry->second;
}

void Registry::AddAssetLoader(const AssetLoader& p_loader) {
    const bool isKnown = std::ranges::any_of(m_assetLoaders, [&](const AssetLoader& p_known) {
        return p_known.kind.folder == p_loader.kind.folder && p_known.kind.extension == p_loader.kind.extension;
    });
    if (!isKnown) {
        // Files in the shared data folder are of many classes, so each must name its own.
        m_assetLoaders.push_back(p_loader.kind.folder == Asset::kKind.folder ? AssetLoader::For<Asset>() : p_loader);
    }
}

}  // namespace engine
