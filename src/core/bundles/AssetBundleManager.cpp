/*
 * Finds assets by key in the content folders that stand for bundles. Instance() finds or makes the
 * one manager and starts LoadBundles, which goes through one bundle a frame and sets the loaded
 * flag last. WaitUntilLoaded polls that flag, and FindEntry finds nothing before it is set. Track
 * assets take a path of their own, past FindEntry.
 */
#include "core/bundles/AssetBundleManager.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/items/CarModel.h"
#include "road/tracks/TrackAssets.h"

namespace velmora {
namespace {

constexpr std::string_view kTemplateName = "AssetBundleManager";
// Used for the log line alone; the asset itself is loaded by the bare key.
constexpr std::string_view kTrackKeyPrefix = "assets/assetbundlesdata/trackbackgroundassets/";
constexpr int kFramesBetweenPreloads = 3;

/// This bundle is not a folder: its pictures and clips are made from the city themes when they are asked for.
constexpr std::string_view kTrackAssetsBundle = "trackassets";

bool FolderHasFiles(std::string_view p_folder) {
    return !engine::Assets::List({p_folder, ""}).empty();
}

}  // namespace

void AssetBundleManager::Describe(engine::Schema<AssetBundleManager>& p_schema) {
    p_schema.Field("android_bundles", &AssetBundleManager::m_androidBundles).Required();
    p_schema.Field("car_model_data_list", &AssetBundleManager::m_carModelDataList);
}

engine::Handle<AssetBundleManager> AssetBundleManager::Instance() {
    if (s_instance) {
        return s_instance;
    }
    // A manager already placed in a scene is preferred, so its own bundle list is used instead of
    // the template's.
    s_instance = engine::FindInScenes<AssetBundleManager>();
    if (!s_instance) {
        s_instance = engine::Instantiate(*engine::Assets::LoadTemplate(kTemplateName))->Get<AssetBundleManager>();
    }
    engine::KeepAcrossScenes(s_instance->GetObject());
    s_instance->Start(s_instance->LoadBundles());
    return s_instance;
}

engine::Routine AssetBundleManager::WaitUntilLoaded() {
    while (!Instance()->AreBundlesLoaded()) {
        co_await engine::NextFrame{};
    }
}

void AssetBundleManager::OnStart() {
    // Calling Instance() here also starts the loading if nothing has asked for the manager yet. A
    // second manager fails the comparison and preloads nothing.
    if (Instance().Get() == this && m_carModelDataList) {
        Start(PreloadCarBodies());
    }
}

engine::Routine AssetBundleManager::LoadBundles() {
    for (const std::string& name : m_androidBundles) {
        Log("Loading bundle " + name);
        co_await engine::NextFrame{};
        // This name only sets the flag that GetTrackAssetsFromBundle tests. It stays out of
        // m_loadedBundles, where FindEntry would treat it as a folder.
        if (name == kTrackAssetsBundle) {
            m_hasTrackAssetsBundle = true;
        } else if (FolderHasFiles(name)) {
            m_loadedBundles.push_back(name);
        } else {
            Log(fmt::format("Could not load the bundle {}: the content has no files in such a folder", name),
                engine::LogLevel::Error);
            continue;
        }
        Log("Loaded bundle " + name);
    }
    // Set even when some bundles failed, or routines in WaitUntilLoaded would never go on.
    // Requests then search just the bundles that were found.
    m_areBundlesLoaded = true;
}

engine::Routine AssetBundleManager::PreloadCarBodies() {
    co_await WaitUntilLoaded();
    for (const auto& model : m_carModelDataList->CarModels) {
        GetAssetFromBundle<engine::Object>(model->ItemId + "_body", {this, &AssetBundleManager::KeepCarBody});
        // Leaves three frames between requests, which spreads the loading of the bodies instead of
        // putting it all in one frame.
        for (int frame = 0; frame < kFramesBetweenPreloads; ++frame) {
            co_await engine::NextFrame{};
        }
    }
}

void AssetBundleManager::KeepCarBody(bool p_success, engine::Handle<engine::Object> p_body) {
    if (p_success) {
        m_carList.push_back(p_body);
    }
}

std::optional<AssetBundleManager::Entry> AssetBundleManager::FindEntry(const engine::AssetKind& p_kind,
                                                                       std::string_view p_assetKey) const {
    // A request made too early counts as not found, so GetAssetFromBundle answers it with failure
    // at once and does not wait.
    if (!m_areBundlesLoaded) {
        Log("Bundles are not yet loaded, please await <b>AreBundlesLoaded</b>");
        return std::nullopt;
    }
    const std::string kindFolder = fmt::format("{}/", p_kind.folder);
    // The first match in loading order wins. With the kind folder "templates/", bundle
    // "templates/cars" and key "fury_body", the path is "templates/cars/fury_body" and the name
    // looked up is "cars/fury_body". Bundles of another kind fail the prefix test.
    for (const std::string& bundle : m_loadedBundles) {
        const std::string path = fmt::format("{}/{}", bundle, p_assetKey);
        if (path.starts_with(kindFolder) && engine::Assets::Find(p_kind, path.substr(kindFolder.size()))) {
            return Entry{bundle, path.substr(kindFolder.size())};
        }
    }
    return std::nullopt;
}

bool AssetBundleManager::AcceptTrackKey(std::string_view p_assetKey) const {
    if (p_assetKey.empty()) {
        Log("Track background asset is not set to this race", engine::LogLevel::Warning);
        return false;
    }
    Log(fmt::format("Asset key = {}{}", kTrackKeyPrefix, p_assetKey));
    return true;
}

std::shared_ptr<engine::Asset> AssetBundleManager::LoadTrackAsset(const std::string& p_assetKey) {
    // The clip is tried first, the texture only when there is none. The caller casts the result to
    // the type it wants, so an asset of the other type reaches its callback as a failure.
    if (auto clip = LoadTrackClip(p_assetKey)) {
        return clip;
    }
    return LoadTrackTexture(p_assetKey);
}

}  // namespace velmora
