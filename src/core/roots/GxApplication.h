#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class ObjectPool;
}

namespace velmora {

class AudioManager;
class CameraModeController;
class CarModelManager;
class EnemyCarManager;
class EnvironmentManager;
class GameManager;
class GlobalConfiguration;
class GridPositioningCalulator;
class InputHandler;
class IRaceHud;
class IRaceSound;
class IWeatherEventHandler;
class LevelManager;
class RaceDataManager;
class ResourceMapper;
class RoadRace;
class RubberBandingManager;
class SplineManager;
class TrackManager;
class UIInitializationHelper;
class UIManager;
class UpgradeManager;
class WeatherSoundPlayer;

enum class ConfirmationType { None, Retry, Quit };

/// The root of the scene "game": it finds or makes the race's managers, and starts the race once the road is baked.
class GxApplication : public engine::Component {
public:
    GxApplication();
    ~GxApplication() override;

    static void Describe(engine::Schema<GxApplication>& p_schema);

    /// Empty outside a race.
    static engine::Handle<GxApplication> Instance() { return s_instance; }

    engine::Handle<GameManager> Game() const { return m_game; }
    engine::Handle<engine::ObjectPool> PropPool() const { return m_propPool; }
    engine::Handle<TrackManager> Track() const { return m_track; }
    engine::Handle<UIManager> UI() const { return m_ui; }
    /// The race's HUD, as the race drives it.
    engine::Handle<IRaceHud> Hud() const;
    /// "InGameUI", the canvas of the HUD, the pause and the results.
    engine::Handle<engine::Object> RaceCanvas() const;
    engine::Handle<EnemyCarManager> EnemyCars() const { return m_enemyCars; }
    engine::Handle<SplineManager> Spline() const { return m_spline; }
    engine::Handle<InputHandler> Input() const { return m_input; }
    engine::Handle<GlobalConfiguration> Configuration() const { return m_configuration; }
    engine::Handle<RaceDataManager> GetRaceDataManager() const { return m_raceDataManager; }
    engine::Handle<CarModelManager> GetCarModelManager() const { return m_carModelManager; }
    engine::Handle<RubberBandingManager> RubberBanding() const { return m_rubberBanding; }
    engine::Handle<LevelManager> Level() const { return m_level; }
    engine::Handle<EnvironmentManager> Environment() const { return m_environment; }
    engine::Handle<UpgradeManager> Upgrades() const { return m_upgrades; }
    engine::Handle<ResourceMapper> Resources() const { return m_resources; }
    engine::Handle<CameraModeController> CameraMode() const { return m_cameraMode; }
    engine::Handle<UIInitializationHelper> UIInitHelper() const { return m_uiInitHelper; }
    GridPositioningCalulator& GridPositioner() const { return *m_gridPositioner; }
    engine::Handle<WeatherSoundPlayer> WeatherSound() const { return m_weatherSound; }
    /// The race's mix and the sounds of the player's car, as the race asks for them.
    engine::Handle<IRaceSound> Sound() const;
    /// The weather's sound, as the race switches its rain; empty until the sky has handed it over.
    engine::Handle<IWeatherEventHandler> RainSound() const;
    /// Takes the weather's sound player on the object, the environment manager's, when it has one.
    void FindWeatherSound(const engine::Object& p_object);

    /// True once `onInitializationComplete` has been raised.
    bool Initialized() const { return m_initialized; }

    /// The answer to the pause menu's question.
    void OnConfirmationClick(ConfirmationType p_type);

    /// Raised once, when the cars are on the grid and their meshes have arrived.
    engine::Event<> onInitializationComplete;

private:
    void OnCreate() override;

    void CreateManagers();
    void InitializeAfterBake();
    void OnRaceReady();
    void ActivateEasterEgg();

    engine::Handle<AudioManager> m_audio;
    engine::Handle<GameManager> m_game;
    engine::Handle<engine::ObjectPool> m_propPool;
    engine::Handle<TrackManager> m_track;
    engine::Handle<UIManager> m_ui;
    engine::Handle<EnemyCarManager> m_enemyCars;
    engine::Handle<SplineManager> m_spline;
    engine::Handle<InputHandler> m_input;
    engine::Handle<GlobalConfiguration> m_configuration;
    engine::Handle<RaceDataManager> m_raceDataManager;
    engine::Handle<CarModelManager> m_carModelManager;
    engine::Handle<RubberBandingManager> m_rubberBanding;
    engine::Handle<LevelManager> m_level;
    engine::Handle<EnvironmentManager> m_environment;
    engine::Handle<UpgradeManager> m_upgrades;
    engine::Handle<ResourceMapper> m_resources;
    engine::Handle<CameraModeController> m_cameraMode;
    engine::Handle<UIInitializationHelper> m_uiInitHelper;
    engine::Handle<WeatherSoundPlayer> m_weatherSound;
    std::unique_ptr<GridPositioningCalulator> m_gridPositioner;
    std::unique_ptr<RoadRace> m_roadRace;  // the race as the road sees it
    int m_targetFrameRate = -1;            // the display's own
    bool m_initialized = false;

    static inline engine::Handle<GxApplication> s_instance;
};

}  // namespace velmora
