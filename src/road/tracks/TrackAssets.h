#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace velmora {

/// A city's skyline: "<theme>/day", "<theme>/night" or "<theme>/alpha". Null for any other key.
std::shared_ptr<engine::Texture> LoadTrackTexture(std::string_view p_key);

/// A city's sky under the conditions of a clip name: "<theme>/<clip name>.anim". Null for any other key.
std::shared_ptr<engine::AnimationClip> LoadTrackClip(std::string_view p_key);
/// The clip name in such a key: "sunny" of "harbour/sunny.anim", by which the weather table knows it.
std::string_view SkyClipName(std::string_view p_key);

}  // namespace velmora
