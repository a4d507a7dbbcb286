#pragma once

#include <string>

#include "audio/car/AudioFadeComponent.h"
#include "core/sound/Sonvale.h"
#include "race/IRaceSound.h"

namespace velmora {

class BaseCar;
class CarModel;
class PlayerCar;
class PlayerCarTireSound;

/// The engine's layers, which follow the revolutions, and the gear changes.
class PlayerEngineSound : public AudioFadeComponent {
public:
    /// The id of the sound of this model's gear change.
    static std::string ShiftSoundOf(const CarModel& p_model);

    void Initialize(PlayerCar& p_playerCar);
    /// Sounds these revolutions now; on the grid they are made up, as the gearbox is not yet turning.
    void UpdateValueBeforeInitialization(float p_value);

private:
    void Update() override;
    void OnGearChange(int p_gear);

    engine::Handle<PlayerCar> m_playerCar;
    std::string m_shiftGearSoundGroupUp;
    std::int64_t m_lastFedFrame = -1;
};

/// A crash that is as big as the difference in speed.
class PlayerCarHitSound : public engine::Component {
public:
    void Initialize(PlayerCar& p_car);
    void RemoveListeners();

private:
    void OnCollision(float p_shownKph);

    engine::Handle<PlayerCar> m_car;
};

/// The nitro's ignition, which hands over to its loop, and its end.
class PlayerCarNitroSound : public engine::Component {
public:
    void Initialize(BaseCar& p_car);

private:
    void Update() override;
    void OnDisable() override;
    void OnNitro(int p_usesLeft);
    void OnNitroEnd(int p_usesLeft);
    void OnNitroFail();
    void PlayHere(std::string_view p_soundId, bool p_looped);

    engine::Handle<BaseCar> m_car;
    PlayingSound m_playingSound;
    bool m_waitingForIntro = false;
};

/// All the sounds of the player's car: adds the engine, tyre, hit and nitro parts to its own object.
class PlayerCarSound : public engine::Component, public IPlayerCarSound {
public:
    /// Only the first call counts.
    void Initialize(PlayerCar& p_car);
    void FeedRevolutions(float p_rpm) override;

    engine::Handle<PlayerEngineSound> EngineSound() const { return m_engine; }

private:
    void OnDestroy() override;
    void OnResultsShown();

    engine::Handle<PlayerEngineSound> m_engine;
    engine::Handle<PlayerCarTireSound> m_tires;
    engine::Handle<PlayerCarHitSound> m_hit;
    engine::Handle<PlayerCarNitroSound> m_nitro;
};

}  // namespace velmora
