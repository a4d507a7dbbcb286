/*
 * Makes the race known to the rest of the program in a single call: the world tour mode goes to
 * the game modes, and the component types go to the registry it is given. The function keeps no
 * state of its own, and a component type left out of its lists is not registered here.
 */
#include "race/Register.h"

#include "engine/scene/Registry.h"
#include "progression/modes/GameMode.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "race/collisions/CarCollidable.h"
#include "race/collisions/CollisionDetector.h"
#include "race/effects/CarAnimationController.h"
#include "race/effects/CarFeedback.h"
#include "race/effects/CarShaderEffects.h"
#include "race/effects/FollowPointComponent.h"
#include "race/effects/PlayerCarCoinTrail.h"
#include "race/effects/RivalFader.h"
#include "race/effects/SetBlockMaterial.h"
#include "race/effects/WheelSpinner.h"
#include "race/input/GamepadListener.h"
#include "race/input/InputHandler.h"
#include "race/modes/GameModeDependentComponent.h"
#include "race/rivals/BandingOverride.h"
#include "race/rivals/CarModelManager.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "race/rivals/EnemyDebugInfo.h"
#include "race/rivals/EnemyDriver.h"
#include "race/rivals/EnemyVisibilityVerifier.h"
#include "race/rivals/RubberBandingManager.h"
#include "race/stats/Car.h"
#include "race/stats/UpgradeManager.h"
#include "race/tutorial/TutorialCall.h"
#include "race/views/EnemyCarTrackView.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

void RegisterRace(engine::Registry& p_registry) {
    // Registers a factory rather than an object, so each call of it makes a new mode.
    GameModes::Register(GameModeType::WorldTour, [] { return std::make_shared<WorldTourGameMode>(); });
    // GlobalConfiguration and ResourceMapper declare a Describe for their fields while GameManager
    // declares none; both kinds are added in the same way.
    p_registry.Add<GameManager, GlobalConfiguration, ResourceMapper, UpgradeManager, GameModeDependentComponent, Car>();
    p_registry.Add<InputHandler, GamepadListener>();
    // EnemyCarSplineController has no include under its own name; its declaration arrives through
    // another header, so check this line when trimming the includes.
    p_registry.Add<BandingOverride, CarModelManager, EnemyCarManager, EnemyCarSplineController, EnemyDebugInfo,
                   EnemyDriver, EnemyVisibilityVerifier, RubberBandingManager>();
    p_registry.Add<PlayerCarTrackView, EnemyCarTrackView, CarCollidable, CollisionDetector>();
    p_registry.Add<CarAnimationController, CarFeedback, CarShaderEffects, FollowPointComponent, PlayerCarCoinTrail,
                   RivalFader, SetBlockMaterial, WheelSpinner>();
    p_registry.Add<TutorialActivateOnGameLoad, TutorialActivateOnGameStart, TutorialCollisionDetector,
                   TutorialFirstPerson, TutorialForceFuelLow>();
}

}  // namespace velmora
