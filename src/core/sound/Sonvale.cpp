/*
 * Finds sound groups by name and passes plays on to them. The first library created becomes the
 * shared instance, owns the name map and creates the pool under its own object. Groups enter and
 * leave the map themselves; a play looks its name up with FindGroup, lets the group pick a
 * variation, and answers with a PlayingSound that is tied to one play of a pooled instance.
 */
#include "core/sound/Sonvale.h"

#include "core/sound/SoundGroup.h"
#include "engine/audio/AudioSource.h"

namespace Fenwold::Sonvale {
namespace {

engine::Handle<Sonvale> g_instance;

}  // namespace

PlayingSound::PlayingSound(Pool::SonvaleInstance& p_instance)
    : m_instance(p_instance), m_playNumber(p_instance.PlayNumber()) {}

engine::Handle<engine::AudioSource> PlayingSound::Source() const {
    // The instance raises its number when it is put away. A handle made at number 3 therefore
    // finds 4 after its sound has ended, and cannot reach the next sound on the same source.
    return m_instance && m_instance->PlayNumber() == m_playNumber ? m_instance->Source() : nullptr;
}

bool PlayingSound::IsPlaying() const {
    const auto source = Source();
    return source && source->IsPlaying();
}

void PlayingSound::Stop() const {
    if (const auto source = Source()) {
        source->Stop();
    }
}

engine::Handle<Sonvale> Sonvale::Instance() {
    return g_instance;
}

void Sonvale::OnCreate() {
    if (g_instance) {
        // At once, so that the groups below this duplicate never try to register.
        engine::DestroyNow(GetObject());
        return;
    }
    g_instance = this;
    m_pool = engine::Object::Create("AudioSourcePool", GetObject()).Add<Pool::SonvalePool>();
    engine::KeepAcrossScenes(GetObject());
}

std::optional<PlayingSound> Sonvale::Play(std::string_view p_name, bool p_allowFail) {
    const auto group = FindGroup(p_name, p_allowFail);
    // Play2D answers a plain PlayingSound, so a filled optional only proves that the name was
    // found. Ask the handle whether anything is playing.
    return group ? std::optional(group->Play2D()) : std::nullopt;
}

std::optional<PlayingSound> Sonvale::Play(std::string_view p_name, engine::Vec3 p_position, bool p_looped,
                                          bool p_allowFail) {
    const auto group = FindGroup(p_name, p_allowFail);
    return group ? group->Play({.Position = p_position, .Looped = p_looped}) : std::nullopt;
}

std::optional<PlayingSound> Sonvale::Play(std::string_view p_name, engine::Object& p_parent, bool p_looped,
                                          bool p_allowFail) {
    const auto group = FindGroup(p_name, p_allowFail);
    return group ? group->Play({.Parent = p_parent, .Looped = p_looped}) : std::nullopt;
}

void Sonvale::Preload(std::string_view p_name) {
    if (const auto group = FindGroup(p_name, false)) {
        group->Preload();
    }
}

void Sonvale::Stop(std::string_view p_name) {
    if (const auto group = FindGroup(p_name, true)) {
        // FindGroup finds nothing without a library, so g_instance is set here.
        g_instance->m_pool->StopGroup(*group);
    }
}

void Sonvale::StopAllSounds() {
    if (g_instance) {
        for (const auto& [name, group] : g_instance->m_groups) {
            g_instance->m_pool->StopGroup(*group);
        }
    }
}

bool Sonvale::IsGroupRegistered(std::string_view p_name) {
    return static_cast<bool>(FindGroup(p_name, true));
}

bool Sonvale::RegisterSoundGroup(View::SoundGroup& p_group) {
    if (!g_instance) {
        return false;
    }
    // The first group with a name keeps it, since try_emplace leaves an existing entry as it is.
    const bool isNew = g_instance->m_groups.try_emplace(p_group.Name(), p_group).second;
    if (!isNew) {
        engine::LogWarning("[Sonvale] There's already a sound group registered with the name '{}'. Ignoring...",
                           p_group.Name());
    }
    return isNew;
}

void Sonvale::UnregisterSoundGroup(View::SoundGroup& p_group) {
    const auto registered = FindGroup(p_group.Name(), false);
    // Only the group that holds the entry may erase it; another of the same name would otherwise
    // silence it. The lookup uses the current name, so a group must keep the name that it
    // registered with.
    if (registered.Get() == &p_group) {
        g_instance->m_groups.erase(p_group.Name());
    } else if (registered) {
        engine::LogError("[Sonvale] Sound group was not pre-registered with name '{}'!", p_group.Name());
    }
}

engine::Handle<View::SoundGroup> Sonvale::FindGroup(std::string_view p_name, bool p_allowFail) {
    if (!g_instance) {
        return {};
    }
    if (const auto found = g_instance->m_groups.find(p_name); found != g_instance->m_groups.end()) {
        return found->second;
    }
    if (!p_allowFail) {
        engine::LogError("[Sonvale] No sound group registered with the name '{}'!", p_name);
    }
    return {};
}

}  // namespace Fenwold::Sonvale
