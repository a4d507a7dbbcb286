/*
 * Makes the road's classes, its scene check and its track scenes known to the engine's registry.
 * The groups of types follow the folders of the includes above. Besides filling the registry, the
 * function also sets the track reader, which is not part of the registry, so one call covers both.
 */
#include "road/Register.h"

#include "engine/scene/Registry.h"
#include "road/camera/CameraModeController.h"
#include "road/camera/CameraMovementController.h"
#include "road/camera/FirstPersonCameraController.h"
#include "road/camera/PixelCamera.h"
#include "road/curve/CurveSampler.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/decor/ChangeMaterialTexturesOnEnable.h"
#include "road/decor/LightToShadow.h"
#include "road/decor/Movers.h"
#include "road/decor/PropCutsceneController.h"
#include "road/decor/TextureSetters.h"
#include "road/props/Collidable.h"
#include "road/props/FixedHeading.h"
#include "road/props/PropAutoMover.h"
#include "road/props/PropBaker.h"
#include "road/props/PropShadow.h"
#include "road/props/PropView.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/AnimatedProperties.h"
#include "road/sky/EnvironmentManager.h"
#include "road/sky/SkyMovementController.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/spline/SplineMaster.h"
#include "road/tracks/CityTheme.h"
#include "road/tracks/CoinCheck.h"
#include "road/tracks/TrackFile.h"
#include "road/tracks/TrackScene.h"
#include "road/tyres/ParticleInstantiator.h"
#include "road/view/AnimationIK.h"
#include "road/view/BakedTrackLineRenderer.h"
#include "road/view/GeneratedMesh.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"
#include "road/view/TrackTextureLoader.h"
#include "road/view/TrackView.h"
#include "road/weather/WeatherEffects.h"

namespace velmora {

// A new road type needs its include above and an entry in the group of its folder.
void RegisterRoad(engine::Registry& p_registry) {
    p_registry.Add<MaxCurveBaker, CurvePosition, CurveSampler, NonUniformCurveSampler, UniformCurveSampler,
                   CurveSamplerToTrack>();
    p_registry.Add<TrackManager, TrackView, TrackBones, TrackNode, TrackNodeOffsetCalculator, TrackTextureLoader,
                   TrackTextureInfoHolder, GeneratedMesh>();
    // These also come from the view folder, as the group above does.
    p_registry.Add<BakedTrackLineRenderer, BakedCurveToNodeSetter, AnimationIK>();
    p_registry.Add<SplineManager, RaceDataManager, LevelManager, LevelData, RaceDataHolder, FinishLineData,
                   SplineMaster, SplineTexture, SplineProp, SplineFinishLine, SplineSigns, SplineBackground,
                   SplineBanding, SplineEnemies>();
    p_registry.Add<PropView, PropAutoMover, PropShadow, AlwaysFacesBack, AlwaysFacesForward, AnimationCurveFactory,
                   Collidable, PropCollidable, RaceCoin, RaceFuel, RaceNitro>();
    // SharePixelCameraActivator is declared in CameraModeController.h, so it has no include of its
    // own but still needs its own entry.
    p_registry.Add<CameraMovementController, CameraModeController, SharePixelCameraActivator, PixelCamera,
                   FirstPersonCameraController, FirstPersonCameraRearview>();
    p_registry
        .Add<EnvironmentManager, SkyMovementController, AnimatedMaterialProperty, AnimatedInstanceMaterialProperty,
             AnimatedBackgroundProperty, AnimatedCloudProperty, AnimatedRenderSettings, AnimatedUIGraphicColor>();
    // The last two types live outside this namespace and have to be named in full.
    p_registry
        .Add<LightToShadow, LookAtTransform, MaterialTextureChanger, MultipleRenderTextures, SimpleRotation,
             SetMaterialTexturesSourcedFromAssetBundle, PathSkinner, SunRotationController,
             Fenwold::Velmora::Prop::PropCutsceneController, Fenwold::Velmora::Utils::ChangeMaterialTexturesOnEnable>();
    p_registry.Add<TireBoundsNotifier, TireBoundsListener, ParticleInstantiator>();
    p_registry.Add<RaceConditionsMapping, RainRenderer, RainRendererFirstPerson, SnowController, RainControl,
                   RainController>();
    // TrackFile is an asset: the scene source below loads it by name.
    p_registry.Add<CityTheme, TrackFile, RivalPreset>();
    SetTrackReader(TrackFile::Reader());
    // The function is handed over here, not called.
    p_registry.AddSceneCheck(CheckCoinsOfRace);

    // Folder and extension are taken from TrackFile's own kind, so scenes are sought in the same
    // place and form as the asset itself.
    p_registry.AddSceneSource({TrackFile::kKind.folder, TrackFile::kKind.extension, [](engine::Scene& p_scene) {
                                   // The scene's name is also the track file's name: a scene
                                   // called "a" is built from the track file "a". The loaded file
                                   // is dereferenced at once, so it has to exist by then.
                                   BuildTrackScene(*engine::Assets::Load<TrackFile>(p_scene.Name()), p_scene);
                               }});
}

}  // namespace velmora
