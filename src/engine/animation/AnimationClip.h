#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Asset.h"

namespace engine {

struct AssetFile;

/// What happens at a clip's end. `Once` stops and rewinds; `Clamp` holds the last pose and counts as playing.
enum class WrapMode { Once, Loop, PingPong, Clamp };

/// Keyed values for described fields, and calls at given times. It names its targets by path and belongs to no
/// object: a `ClipPlayer` or an `Animator` binds it. The format is in docs/animation.md.
class AnimationClip : public Asset {
public:
    static constexpr AssetKind kKind{"clips", ".yaml"};

    struct Key {
        float time = 0.0f;
        /// A single number is repeated in every channel.
        Vec4 numbers{0.0f};
        /// Of the way from the previous key to this one.
        Ease ease = Ease::Linear;
        /// The value as written, for a field that is not made of numbers.
        Node source{};
    };

    struct Track {
        /// "scale", "Image.color.a", or either after an object's path and a colon.
        std::string target;
        /// In order of time, and never empty.
        std::vector<Key> keys;
        Location where{};
        /// False when a key is a word, which only a text, an enum or an asset can take.
        bool isNumeric = true;

        /// The last key at or before the time, or the first key.
        std::size_t KeyAt(float p_time) const;
        Vec4 Evaluate(float p_time) const;
    };

    struct TimedCalls {
        float time = 0.0f;
        Node calls;
    };

    static std::shared_ptr<AnimationClip> Load(const AssetFile& p_file);
    /// A clip written in place, or the name of a file in content/clips.
    static std::shared_ptr<AnimationClip> Read(const Node& p_node);

    /// Lengthens the clip to hold the keys.
    void AddTrack(Track p_track);
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<TimedCalls>& Events() const { return m_events; }

    /// In seconds.
    float Length() const { return m_length; }
    WrapMode Wrap() const { return m_wrap; }
    void SetWrap(WrapMode p_wrap) { m_wrap = p_wrap; }
    /// The layer that it starts on in a `ClipPlayer`.
    int Layer() const { return m_layer; }

private:
    static std::shared_ptr<AnimationClip> Parse(const Node& p_node);

    std::vector<Track> m_tracks;
    std::vector<TimedCalls> m_events;
    float m_length = 0.0f;
    WrapMode m_wrap = WrapMode::Once;
    int m_layer = 0;
};

}  // namespace engine
