#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Fenwold::Sonvale {

namespace Pool {
class SonvaleInstance;
class SonvalePool;
}  // namespace Pool
namespace View {
class SoundGroup;
}

/// One play of a sound. It is empty once that sound has ended, even though its pooled source plays others.
class PlayingSound {
public:
    PlayingSound() = default;
    explicit PlayingSound(Pool::SonvaleInstance& p_instance);

    /// For fading, panning or pitching the sound. Ask again each time rather than keep it.
    engine::Handle<engine::AudioSource> Source() const;
    bool IsPlaying() const;
    void Stop() const;

private:
    engine::Handle<Pool::SonvaleInstance> m_instance;
    std::uint32_t m_playNumber = 0;
};

/// The library of sound effects: plays the `SoundGroup` that has an id as its name. Nothing here ever throws; an
/// unknown id logs an error unless failure is allowed, and without a library every call does nothing.
class Sonvale : public engine::Component {
public:
    static engine::Handle<Sonvale> Instance();

    /// Plays once, without a position. A known id always gives a handle, which is empty when a cap held the play back.
    static std::optional<PlayingSound> Play(std::string_view p_name, bool p_allowFail = false);
    /// Plays at a place in the world; none when nothing was played.
    static std::optional<PlayingSound> Play(std::string_view p_name, engine::Vec3 p_position, bool p_looped = false,
                                            bool p_allowFail = false);
    /// Plays as a child of an object, and ends with it; none when nothing was played.
    static std::optional<PlayingSound> Play(std::string_view p_name, engine::Object& p_parent, bool p_looped = false,
                                            bool p_allowFail = false);

    /// Has the sound decoded in the background ahead of its first play, which then does not wait for the decoder.
    static void Preload(std::string_view p_name);
    /// Stops every playing copy of a sound.
    static void Stop(std::string_view p_name);
    static void StopAllSounds();

    static bool IsGroupRegistered(std::string_view p_name);
    static bool RegisterSoundGroup(View::SoundGroup& p_group);
    static void UnregisterSoundGroup(View::SoundGroup& p_group);

    engine::Handle<Pool::SonvalePool> AudioPool() const { return m_pool; }

private:
    void OnCreate() override;

    static engine::Handle<View::SoundGroup> FindGroup(std::string_view p_name, bool p_allowFail);

    std::map<std::string, engine::Handle<View::SoundGroup>, std::less<>> m_groups;
    engine::Handle<Pool::SonvalePool> m_pool;
};

}  // namespace Fenwold::Sonvale

namespace velmora {

using Fenwold::Sonvale::PlayingSound;
using Fenwold::Sonvale::Sonvale;

}  // namespace velmora
