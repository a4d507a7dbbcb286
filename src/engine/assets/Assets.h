#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Handle.h"

namespace engine {

class Object;

/// The file behind an asset's name.
struct AssetFile {
    std::string name;      // "hud/fuel.svg"
    std::string relative;  // "images/hud/fuel.svg"
    std::filesystem::path path;

    std::string ReadBytes() const;
    Node ReadYaml() const;
    Location Where(int p_line = 0) const;
};

/// How to load the assets of one C++ type.
struct AssetLoader {
    AssetKind kind;
    const std::type_info* type = nullptr;
    /// Null for a described asset.
    std::shared_ptr<Asset> (*load)(const AssetFile&) = nullptr;
    /// Set for a type that the game can do without: it makes what a field holds when its file is missing.
    std::shared_ptr<Asset> (*standIn)() = nullptr;

    template <class T>
    static AssetLoader For() {
        AssetLoader loader{T::kKind, &typeid(T)};
        if constexpr (requires(const AssetFile& p_file) { T::Load(p_file); }) {
            loader.load = [](const AssetFile& p_file) -> std::shared_ptr<Asset> { return T::Load(p_file); };
        }
        if constexpr (requires { T::StandIn(); }) {
            loader.standIn = []() -> std::shared_ptr<Asset> { return T::StandIn(); };
        }
        return loader;
    }
};

/// The content folders, and the cache of what has been loaded from them. Faults throw `ContentError`.
class Assets {
public:
    /// Earlier roots hide the files of later ones. Forgets everything that was loaded.
    static void SetRoots(std::vector<std::filesystem::path> p_roots);

    /// The same instance every time. `p_askedFrom` is blamed when there is no such asset.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view p_name, const Location& p_askedFrom = {}) {
        return Cast<T>(Load(AssetLoader::For<T>(), p_name, p_askedFrom), p_askedFrom);
    }

    /// Null when there is no such file; a broken one still throws.
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view p_name) {
        return Exists<T>(p_name) ? Load<T>(p_name) : nullptr;
    }

    template <class T>
    static bool Exists(std::string_view p_name) {
        return Find(T::kKind, p_name).has_value();
    }

    /// The sorted names of a kind's assets, at any depth below one of its folders or all of it.
    static std::vector<std::string> List(const AssetKind& p_kind, std::string_view p_subfolder = {});
    static std::optional<AssetFile> Find(const AssetKind& p_kind, std::string_view p_name);
    static std::shared_ptr<Asset> Load(const AssetLoader& p_loader, std::string_view p_name,
                                       const Location& p_askedFrom);
    /// An asset that a field gives by name or, for a described one, as a map.
    static std::shared_ptr<Asset> Read(const AssetLoader& p_loader, const Node& p_node);
    /// The missing files that fields have been given stand-ins for.
    static const std::vector<ContentError>& MissingFiles();

    /// A file below the roots ("tracks/tutorial.yaml"), with the theme's `$names` replaced.
    static Node ReadYaml(std::string_view p_relativePath);
    /// A file's YAML as it is written, as it was read ahead or read now.
    static Node ParseFile(const AssetFile& p_file);
    /// Begins parsing these files on another thread, one after another, so that what reads them later finds them
    /// parsed: while a menu shows, for the race that may follow. A file that is asked for before the thread has come
    /// to it is parsed where it is asked for, and a broken one fails there, as it would have anyway. Each file read
    /// ahead is given out once. The thread has finished before the roots change or the program ends.
    static void ReadAhead(std::vector<AssetFile> p_files);
    /// The same for every file of the kind whose asset is not loaded yet.
    static void ReadAhead(const AssetKind& p_kind);

    /// The sleeping tree of content/templates/NAME.yaml, to be read or given to `Instantiate`.
    static Handle<Object> LoadTemplate(std::string_view p_name, const Location& p_askedFrom = {});
    static bool HasTemplate(std::string_view p_name);

    /// Drops the releasable assets that only the cache still holds.
    static void ReleaseUnused();
    /// Each asset of the kind in the cache.
    template <class T>
    static void ForEachLoaded(const std::function<void(T&)>& p_visit) {
        ForEachLoaded([&](Asset& p_asset) {
            if (auto* typed = dynamic_cast<T*>(&p_asset)) {
                p_visit(*typed);
            }
        });
    }
    static void ForEachLoaded(const std::function<void(Asset&)>& p_visit);

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Asset>& p_asset, const Location& p_askedFrom) {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(p_asset);
        if (!typed) {
            FailWrongType(*p_asset, typeid(T), p_askedFrom);
        }
        return typed;
    }

private:
    [[noreturn]] static void FailWrongType(const Asset& p_asset, const std::type_info& p_wanted,
                                           const Location& p_askedFrom);
};

inline constexpr AssetKind kTemplateFiles{"templates", ".yaml"};
inline constexpr AssetKind kSceneFiles{"scenes", ".yaml"};

}  // namespace engine
