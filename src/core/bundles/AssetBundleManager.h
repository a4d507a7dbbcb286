#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/Logging.h"
#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"

namespace velmora {

struct CarModelDataList;

/// What a request for a `T` gives: a sleeping template for `engine::Object`, else the shared asset.
template <class T>
using BundleAsset = std::conditional_t<std::is_same_v<T, engine::Object>, engine::Handle<T>, std::shared_ptr<T>>;

/// Gets whether the asset could be loaded, and the asset.
template <class T>
using BundleCallback = engine::Callback<bool, BundleAsset<T>>;

/// Hands out car bodies, sounds, music and backgrounds by key. A bundle is a folder of content, and a key is the name
/// of a file in it: with the bundle "templates/cars", "fury_body" is content/templates/cars/fury_body.yaml.
class AssetBundleManager : public ComponentWithLog {
public:
    static void Describe(engine::Schema<AssetBundleManager>& p_schema);

    /// The first call makes it from the template "AssetBundleManager" and starts loading the bundles.
    static engine::Handle<AssetBundleManager> Instance();

    /// Wait for this before asking for an asset: `co_await AssetBundleManager::WaitUntilLoaded()`.
    bool AreBundlesLoaded() const { return m_areBundlesLoaded; }
    static engine::Routine WaitUntilLoaded();

    /// Answers on a later step; but at once, with failure, when no loaded bundle has the key.
    template <class T>
    void GetAssetFromBundle(std::string_view p_assetKey, BundleCallback<T> p_callback) {
        if (const std::optional<Entry> entry = FindEntry(KindOf<T>(), p_assetKey)) {
            Start(Deliver<T>([entry] { return Load<T>(*entry); }, std::move(p_callback)));
        } else {
            p_callback(false, {});
        }
    }

    /// Empty when it cannot be had.
    template <class T>
    BundleAsset<T> GetAssetFromBundleSync(std::string_view p_assetKey) const {
        const std::optional<Entry> entry = FindEntry(KindOf<T>(), p_assetKey);
        BundleAsset<T> asset = entry ? Load<T>(*entry) : BundleAsset<T>();
        if (entry && !asset) {
            Log(fmt::format("Not able to load: <b>{}</b> from bundle: <b>{}</b> returning null", p_assetKey,
                            entry->bundle));
        }
        return asset;
    }

    /// A race's background texture or environment clip, on a later step. An empty key never calls back.
    template <class T>
    void GetTrackAssetsFromBundle(std::string_view p_assetKey, BundleCallback<T> p_callback) {
        if (!AcceptTrackKey(p_assetKey)) {
            return;
        }
        if (!m_hasTrackAssetsBundle) {
            Log("The bundle is null", engine::LogLevel::Error);
            p_callback(false, {});
            return;
        }
        const auto load = [key = std::string(p_assetKey)] { return std::dynamic_pointer_cast<T>(LoadTrackAsset(key)); };
        Start(Deliver<T>(load, std::move(p_callback)));
    }

private:
    struct Entry {
        std::string bundle;
        std::string assetName;
    };

    void OnStart() override;

    engine::Routine LoadBundles();
    engine::Routine PreloadCarBodies();
    void KeepCarBody(bool p_success, engine::Handle<engine::Object> p_body);
    std::optional<Entry> FindEntry(const engine::AssetKind& p_kind, std::string_view p_assetKey) const;
    bool AcceptTrackKey(std::string_view p_assetKey) const;
    static std::shared_ptr<engine::Asset> LoadTrackAsset(const std::string& p_assetKey);

    template <class T>
    static constexpr engine::AssetKind KindOf() {
        if constexpr (std::is_same_v<T, engine::Object>) {
            return engine::kTemplateFiles;
        } else {
            return T::kKind;
        }
    }

    template <class T>
    static BundleAsset<T> Load(const Entry& p_entry) {
        try {
            if constexpr (std::is_same_v<T, engine::Object>) {
                return engine::Assets::LoadTemplate(p_entry.assetName);
            } else {
                return engine::Assets::Load<T>(p_entry.assetName);
            }
        } catch (const engine::ContentError& error) {
            engine::Log(engine::LogLevel::Error, error.what());
            return {};
        }
    }

    template <class T>
    static engine::Routine Deliver(std::function<BundleAsset<T>()> p_load, BundleCallback<T> p_callback) {
        co_await engine::NextFrame{};
        const BundleAsset<T> asset = p_load();
        p_callback(static_cast<bool>(asset), asset);
    }

    std::vector<std::string> m_androidBundles;  // every device reports itself as Android
    std::shared_ptr<CarModelDataList> m_carModelDataList;
    std::vector<std::string> m_loadedBundles;
    std::vector<engine::Handle<engine::Object>> m_carList;
    bool m_hasTrackAssetsBundle = false;
    bool m_areBundlesLoaded = false;

    static inline engine::Handle<AssetBundleManager> s_instance;
};

}  // namespace velmora
