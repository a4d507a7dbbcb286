/*
 * Runs three looped sounds, for rain, snow and crowd, each paired with the fade that currently
 * acts on it. A start begins the loop silently if it is not playing; starts and stops then end in
 * FadeTo, which replaces the running fade. The fade is a routine that moves the volume frame by
 * frame in game time. OnStart also preloads the loop for the race's weather and, in modes with
 * formula cars, brings in a crowd.
 */
#include "audio/ambience/WeatherSoundPlayer.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"
#include "race/GameManager.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {
namespace {

// Must not be 0, as StartLoop ignores a start over 0 seconds.
constexpr float kCampaignCrowdFadeSeconds = 0.01f;
constexpr std::string_view kRain = "sfx_environment_rain";
constexpr std::string_view kSnow = "sfx_environment_snowsand";

}  // namespace

void WeatherSoundPlayer::StartRain(float p_time) {
    StartLoop(m_rainSound, kRain, p_time);
}

void WeatherSoundPlayer::StopRain(float p_time) {
    FadeTo(m_rainSound, 0.0f, p_time);
}

void WeatherSoundPlayer::StartSnow(float p_time) {
    StartLoop(m_snowSound, kSnow, p_time);
}

void WeatherSoundPlayer::StopSnow(float p_time) {
    FadeTo(m_snowSound, 0.0f, p_time);
}

void WeatherSoundPlayer::StartCrowd(float p_time, std::string_view p_sfxName) {
    StartLoop(m_crowdSound, p_sfxName, p_time);
}

void WeatherSoundPlayer::StopCrowd(float p_time) {
    FadeTo(m_crowdSound, 0.0f, p_time);
}

void WeatherSoundPlayer::OnStart() {
    const auto application = GxApplication::Instance();
    if (!application) {
        return;
    }
    // The sky fades its rain or snow in soon after the start; decoded while the race loads, the loop is ready then.
    const auto data = application->GetRaceDataManager();
    const EWeather weather = data ? data->SkyConditions().Weather : EWeather::None;
    if (weather == EWeather::Rain || weather == EWeather::Snow) {
        Sonvale::Preload(weather == EWeather::Rain ? kRain : kSnow);
    }
    if (!application->Game()->HasGameFinished() && CurrentGameMode().DrivesFormulaCars()) {
        Start(StartCampaignCrowd());
    }
}

engine::Routine WeatherSoundPlayer::StartCampaignCrowd() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    const auto race = StaticData::GetRace();
    const bool isHomeRace =
        race && engine::Contains(race->ItemId, "chapter") && engine::Contains(race->ItemId, "interlagos");
    // The home crowd needs both words in the race's id; with no race set, the general crowd plays.
    StartCrowd(kCampaignCrowdFadeSeconds, isHomeRace ? "sfx_environment_grandstands_crowd_interlagos_center"
                                                     : "sfx_environment_grandstands_crowd_center");
}

void WeatherSoundPlayer::StartLoop(Loop& p_loop, std::string_view p_soundId, float p_time) {
    if (p_time == 0.0f) {
        return;
    }
    // A loop that still sounds, even one that is fading out, is kept and raised from its present
    // volume instead of starting afresh.
    if (!p_loop.Sound.IsPlaying()) {
        p_loop.Sound = Sonvale::Play(p_soundId, GetObject(), /*p_looped=*/true).value_or(PlayingSound());
        if (const auto source = p_loop.Sound.Source()) {
            // The fade starts from the source's current volume, so without this there would be no
            // rise from silence.
            source->SetVolume(0.0f);
        }
    }
    FadeTo(p_loop, 1.0f, p_time);
}

void WeatherSoundPlayer::FadeTo(Loop& p_loop, float p_targetVolume, float p_time) {
    // The old fade has to end first, or two routines would move the same volume against each
    // other.
    p_loop.Fade.Stop();
    if (p_loop.Sound.IsPlaying()) {
        p_loop.Fade = Start(FadeCR(p_loop.Sound, p_targetVolume, p_time));
    }
}

engine::Routine WeatherSoundPlayer::FadeCR(PlayingSound p_sound, float p_targetVolume, float p_time) {
    co_await engine::NextFrame();
    const float change = p_sound.Source() ? p_targetVolume - p_sound.Source()->Volume() : 0.0f;
    if (change == 0.0f) {
        // This also keeps a change of zero from becoming the divisor below.
        co_return;
    }

    // The volume arrives after `p_time`. A partial fade lasts longer, so a loop can be faded back in before it stops.
    const float duration = p_time / std::abs(change);
    // Fading out from 0.5 over 2 seconds lowers the volume by 0.25 a second, so it reaches 0 after
    // 2 seconds, while the duration is 2 / 0.5 = 4 seconds and the sound is stopped after that.
    // With a time of 0 the loop is skipped and the target applies at once.
    for (float elapsed = 0.0f; elapsed < duration && p_sound.Source();) {
        const float step = TimeManager::deltaTime();
        p_sound.Source()->SetVolume(p_sound.Source()->Volume() + change / p_time * step);
        elapsed += step;
        co_await engine::NextFrame();
    }

    if (p_targetVolume == 0.0f) {
        p_sound.Stop();
    } else if (const auto source = p_sound.Source()) {
        // Frame steps rarely add up to the exact duration, so the target is set outright at the
        // end.
        source->SetVolume(p_targetVolume);
    }
}

}  // namespace velmora
