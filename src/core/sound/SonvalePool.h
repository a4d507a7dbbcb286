#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/Sonvale.h"

namespace Fenwold::Sonvale {

/// Where and how a play happens; the default is once, without a position.
struct Placement {
    engine::Vec3 Position{0.0f};
    engine::Handle<engine::Object> Parent;
    bool Looped = false;
};

namespace Pool {

/// One pooled audio object. It goes back to its pool in the step after its sound has ended.
class SonvaleInstance : public engine::Component {
public:
    explicit SonvaleInstance(SonvalePool& p_pool);

    /// Plays a copy of a template for a group.
    void Play(View::SoundGroup& p_group, const engine::AudioSource& p_template, float p_volume, float p_pitch,
              const Placement& p_placement);

    engine::Handle<engine::AudioSource> Source() const { return m_source; }
    engine::Handle<View::SoundGroup> Group() const { return m_group; }
    /// Changes whenever the instance is put away, which is how a handle tells that its sound is over.
    std::uint32_t PlayNumber() const { return m_playNumber; }

private:
    friend class SonvalePool;

    void OnCreate() override;
    void Update() override;
    void Reset();

    engine::Handle<SonvalePool> m_pool;
    std::string m_instanceName;  // a holder may rename the object while it plays
    engine::Handle<engine::AudioSource> m_source;
    engine::Handle<View::SoundGroup> m_group;
    std::uint32_t m_playNumber = 0;
};

/// Recycles audio objects, and grows to the number of sounds that are heard at once.
class SonvalePool : public engine::Component {
public:
    SonvaleInstance& GetInstance();
    void ReturnToPool(SonvaleInstance& p_instance);

    /// Silences every sound but those that are attached to other objects.
    void ReturnAllInstanceInUseToPool();
    /// Stops the oldest sound whose clip has this name.
    void StopSfxByName(std::string_view p_clipName);
    void StopGroup(const View::SoundGroup& p_group);

private:
    void CreateInstance();
    /// An attached instance is destroyed with the object that it was attached to.
    void ForgetDestroyedInstances();

    std::vector<engine::Handle<SonvaleInstance>> m_instancesFree;
    std::vector<engine::Handle<SonvaleInstance>> m_instancesInUse;
    int m_instanceCount = 0;
};

}  // namespace Pool
}  // namespace Fenwold::Sonvale
