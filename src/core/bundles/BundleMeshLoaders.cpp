/*
 * Gives mesh renderers the meshes of objects loaded from the bundles. Both loaders wait for the
 * bundle manager, ask for an object by key and take the mesh of a direct child with a given name.
 * The car loader derives its key from the names of its ancestors. It also holds one count in
 * LoadingManager from its creation until the answer comes or the part is disabled or destroyed.
 */
#include "core/bundles/BundleMeshLoaders.h"

#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadingManager.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace velmora {
namespace {

constexpr std::string_view kCockpitObject = "first_person";
constexpr std::string_view kCockpitPart = "1stperson";
constexpr std::string_view kFlagMesh = "team_flag";

// Looks at direct children only. Without a match the target keeps its mesh; if several children
// match, the last one wins.
void TakeMeshOfChild(const engine::Object& p_source, std::string_view p_childName, engine::MeshRenderer& p_target) {
    for (const engine::Handle<engine::Object>& child : p_source.Children()) {
        if (const auto renderer = child->Get<engine::MeshRenderer>(); renderer && child->Name() == p_childName) {
            p_target.SetMesh(renderer->GetMesh());
        }
    }
}

/// Empty when the hierarchy is not that deep.
std::string NameOfAncestor(engine::Handle<engine::Object> p_object, int p_levels) {
    for (; p_object && p_levels > 0; --p_levels) {
        p_object = p_object->Parent();
    }
    return p_object ? p_object->Name() : std::string();
}

}  // namespace

void LoadCarMeshFromAssetBundle::Describe(engine::Schema<LoadCarMeshFromAssetBundle>& p_schema) {
    p_schema.Field("is_flag_car", &LoadCarMeshFromAssetBundle::m_isFlagCar);
}

void LoadCarMeshFromAssetBundle::OnCreate() {
    m_isCounted = IsEnabled();  // a disabled part would never ask, and so never give its count back
    LoadingManager::CarMeshesFromBundleAmount += m_isCounted ? 1 : 0;
}

// Does nothing before OnStart, which makes the first request itself. A request restarted here is
// not counted again, because OnDisable has already given the count back.
void LoadCarMeshFromAssetBundle::OnEnable() {
    if (m_hasStarted && !m_hasAsked) {  // switching the object off ended the first wait
        Start(RequestMesh());
    }
}

void LoadCarMeshFromAssetBundle::OnStart() {
    SetSuppressLog(true);
    m_hasStarted = true;
    Start(RequestMesh());
}

engine::Routine LoadCarMeshFromAssetBundle::RequestMesh() {
    co_await AssetBundleManager::WaitUntilLoaded();
    // Marked only after the wait, so a wait that was cut short can be started again, while the
    // exchange keeps a second routine from asking twice.
    if (!std::exchange(m_hasAsked, true)) {
        AssetBundleManager::Instance()->GetAssetFromBundle<engine::Object>(
            FindCarName() + "_body", {this, &LoadCarMeshFromAssetBundle::OnBodyLoaded});
    }
}

void LoadCarMeshFromAssetBundle::OnBodyLoaded(bool p_success, engine::Handle<engine::Object> p_body) {
    // Comes before the success test, so that a failed load gives its count back too.
    StopCounting();
    if (p_success) {
        // For car "fury", a part named "door" takes the child "fury_door" and "first_person" takes
        // "fury_1stperson". A flag car takes "team_flag" whatever the part is called.
        const std::string partMesh =
            fmt::format("{}_{}", FindCarName(), Name() == kCockpitObject ? kCockpitPart : Name());
        TakeMeshOfChild(*p_body, m_isFlagCar ? kFlagMesh : partMesh, *Get<engine::MeshRenderer>());
    }
}

std::string LoadCarMeshFromAssetBundle::FindCarName() const {
    // The parts of a formula car lie deeper in their model than those of a road car.
    std::string name = NameOfAncestor(GetObject(), Name() == kCockpitObject ? 3 : 4);
    // A hierarchy that is too shallow gives an empty name, which also lands here and falls back to
    // the ancestor two levels up.
    if (!engine::Contains(name, "f1")) {
        name = NameOfAncestor(GetObject(), 2);
    }
    return engine::ReplaceAll(name, "(Clone)", "");
}

// Runs on arrival, on disabling and on destruction, but the exchange lets only the first of these
// lower the count.
void LoadCarMeshFromAssetBundle::StopCounting() {
    // A new load zeroes the count, and the parts of the old scene must not take it below that.
    if (std::exchange(m_isCounted, false) && LoadingManager::CarMeshesFromBundleAmount > 0) {
        --LoadingManager::CarMeshesFromBundleAmount;
    }
}

void LoadMeshFromAssetBundle::Describe(engine::Schema<LoadMeshFromAssetBundle>& p_schema) {
    p_schema.Field("target_mesh_filter", &LoadMeshFromAssetBundle::m_targetMeshFilter).Required();
    p_schema.Field("key", &LoadMeshFromAssetBundle::m_key).Required();
    p_schema.Field("mesh_name", &LoadMeshFromAssetBundle::m_meshName).Required();
}

engine::Routine LoadMeshFromAssetBundle::RequestMesh() {
    co_await AssetBundleManager::WaitUntilLoaded();
    AssetBundleManager::Instance()->GetAssetFromBundle<engine::Object>(
        m_key, {this, &LoadMeshFromAssetBundle::OnObjectLoaded});
}

void LoadMeshFromAssetBundle::OnObjectLoaded(bool p_success, engine::Handle<engine::Object> p_loaded) {
    // On failure the renderer keeps the mesh it had. The child's name is m_meshName as written,
    // with no car name put before it.
    if (p_success) {
        TakeMeshOfChild(*p_loaded, m_meshName, *m_targetMeshFilter);
    }
}

}  // namespace velmora
