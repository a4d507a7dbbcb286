#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

class CheckReport;

/// A component or asset class that content can name.
struct RegisteredType {
    std::string name;
    const TypeInfo* info = nullptr;
    /// At most one of these is set; neither is for an abstract class.
    Component* (*newComponent)() = nullptr;
    Asset* (*newAsset)() = nullptr;
    /// Whether a component is of this class or derives from it.
    bool (*matches)(const Component&) = nullptr;
};

/// Everything that the game tells the engine about itself. It is filled once, before any content loads.
class Registry {
public:
    static Registry& Instance();

    /// Registers component and asset classes under their names without namespaces.
    template <class... Types>
    void Add() {
        (AddAs<Types>(ShortTypeName(typeid(Types))), ...);
    }

    /// For a class whose plain name is taken.
    template <class T>
    void AddAs(std::string p_name) {
        RegisteredType type{std::move(p_name), &TypeOf<T>()};
        if constexpr (std::is_base_of_v<Component, T>) {
            type.matches = [](const Component& p_component) { return dynamic_cast<const T*>(&p_component) != nullptr; };
            if constexpr (std::is_default_constructible_v<T>) {
                type.newComponent = []() -> Component* { return new T(); };
            }
        } else {
            static_assert(std::is_base_of_v<Asset, T>, "only components and assets are registered");
            AddAssetLoader(AssetLoader::For<T>());
            if constexpr (std::is_default_constructible_v<T>) {
                type.newAsset = []() -> Asset* { return new T(); };
            }
        }
        AddType(typeid(T), std::move(type));
    }

    void AddSceneSource(SceneSource p_source) { m_sceneSources.push_back(std::move(p_source)); }
    /// A rule over the content as a whole, for velmora-check.
    void AddCheck(std::function<void(CheckReport&)> p_check) { m_checks.push_back(std::move(p_check)); }
    /// A rule that velmora-check applies to each scene, built but asleep.
    void AddSceneCheck(std::function<void(const Scene&, CheckReport&)> p_check) {
        m_sceneChecks.push_back(std::move(p_check));
    }

    const RegisteredType* Find(std::string_view p_name) const;
    const RegisteredType* Find(const std::type_info& p_type) const;
    /// The description of a component's own class; for one that is not registered, that of `Component`.
    Member<TypeInfo> Describe(const Component& p_component) const;

    /// The object's component of the class with this name, or of one derived from it. Throws a `ContentError`.
    Component& RequireComponent(const Object& p_object, std::string_view p_class, const Location& p_where) const;

    const std::vector<AssetLoader>& AssetLoaders() const { return m_assetLoaders; }
    const std::vector<SceneSource>& SceneSources() const { return m_sceneSources; }
    const auto& Checks() const { return m_checks; }
    const auto& SceneChecks() const { return m_sceneChecks; }

private:
    void AddType(const std::type_info& p_type, RegisteredType p_entry);
    void AddAssetLoader(const AssetLoader& p_loader);

    std::map<std::string, RegisteredType, std::less<>> m_byName;
    std::unordered_map<std::type_index, const RegisteredType*> m_byType;
    std::vector<AssetLoader> m_assetLoaders;
    std::vector<SceneSource> m_sceneSources;
    std::vector<std::function<void(CheckReport&)>> m_checks;
    std::vector<std::function<void(const Scene&, CheckReport&)>> m_sceneChecks;
};

}  // namespace engine
