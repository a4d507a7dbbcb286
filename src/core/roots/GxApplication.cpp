/*
 * Builds a race in stages, each started by the end of the one before. Creation registers the race
 * with the road code and fills the manager slots; the end of the curve's baking then sets up the
 * grid, the player's car and the rivals; the end of the wait for car meshes raises the completion
 * event. The managers are reached through the slots filled here, so the order of these stages is
 * what keeps them usable.
 */
#include "core/roots/GxApplication.h"

#include "audio/AudioManager.h"
#include "audio/ambience/WeatherSoundPlayer.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/ComponentFactory.h"
#include "core/roots/UIInitializer.h"
#include "core/time/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Schema.h"
#include "framework/events/EventProxy.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"
#include "race/GameManager.h"
#include "race/GameRoadRace.h"
#include "race/GlobalConfiguration.h"
#include "race/GridPositioningCalulator.h"
#include "race/ResourceMapper.h"
#include "race/input/InputHandler.h"
#include "race/rivals/CarModelManager.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/rivals/RubberBandingManager.h"
#include "race/stats/UpgradeManager.h"
#include "road/camera/CameraModeController.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/view/TrackManager.h"

namespace velmora {
namespace {

// A day counts from its midnight in UTC, so the strict comparison in `OnCreate` holds from just
// after 00:00 on 28 October 2015.
constexpr std::chrono::sys_days kEasterEggSince{std::chrono::year(2015) / std::chrono::October / 28};
constexpr std::string_view kEasterEggRace = "san_francisco_01";

}  // namespace

// Defaulted here, not in the header, because the `unique_ptr` members point to types that are only
// declared there, and destroying them needs the full types.
GxApplication::GxApplication() = default;
GxApplication::~GxApplication() = default;

void GxApplication::Describe(engine::Schema<GxApplication>& p_schema) {
    p_schema.Field("target_frame_rate", &GxApplication::m_targetFrameRate);
}

engine::Handle<IRaceHud> GxApplication::Hud() const {
    return m_ui->HUD();
}

engine::Handle<engine::Object> GxApplication::RaceCanvas() const {
    return m_ui->IngameUITransform();
}

engine::Handle<IRaceSound> GxApplication::Sound() const {
    return m_audio;
}

engine::Handle<IWeatherEventHandler> GxApplication::RainSound() const {
    return m_weatherSound;
}

void GxApplication::OnCreate() {
    // A second root removes itself before it registers or creates anything, so the first one's
    // race stays in place.
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    // Set before `CreateManagers`, so that a manager being created can already reach the earlier
    // ones through `Instance()`.
    s_instance = this;
    m_roadRace = std::make_unique<GameRoadRace>(*this);
    RoadRace::Register({m_roadRace.get(), GetLifetime()});
    CreateManagers();
    engine::Platform::SetTargetFrameRate(m_targetFrameRate);
    if (engine::WallClock::UtcNow() > kEasterEggSince) {
        onInitializationComplete.Add(this, &GxApplication::ActivateEasterEgg);
    }
}

void GxApplication::CreateManagers() {
    // A manager that has to be made is created at once, and may use those before it.
    engine::Object& root = GetObject();
    // An audio manager that already exists is taken as it is; only when there is none does one get
    // made under this root.
    m_audio = AudioManager::Instance();
    if (!m_audio) {
        FindOrCreate(m_audio, root);
    }
    // The order matters: a manager made for `m_ui` can use `m_game` and `m_track`, but finds
    // `m_cameraMode` still empty. Keep a new slot below those its manager needs.
    FindOrCreate(m_game, root);
    FindOrCreate(m_propPool, root);
    FindOrCreate(m_track, root);
    FindOrCreate(m_ui, root);
    FindOrCreate(m_enemyCars, root);
    FindOrCreate(m_spline, root);
    FindOrCreate(m_input, root);
    FindOrCreate(m_configuration, root);
    FindOrCreate(m_raceDataManager, root);
    FindOrCreate(m_carModelManager, root);
    FindOrCreate(m_rubberBanding, root);
    FindOrCreate(m_level, root);
    FindOrCreate(m_environment, root);
    FindOrCreate(m_upgrades, root);
    FindOrCreate(m_resources, root);
    FindOrCreate(m_cameraMode, root);
    FindOrCreate(m_uiInitHelper, root);

    m_gridPositioner = std::make_unique<GridPositioningCalulator>();
    m_enemyCars->InitSplineCars();
    // Subscribed last, when every slot that `InitializeAfterBake` uses has been filled.
    m_spline->onCurveFinishedBaking.Add(this, [this](const BakedCurve&) { InitializeAfterBake(); });
}

void GxApplication::InitializeAfterBake() {
    // Without a current race the ordinary grid is set up.
    if (const auto race = StaticData::GetRace(); race && race->UsesFormula1Grid) {
        m_gridPositioner->InitializeFormula1Grid();
    } else {
        m_gridPositioner->Initialize();
    }
    // Must come before the cars are initialized. A reset after them would wipe out any meshes
    // counted meanwhile, and the wait below could end too early.
    LoadingManager::CarMeshesFromBundleAmount = 0;

    m_game->InitializePlayerCar();
    m_enemyCars->Initialize();
    m_game->StartGame();
    m_ui->Speech()->Initialize();

    // The callback is set before the wait starts, since with no mesh pending there is nothing to
    // hold the wait up.
    LoadingManager::TrulyFinished = {this, &GxApplication::OnRaceReady};
    Fenwold::Util::EventProxy::StartCoroutine(LoadingManager::WaitForCarMeshes());
}

// The listeners are dropped after the raise. The flag changes only afterwards, so a listener that
// asks `Initialized()` during the raise still gets false, and code that subscribes later should
// check the flag first.
void GxApplication::OnRaceReady() {
    onInitializationComplete.Raise();
    onInitializationComplete.Clear();
    m_initialized = true;
    engine::Renderer::RehearseNextFrame();
}

void GxApplication::ActivateEasterEgg() {
    const engine::Handle<engine::Object> heart = m_ui->IngameUITransform()->Find("EasterEggHeart");
    // Letter case is ignored, so a scene named "San_Francisco_01" matches too. A canvas without
    // the heart is left alone.
    if (heart && engine::EqualsIgnoringCase(engine::Scenes::Active().Name(), kEasterEggRace)) {
        heart->SetActive(true);
    }
}

void GxApplication::FindWeatherSound(const engine::Object& p_object) {
    m_weatherSound = p_object.Get<WeatherSoundPlayer>();
}

void GxApplication::OnConfirmationClick(ConfirmationType p_type) {
    // Done for any answer, `None` included. Both real answers then end the race in the same way,
    // but only a retry loads the scene from here; a quit is passed on to the game mode.
    TimeManager::Reset();
    if (p_type == ConfirmationType::Quit) {
        m_game->RetryOrQuitGame();
        StaticData::GameModeData()->OnRaceQuit();
    } else if (p_type == ConfirmationType::Retry) {
        m_game->RetryOrQuitGame();
        LoadingManager::LoadScene(EProjectScene::Game);
    }
}

}  // namespace velmora
