/*
 * Turns a key made of a theme, a slash and an item into a skyline texture or a sky clip. Both
 * loaders split the key first, and give null when the theme does not load or the item is not one
 * they serve. A texture is drawn only when nobody still holds the one for the same key, while a
 * clip is made anew on each call.
 */
#include "road/tracks/TrackAssets.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Texture.h"
#include "road/tracks/CityTheme.h"
#include "road/tracks/SkyClip.h"
#include "road/tracks/Skyline.h"

namespace velmora {

namespace {

constexpr std::string_view kClipExtension = ".anim";

/// The theme before the key's slash, or null, and the rest of the key.
std::pair<std::shared_ptr<CityTheme>, std::string_view> SplitKey(std::string_view p_key) {
    const std::size_t slash = p_key.find('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return {engine::Assets::TryLoad<CityTheme>(p_key.substr(0, slash)), p_key.substr(slash + 1)};
}

}  // namespace

std::shared_ptr<engine::Texture> LoadTrackTexture(std::string_view p_key) {
    // A band is shared while anybody shows it, and is too large to keep any longer.
    static std::map<std::string, std::weak_ptr<engine::Texture>> inUse;

    const auto [theme, layer] = SplitKey(p_key);
    if (!theme || (layer != "day" && layer != "night" && layer != "alpha")) {
        return nullptr;
    }
    // The entry is made only once the key has passed its checks, so refused keys leave nothing in
    // the map.
    std::weak_ptr<engine::Texture>& known = inUse[std::string(p_key)];
    std::shared_ptr<engine::Texture> texture = known.lock();
    if (!texture) {
        const Skyline skyline(*theme);
        texture = layer == "day"     ? skyline.DayTexture()
                  : layer == "night" ? skyline.NightTexture()
                                     : skyline.AlphaTexture();
        texture->SetName(std::string(p_key));
        known = texture;
    }
    return texture;
}

std::shared_ptr<engine::AnimationClip> LoadTrackClip(std::string_view p_key) {
    const auto [theme, file] = SplitKey(p_key);
    if (!theme || !file.ends_with(kClipExtension)) {
        return nullptr;
    }
    const std::string_view name = file.substr(0, file.size() - kClipExtension.size());
    std::shared_ptr<engine::AnimationClip> clip = MakeSkyClip(*theme, RaceConditionsMapping::iGetWeather(name));
    clip->SetName(std::string(name));
    return clip;
}

// Without a slash, npos plus one wraps to 0, so a bare "sunny.anim" also gives "sunny". The result
// looks into the key's own characters and must not outlive them.
std::string_view SkyClipName(std::string_view p_key) {
    const std::string_view file = p_key.substr(p_key.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace velmora
