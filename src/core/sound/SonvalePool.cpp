/*
 * Keeps audio objects for reuse and runs each through one play at a time. GetInstance moves an
 * instance from the free list to the list in use, Play places it, switches it on and starts its
 * source, and Update gives it back once the source has stopped. Going back runs Reset, which ends
 * old handles and moves the object under the pool again.
 */
#include "core/sound/SonvalePool.h"

#include "core/sound/SoundGroup.h"
#include "engine/audio/AudioSource.h"

namespace Fenwold::Sonvale::Pool {
namespace {

void PlaceAtOriginOf(engine::Object& p_parent, engine::Object& p_object) {
    // An instance that was never attached is still under the pool, and is only moved.
    if (p_object.Parent().Get() != &p_parent) {
        p_object.SetParent(p_parent, false);
    }
    p_object.SetLocalPosition(engine::Vec3(0.0f));
}

}  // namespace

SonvaleInstance::SonvaleInstance(SonvalePool& p_pool) : m_pool(p_pool) {}

void SonvaleInstance::OnCreate() {
    m_instanceName = Name();
    m_source = GetObject().Add<engine::AudioSource>();
}

void SonvaleInstance::Play(View::SoundGroup& p_group, const engine::AudioSource& p_template, float p_volume,
                           float p_pitch, const Placement& p_placement) {
    // Instances wait switched off, so an active one is still busy and keeps its present sound.
    if (GetObject().IsActiveSelf()) {
        return;
    }
    if (p_placement.Parent) {
        PlaceAtOriginOf(*p_placement.Parent, GetObject());
    } else {
        GetObject().SetPosition(p_placement.Position);
    }
    GetObject().SetActive(true);

    m_group = p_group;
    // Must come before the loop, volume and pitch of this play, which replace the template's own.
    m_source->CopySettingsFrom(p_template);
    m_source->SetLoop(p_placement.Looped);
    m_source->SetVolume(p_volume);
    m_source->SetPitch(p_pitch);
    m_source->Play();
}

void SonvaleInstance::Update() {
    if (!m_source->IsPlaying() && m_pool) {
        m_pool->ReturnToPool(*this);
    }
}

void SonvaleInstance::Reset() {
    ++m_playNumber;
    m_group.Reset();
    if (Name() != m_instanceName) {
        GetObject().SetName(m_instanceName);
    }
    GetObject().SetActive(false);
    PlaceAtOriginOf(m_pool->GetObject(), GetObject());
}

SonvaleInstance& SonvalePool::GetInstance() {
    ForgetDestroyedInstances();
    if (m_instancesFree.empty()) {
        CreateInstance();
    }
    // Added at the end, so the list runs from the oldest play to the newest, which StopSfxByName
    // relies on.
    m_instancesInUse.push_back(m_instancesFree.back());
    m_instancesFree.pop_back();
    return *m_instancesInUse.back();
}

void SonvalePool::ReturnToPool(SonvaleInstance& p_instance) {
    p_instance.Reset();
    std::erase(m_instancesInUse, engine::Handle<SonvaleInstance>(p_instance));
    m_instancesFree.emplace_back(p_instance);
}

void SonvalePool::ReturnAllInstanceInUseToPool() {
    ForgetDestroyedInstances();
    // Walks a copy, because ReturnToPool erases from the list itself.
    for (const auto& instance : std::vector(m_instancesInUse)) {
        if (instance->GetObject().Parent().Get() == &GetObject()) {
            ReturnToPool(*instance);
        }
    }
}

void SonvalePool::StopSfxByName(std::string_view p_clipName) {
    ForgetDestroyedInstances();
    const auto found = std::ranges::find_if(m_instancesInUse, [p_clipName](const auto& p_instance) {
        const auto& clip = p_instance->Source()->Clip();
        return clip && clip->Name() == p_clipName;
    });
    if (found != m_instancesInUse.end()) {
        ReturnToPool(**found);
    }
}

void SonvalePool::StopGroup(const View::SoundGroup& p_group) {
    for (const auto& instance : m_instancesInUse) {
        if (instance && instance->Group().Get() == &p_group) {
            // Only the source is stopped. Update returns the instance later, so the list does not
            // change under this loop.
            instance->Source()->Stop();
        }
    }
}

void SonvalePool::CreateInstance() {
    engine::Object& object = engine::Object::Create(fmt::format("SV-instance_{:02}", m_instanceCount++), GetObject());
    // Goes through ReturnToPool so that a new instance starts switched off and on the free list,
    // like a used one.
    ReturnToPool(object.Add<SonvaleInstance>(*this));
}

void SonvalePool::ForgetDestroyedInstances() {
    std::erase_if(m_instancesInUse, [](const auto& p_instance) { return !p_instance; });
}

}  // namespace Fenwold::Sonvale::Pool
