#pragma once

#include <cstdint>
#include <vector>

#include "core/sound/SonvalePool.h"

namespace Fenwold::Sonvale::View {

/// Keeps a burst of equal events from stacking copies of one sound.
class FramePlayCounter {
public:
    /// Counts a play, unless this frame has had its share. A cap of 0 or less lets every play pass.
    bool TryCount(int p_maxCountPerFrame);

private:
    std::int64_t m_lastFramePlayed = 0;
    int m_framePlayCount = 0;
};

/// One way that a sound may come out. The audio source on its object is the template, and never plays itself.
class SoundVariation : public engine::Component {
public:
    static void Describe(engine::Schema<SoundVariation>& p_schema);
    void Check(engine::CheckReport& p_report) const override;

    float SelectionWeight() const { return m_selectionWeight; }
    std::optional<PlayingSound> Play(SoundGroup& p_group, const Placement& p_placement);
    void Preload() const;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine TakeClipFromBundle();

    float m_selectionWeight = 1.0f;
    int m_maxCountPerFrame = 0;
    float m_minVolume = 0.7f;
    float m_maxVolume = 1.0f;
    float m_minPitch = 1.0f;
    float m_maxPitch = 1.0f;

    engine::Handle<engine::AudioSource> m_audio;
    FramePlayCounter m_counter;
};

/// A sound, whose id is the name of its object and whose variations are on and below that object.
class SoundGroup : public engine::Component {
public:
    static void Describe(engine::Schema<SoundGroup>& p_schema);

    /// One variation, once; empty when nothing was played.
    PlayingSound Play2D();
    /// Every variation, since any of them may be the one that plays.
    void Preload() const;
    /// One variation, or all of them at once if the group is set so, in which case this answers the first.
    std::optional<PlayingSound> Play(const Placement& p_placement);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    std::optional<PlayingSound> PlayOneVariation(const Placement& p_placement);

    int m_maxCountPerFrame = 0;
    bool m_playAllVariations = false;

    std::vector<engine::Handle<SoundVariation>> m_variations;
    std::vector<float> m_weights;
    FramePlayCounter m_counter;
    bool m_registered = false;
};

}  // namespace Fenwold::Sonvale::View
