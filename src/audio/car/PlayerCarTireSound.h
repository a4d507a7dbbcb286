#pragma once

#include <string>
#include <string_view>

#include "audio/car/AudioFadeComponent.h"
#include "core/sound/Sonvale.h"

namespace velmora {

class BaseCar;
class ParticleInstantiator;
class TireBoundsNotifier;
struct TrackTextureInfo;

/// Each rear tyre's drift and surface loops, and the layered rumble of the curbs, from the tyre's own side.
class PlayerCarTireSound : public AudioFadeComponent {
public:
    void Initialize(BaseCar& p_car);

private:
    struct Loop {
        std::string SoundId;
        PlayingSound Sound;
    };

    struct TireLoops {
        Loop Drift;
        Loop Surface;
    };

    void Update() override;
    void Cleanup() override;
    void UpdateTire(TireLoops& p_loops, const TireBoundsNotifier& p_tire, const TrackTextureInfo& p_track);
    /// Leaves the loop playing this id, or stopped for an empty one.
    void KeepPlaying(Loop& p_loop, std::string_view p_soundId, const TireBoundsNotifier& p_tire);
    void UpdateCurbs(bool p_leftIsOnCurb, bool p_rightIsOnCurb);

    engine::Handle<BaseCar> m_car;
    engine::Handle<ParticleInstantiator> m_particle;
    TireLoops m_left;
    TireLoops m_right;
};

}  // namespace velmora
