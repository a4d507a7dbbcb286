#pragma once

#include <string_view>

#include "audio/ambience/WeatherEventDispatcher.h"
#include "core/sound/Sonvale.h"

namespace velmora {

/// Fades a race's rain, snow and crowd loops in and out, in game time. A start over 0 seconds is ignored.
class WeatherSoundPlayer : public engine::Component, public IWeatherEventHandler {
public:
    void StartRain(float p_time) override;
    void StopRain(float p_time) override;
    void StartSnow(float p_time) override;
    void StopSnow(float p_time) override;
    /// A crowd that is still heard is kept, whichever id it has.
    void StartCrowd(float p_time, std::string_view p_sfxName);
    void StopCrowd(float p_time);

private:
    struct Loop {
        PlayingSound Sound;
        engine::Operation Fade;
    };

    void OnStart() override;
    engine::Routine StartCampaignCrowd();

    void StartLoop(Loop& p_loop, std::string_view p_soundId, float p_time);
    void FadeTo(Loop& p_loop, float p_targetVolume, float p_time);
    static engine::Routine FadeCR(PlayingSound p_sound, float p_targetVolume, float p_time);

    Loop m_rainSound;
    Loop m_snowSound;
    Loop m_crowdSound;
};

}  // namespace velmora
