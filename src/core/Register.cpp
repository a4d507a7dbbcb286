/*
 * Registers the core components with the engine and adds a content check that looks for the
 * project's scene files. The check is handed over as a function and writes its findings into the
 * report it is given. A missing scene does not end it, so one run lists all that are absent.
 */
#include "core/Register.h"

#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/BundleMeshLoaders.h"
#include "core/components/ActivationComponents.h"
#include "core/components/MotionComponents.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "core/roots/GxMap.h"
#include "core/roots/GxScene.h"
#include "core/roots/UIInitializer.h"
#include "core/startup/SceneOpeners.h"
#include "core/startup/SplashScreenManager.h"
#include "core/time/NTPManager.h"
#include "core/time/TimeDependentAnimation.h"
#include "engine/assets/CheckReport.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

void CheckProjectScenes(engine::CheckReport& p_report) {
    using enum EProjectScene;
    // The scenes are written out by hand, so a new EProjectScene value goes unchecked until it is
    // added to this list.
    for (const EProjectScene scene :
         {Title, Map, Loading, Game, Credits, Congratulations, DrumbleEasterEgg, GameOver, MainMenu, UI}) {
        const std::string name = ProjectSceneExtensionMethods::GetSceneName(scene);
        if (!engine::Scenes::Exists(name)) {
            p_report.Add({}, fmt::format("there is no content/scenes/{}.yaml", name));
        }
    }
}

}  // namespace

void RegisterCore(engine::Registry& p_registry) {
    p_registry.Add<LoadingManager, LoadingAssist>();
    p_registry.Add<GxApplication, GxMap, GxScene, UIInitializationHelper, UIInitializer>();
    p_registry.Add<SplashScreenManager, TitleScreenFunctions, LoadFirstUIState, LocalizationInitializer,
                   LanguageFontManager, AppPauseChecker, SetGameMode, TargetFPS, VersionLabel>();
    p_registry.Add<AssetBundleManager, LoadCarMeshFromAssetBundle, LoadMeshFromAssetBundle>();
    p_registry.Add<TimeDependentAnimation, NTPManager, NTPTester>();
    // Two pairs in this group depend on each other: MeshRendererEnabler finds its listeners by
    // index, and GameObjectStateDispatcher reaches its observers through a message channel.
    p_registry
        .Add<ExpandedPlatformDependentComponent, GameObjectDelayedActivation, GameObjectEnabler, AutoReturnToPool,
             MeshRendererEnabler, MeshRendererEnablerListener, GameObjectStateDispatcher, GameObjectStateObserver>();
    p_registry.Add<AnimateCarWheels, AnimatedTimeScale, ImageFlasher, ParentOnStart, RuntimeMoveToRoot,
                   SetAnimationLayers, TransformCopier, UVScrollerInstance>();
    p_registry.AddCheck(CheckProjectScenes);
}

}  // namespace velmora
