/*
 * Chooses how a named sound comes out and plays it through the pool. A group collects its
 * variations when created and registers by name when started; a play passes the group's cap per
 * frame, then a weighted pick or all variations, then the variation's own cap. The variation draws
 * a volume and a pitch and has a pooled instance copy its audio source, whose clip is replaced by
 * the one from the bundles once these have loaded.
 */
#include "core/sound/SoundGroup.h"

#include <numeric>

#include "core/bundles/AssetBundleManager.h"
#include "engine/assets/CheckReport.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace Fenwold::Sonvale::View {
namespace {

/// Sound has a generator of its own, so that what is played never changes a race.
engine::Random& Dice() {
    static engine::Random random;
    return random;
}

float Draw(float p_min, float p_max) {
    // Equal or reversed bounds give p_min, so the default pitch of 1 to 1 is always exactly 1.
    return p_min < p_max ? Dice().Range(p_min, p_max) : p_min;
}

}  // namespace

bool FramePlayCounter::TryCount(int p_maxCountPerFrame) {
    if (p_maxCountPerFrame <= 0) {
        return true;
    }
    // The first play in a new frame restarts the count. With a cap of 2, three plays in one frame
    // count 1, 2 and 3: the first two pass and the third is refused.
    if (std::exchange(m_lastFramePlayed, engine::Time::Frame()) != engine::Time::Frame()) {
        m_framePlayCount = 0;
    }
    return ++m_framePlayCount <= p_maxCountPerFrame;
}

void SoundVariation::Describe(engine::Schema<SoundVariation>& p_schema) {
    p_schema.Field("selection_weight", &SoundVariation::m_selectionWeight);
    p_schema.Field("max_count_per_frame", &SoundVariation::m_maxCountPerFrame);
    p_schema.Field("min_volume", &SoundVariation::m_minVolume);
    p_schema.Field("max_volume", &SoundVariation::m_maxVolume);
    p_schema.Field("min_pitch", &SoundVariation::m_minPitch);
    p_schema.Field("max_pitch", &SoundVariation::m_maxPitch);
}

void SoundVariation::Check(engine::CheckReport& p_report) const {
    const auto source = Get<engine::AudioSource>();
    if (!source || !source->Clip() || !source->Group()) {
        p_report.Add(Where(), "a sound variation needs an AudioSource with a clip and a mixer group");
    }
}

void SoundVariation::OnCreate() {
    m_audio = Get<engine::AudioSource>();
    if (!m_audio) {
        engine::LogWarning("[Sonvale::SoundVariation] '{}' has no audio source and is being removed", Name());
        engine::DestroyNow(*this);
    }
}

void SoundVariation::OnStart() {
    if (m_audio->Clip()) {
        Start(TakeClipFromBundle());
    }
}

engine::Routine SoundVariation::TakeClipFromBundle() {
    co_await velmora::AssetBundleManager::WaitUntilLoaded();
    // The bundles are searched by the name of the clip already on the template. If they have none,
    // that clip stays in place.
    const std::string name = m_audio->Clip()->Name();
    if (auto clip = velmora::AssetBundleManager::Instance()->GetAssetFromBundleSync<engine::AudioClip>(name)) {
        m_audio->SetClip(std::move(clip));
    } else {
        engine::LogError("[Sound Variation] {} not found in bundles", name);
    }
}

void SoundVariation::Preload() const {
    engine::Audio::Preload(m_audio->Clip());
}

std::optional<PlayingSound> SoundVariation::Play(SoundGroup& p_group, const Placement& p_placement) {
    if (!m_counter.TryCount(m_maxCountPerFrame)) {
        return std::nullopt;
    }
    const float volume = Draw(m_minVolume, m_maxVolume);
    const float pitch = Draw(m_minPitch, m_maxPitch);
    // Taken only after the cap has let the play through, since GetInstance already lists the
    // instance as in use. This needs a living library, which a call that came through
    // Sonvale::Play has.
    Pool::SonvaleInstance& instance = Sonvale::Instance()->AudioPool()->GetInstance();
    instance.Play(p_group, *m_audio, volume, pitch, p_placement);
    return PlayingSound(instance);
}

void SoundGroup::Describe(engine::Schema<SoundGroup>& p_schema) {
    p_schema.Field("max_count_per_frame", &SoundGroup::m_maxCountPerFrame);
    p_schema.Field("play_all_variations", &SoundGroup::m_playAllVariations);
}

void SoundGroup::OnCreate() {
    for (const auto& variation : GetObject().GetAllInChildren<SoundVariation>()) {
        // One without a source is about to remove itself, and must not take a share of the picks.
        if (variation->Get<engine::AudioSource>()) {
            m_variations.push_back(variation);
            // Both lists grow together, so one index fits both. The weight is copied here, and a
            // later change to the variation is not seen.
            m_weights.push_back(variation->SelectionWeight());
        }
    }
}

void SoundGroup::OnStart() {
    // False when the name is taken or there is no library. OnDestroy then leaves the map alone,
    // and with it the other group's entry.
    m_registered = Sonvale::RegisterSoundGroup(*this);
}

void SoundGroup::OnDestroy() {
    if (m_registered) {
        Sonvale::UnregisterSoundGroup(*this);
    }
}

PlayingSound SoundGroup::Play2D() {
    if (!m_counter.TryCount(m_maxCountPerFrame)) {
        engine::LogInfo("Player count doesnt allow {}", Name());
        return {};
    }
    // Plays one variation even when the group is set to play all. The group's cap has already
    // counted this play, also if the variation's own cap then refuses it.
    return PlayOneVariation({}).value_or(PlayingSound());
}

void SoundGroup::Preload() const {
    for (const auto& variation : m_variations) {
        if (variation) {
            variation->Preload();
        }
    }
}

std::optional<PlayingSound> SoundGroup::Play(const Placement& p_placement) {
    if (!m_counter.TryCount(m_maxCountPerFrame)) {
        return std::nullopt;
    }
    if (!m_playAllVariations) {
        return PlayOneVariation(p_placement);
    }
    std::optional<PlayingSound> first;
    for (const auto& variation : m_variations) {
        const auto sound = variation ? variation->Play(*this, p_placement) : std::nullopt;
        // Compares addresses, so the front entry alone sets the answer, whether that is a sound or
        // none.
        if (&variation == &m_variations.front()) {
            first = sound;
        }
    }
    return first;
}

std::optional<PlayingSound> SoundGroup::PlayOneVariation(const Placement& p_placement) {
    // Picks a point along the summed weights and walks to the variation that covers it. With
    // weights 1, 2 and 1 and a draw of 0.5, it starts at 2.0, passes the first with 1.0 left, and
    // stops at the second because 1.0 is below 2. A weight of 0 is never picked, and an empty
    // group plays nothing.
    float remainder = std::accumulate(m_weights.begin(), m_weights.end(), 0.0f) * Dice().Value();
    for (std::size_t index = 0; index < m_variations.size(); ++index) {
        if (remainder < m_weights[index]) {
            return m_variations[index] ? m_variations[index]->Play(*this, p_placement) : std::nullopt;
        }
        remainder -= m_weights[index];
    }
    return std::nullopt;
}

}  // namespace Fenwold::Sonvale::View
