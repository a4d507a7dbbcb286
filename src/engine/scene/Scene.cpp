/*
 * Holds the loaded scenes, the scene for objects kept across loads, and a queue of requests. Load
 * and Unload only queue and hand back an Operation; FinishNextSceneRequest carries out one request
 * per call, through LoadNow or UnloadNow. A scene is built asleep, joins the list, is woken and is
 * then announced. Unloading destroys the objects first, then the scene, and then announces its
 * name. Destroying or waking objects can run code that changes these same lists, so the loops look
 * at them afresh.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SceneRequest {
    std::string name;
    std::optional<LoadMode> mode;  // none for an unload
    Operation operation;
};

struct SceneList {
    std::vector<std::unique_ptr<Scene>> loaded;
    // Not in the loaded list, so neither UnloadAll nor Scenes::Find reaches it.
    std::unique_ptr<Scene> kept;
    // Empty until someone asks for or sets the active scene.
    Handle<Scene> active;
    std::deque<SceneRequest> requests;
};

SceneList g_scenes;

std::unique_ptr<Scene> MakeAwakeScene(std::string p_name) {
    auto scene = std::make_unique<Scene>(std::move(p_name));
    World::Wake(*scene);
    return scene;
}

Scene& KeptScene() {
    if (!g_scenes.kept) {
        g_scenes.kept = MakeAwakeScene("kept across scenes");
    }
    return *g_scenes.kept;
}

void DestroyObjects(const Scene& p_scene) {
    // What the objects create as they go is destroyed in its turn.
    while (p_scene.Root().ChildCount() > 0) {
        for (const Handle<Object>& object : p_scene.Root().Children()) {
            // Destroying one object may destroy its siblings or move them to another scene, such
            // as the kept one; those are left alone.
            if (object && &object->GetScene() == &p_scene) {
                DestroyNow(*object);
            }
        }
    }
    World::EndStep();
}

void UnloadNow(Scene& p_scene) {
    // Copied, because the scene is freed before the event is raised.
    const std::string name = p_scene.Name();
    DestroyObjects(p_scene);
    std::erase_if(g_scenes.loaded, [&](const std::unique_ptr<Scene>& p_each) { return p_each.get() == &p_scene; });
    Scenes::onUnloaded.Raise(name);
}

void UnloadAll() {
    while (!g_scenes.loaded.empty()) {
        // Takes the front one each time, since listeners to the unload may alter the list.
        UnloadNow(*g_scenes.loaded.front());
    }
}

const SceneSource* FindSource(std::string_view p_name) {
    for (const SceneSource& source : Registry::Instance().SceneSources()) {
        // The first registered source that has a file of this name wins.
        if (Assets::Find({source.folder, source.extension}, p_name)) {
            return &source;
        }
    }
    return nullptr;
}

Handle<Object> FindBelow(const Object& p_object, std::string_view p_path, Search p_search) {
    // The path is tried from this object, then from each descendant, depth first. For
    // "Door/Handle" that finds a Door at any depth that has a Handle below it. With ActiveOnly, an
    // inactive match is dropped and the search goes on further down.
    Handle<Object> found = p_object.Find(p_path);
    if (found && p_search == Search::ActiveOnly && !found->IsActiveInHierarchy()) {
        found.Reset();
    }
    for (int index = 0; !found && index < p_object.ChildCount(); ++index) {
        found = FindBelow(p_object.Child(index), p_path, p_search);
    }
    return found;
}

Operation Request(std::string p_name, std::optional<LoadMode> p_mode) {
    g_scenes.requests.push_back({std::move(p_name), p_mode, Operation::Begin()});
    return g_scenes.requests.back().operation;
}

}  // namespace

Scene::Scene(std::string p_name) : m_name(std::move(p_name)), m_root(new Object({}, *this)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string p_name) {
    return Object::Create(std::move(p_name), *m_root);
}

Operation Scenes::Load(std::string p_name, LoadMode p_mode) {
    return Request(std::move(p_name), p_mode);
}

Operation Scenes::Unload(std::string p_name) {
    return Request(std::move(p_name), std::nullopt);
}

Scene& Scenes::LoadNow(const std::string& p_name, LoadMode p_mode) {
    // Built before anything is unloaded, so a missing or broken scene throws while the current
    // ones are still whole.
    std::unique_ptr<Scene> built = Build(p_name);
    if (p_mode == LoadMode::Single) {
        UnloadAll();
        RenderSettings::Current() = {};
    }
    // Listed before it wakes, so that code run by waking can already find it by name.
    Scene& scene = *g_scenes.loaded.emplace_back(std::move(built));
    World::Wake(scene);
    onLoaded.Raise(scene, p_mode);
    return scene;
}

std::unique_ptr<Scene> Scenes::Build(const std::string& p_name) {
    auto scene = std::make_unique<Scene>(p_name);
    // A scene file takes precedence over a source with the same name.
    if (const std::optional<AssetFile> file = Assets::Find(kSceneFiles, p_name)) {
        TreeBuilder::Build(PlanObjects(Node::Parse(file->ReadBytes(), file->Where().file)), scene->Root());
    } else if (const SceneSource* source = FindSource(p_name)) {
        source->build(*scene);
    } else {
        throw ContentError({}, fmt::format("there is no scene \"{}\"", p_name));
    }
    return scene;
}

bool Scenes::Exists(std::string_view p_name) {
    return Assets::Find(kSceneFiles, p_name) || FindSource(p_name);
}

std::vector<std::string> Scenes::Available() {
    std::vector<std::string> names = Assets::List(kSceneFiles);
    for (const SceneSource& source : Registry::Instance().SceneSources()) {
        std::ranges::move(Assets::List({source.folder, source.extension}), std::back_inserter(names));
    }
    return names;
}

bool Scenes::IsLoading() {
    return !g_scenes.requests.empty();
}

Scene& Scenes::Active() {
    // Falls back to the first loaded scene and remembers it. With none loaded, an unnamed empty
    // one is made and listed like the others, so a load in Single mode removes it again.
    if (!g_scenes.active) {
        if (g_scenes.loaded.empty()) {
            g_scenes.loaded.push_back(MakeAwakeScene({}));
        }
        g_scenes.active = *g_scenes.loaded.front();
    }
    return *g_scenes.active;
}

void Scenes::SetActive(Scene& p_scene) {
    g_scenes.active = p_scene;
}

Handle<Scene> Scenes::Find(std::string_view p_name) {
    // With several scenes of one name, the one loaded first is found.
    const auto found = std::ranges::find(g_scenes.loaded, p_name, &Scene::Name);
    return found == g_scenes.loaded.end() ? nullptr : found->get();
}

std::vector<Handle<Scene>> Scenes::Loaded() {
    std::vector<Handle<Scene>> scenes;
    scenes.reserve(g_scenes.loaded.size() + 1);
    for (const std::unique_ptr<Scene>& scene : g_scenes.loaded) {
        scenes.emplace_back(*scene);
    }
    return scenes;
}

std::vector<Handle<Scene>> Scenes::All() {
    std::vector<Handle<Scene>> scenes = Loaded();
    // Comes last, so FindObject prefers a match in a loaded scene.
    scenes.emplace_back(KeptScene());
    return scenes;
}

Handle<Object> FindObject(std::string_view p_path, Search p_search) {
    for (const Handle<Scene>& scene : Scenes::All()) {
        if (const Handle<Object> found = FindBelow(scene->Root(), p_path, p_search)) {
            return found;
        }
    }
    return {};
}

Handle<Object> BuildObject(const Node& p_description, Object& p_parent) {
    const std::vector<Handle<Object>> objects = TreeBuilder::Build(PlanObjects(p_description), p_parent);
    // Activity is worked out once the whole tree stands, so components that wake can find the rest
    // of it. They may also destroy objects further along, hence the check.
    for (const Handle<Object>& object : objects) {
        if (object) {
            World::RefreshActivity(*object);
        }
    }
    return objects.empty() ? nullptr : objects.front();
}

void KeepAcrossScenes(Object& p_object) {
    p_object.SetParent(KeptScene().Root());
}

void FinishNextSceneRequest() {
    if (g_scenes.requests.empty()) {
        return;
    }
    // The request stays at the front until it is done, so IsLoading is still true while the scene
    // wakes, and requests made meanwhile queue up behind it.
    const SceneRequest request = g_scenes.requests.front();
    try {
        if (request.mode) {
            Scenes::LoadNow(request.name, *request.mode);
        } else if (const Handle<Scene> scene = Scenes::Find(request.name)) {
            UnloadNow(*scene);
        }
        request.operation.Finish();
    } catch (const std::exception& error) {
        LogError("the scene \"{}\" can't be loaded: {}", request.name, error.what());
        request.operation.Finish(Operation::Status::Failed);
    }
    g_scenes.requests.pop_front();
}

void DestroyAllScenes() {
    // Objects that are going may still call on, or even create, others.
    while (!g_scenes.loaded.empty() || KeptScene().Root().ChildCount() > 0) {
        UnloadAll();
        DestroyObjects(KeptScene());
    }
    g_scenes = {};
}

}  // namespace engine
