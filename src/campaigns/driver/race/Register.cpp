/*
 * Adds the component types of the driver campaign's race to the registry that the caller passes
 * in, and keeps no state of its own. MarvekHudController, for one, has no include under its own
 * name, so its declaration arrives through another header.
 */
#include "campaigns/driver/race/Register.h"

#include "campaigns/driver/race/CollectableScaler.h"
#include "campaigns/driver/race/FormulaCarParts.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "campaigns/driver/race/MarvekPlayerHudViewModel.h"
#include "campaigns/driver/race/MarvekTriggerArea.h"
#include "campaigns/driver/race/PlayStartingMotorSounds.h"
#include "engine/scene/Registry.h"

namespace velmora {

void RegisterDriverRace(engine::Registry& p_registry) {
    p_registry.Add<CollectableScaler, MarvekF1CarModelComponentHandler, MarvekHudController, MarvekRearBlinkingLight,
                   MarvekSteeringWheelAnimationController, MarvekTriggerArea, PlayStartingMotorSounds>();
    p_registry.Add<MarvekPlayerHudViewModel, MarvekDashSwitch>();
}

}  // namespace velmora
