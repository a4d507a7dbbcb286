/*
 * Makes the audio components known to the scene registry and gives it the sound id check, all
 * within one call. A component type that is left out of these lists is not registered here.
 */
#include "audio/Register.h"

#include "audio/AudioManager.h"
#include "audio/GxAudio.h"
#include "audio/SoundCheck.h"
#include "audio/ambience/AmbientSources.h"
#include "audio/ambience/WeatherSoundPlayer.h"
#include "audio/car/PlayerCarSound.h"
#include "core/sound/SonvalePlayer.h"
#include "core/sound/SoundGroup.h"
#include "engine/scene/Registry.h"

namespace velmora {

void RegisterAudio(engine::Registry& p_registry) {
    namespace library = Fenwold::Sonvale;
    p_registry.Add<Sonvale, library::View::SoundGroup, library::View::SoundVariation, library::SoundEventDispatcher,
                   SonvalePlayer>();
    p_registry.Add<AudioManager, PreLoadAssetBundleAssets, PlayCurrentCarModelSting, PlayerCarSound>();
    p_registry.Add<WeatherEventDispatcher, WeatherSoundPlayer, PausableAudioSource, PropTriggerAudio,
                   PersistentAudioSource, PersistentFadedAudioSource>();
    // Passes a pointer to the function; the check is not called here.
    p_registry.AddCheck(&CheckSoundIds);
}

}  // namespace velmora
