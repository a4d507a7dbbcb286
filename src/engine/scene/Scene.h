#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// A tree of objects that is loaded and unloaded as one. It sleeps while it is built: nothing in it is active yet.
class Scene : public Tracked {
public:
    explicit Scene(std::string p_name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    /// The nameless object that the top objects hang from; search from it, and never change it.
    Object& Root() const { return *m_root; }
    Object& CreateObject(std::string p_name);

private:
    std::string m_name;
    std::unique_ptr<Object> m_root;
};

/// Makes scenes out of something other than content/scenes, as tracks are.
struct SceneSource {
    /// Each file of this kind is a scene of that name.
    std::string_view folder;
    std::string_view extension;
    /// Fills the sleeping scene, or throws a `ContentError`.
    std::function<void(Scene&)> build;
};

enum class LoadMode { Single, Additive };

/// The loaded scenes.
class Scenes {
public:
    /// Loads finish in request order, one at the start of each following step. `Single` first unloads every loaded
    /// scene and makes the new one active. A missing or broken scene logs an error, changes nothing and fails.
    static Operation Load(std::string p_name, LoadMode p_mode = LoadMode::Single);
    static Operation Unload(std::string p_name);
    /// For the first scene and for tests; never from inside a step. Throws a `ContentError`.
    static Scene& LoadNow(const std::string& p_name, LoadMode p_mode = LoadMode::Single);
    /// Builds a scene without waking or listing it.
    static std::unique_ptr<Scene> Build(const std::string& p_name);

    static bool Exists(std::string_view p_name);
    /// Every scene that could be loaded.
    static std::vector<std::string> Available();
    static bool IsLoading();

    /// Where new objects go. Before the first load it is an empty scene without a name.
    static Scene& Active();
    static void SetActive(Scene& p_scene);
    static Handle<Scene> Find(std::string_view p_name);
    /// In load order.
    static std::vector<Handle<Scene>> Loaded();
    /// The loaded scenes, then the one that holds what is kept across scenes.
    static std::vector<Handle<Scene>> All();

    /// After the scene's objects are created and enabled, before any is started.
    static inline Event<Scene&, LoadMode> onLoaded;
    static inline Event<const std::string&> onUnloaded;
};

/// The first component of a type, base class or interface in any scene.
template <class T>
Handle<T> FindInScenes(Search p_search = Search::ActiveOnly) {
    for (const Handle<Scene>& scene : Scenes::All()) {
        if (const Handle<T> found = scene->Root().GetInChildren<T>(p_search)) {
            return found;
        }
    }
    return {};
}

template <class T>
std::vector<Handle<T>> FindAllInScenes(Search p_search = Search::ActiveOnly) {
    std::vector<Handle<T>> all;
    for (const Handle<Scene>& scene : Scenes::All()) {
        const std::vector<Handle<T>> found = scene->Root().GetAllInChildren<T>(p_search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// The first object with this name, or at the end of this path ("InGameUI/hud"), at any depth of any scene.
Handle<Object> FindObject(std::string_view p_path, Search p_search = Search::ActiveOnly);

/// Builds one object, written as in a scene file (so it may `use` a template), under a parent or a scene's root.
Handle<Object> BuildObject(const Node& p_description, Object& p_parent);

}  // namespace engine
