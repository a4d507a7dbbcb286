/*
 * Adds the progression component types and two content checks to the registry it is given. It
 * keeps no state of its own.
 */
#include "progression/Register.h"

#include "engine/scene/Registry.h"
#include "progression/checks/ContentChecks.h"
#include "progression/items/CupContent.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/UpgradeList.h"
#include "progression/localization/LanguageDependentComponent.h"
#include "progression/localization/TextLocalize.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/paint/CarCustomization.h"
#include "progression/profile/RacesBestTimeDebugger.h"
#include "progression/tuning/CarMotorSoundsDataList.h"
#include "progression/tuning/EnemyDriverData.h"

namespace velmora {

void RegisterProgression(engine::Registry& p_registry) {
    // The separate Add calls only group related types. A new progression component has to be named
    // in one of them to be registered here.
    p_registry.Add<GameItemContainer, CupContent, UpgradeList, CarModelDataList>();
    p_registry.Add<CarData, CollisionData, FrictionDebuffData, TerrainFrictionData, DriftFrictionData, NitroEngineData,
                   SlopeEngineData, EnemyDriverData, CarMotorSoundsDataList>();
    p_registry.Add<CarColorDataList, CarCustomization>();
    p_registry
        .Add<TextLocalize, LanguageDependentMaterialTexture, LanguageDependentRawImage, ForceValidateLanguageChange>();
    p_registry.Add<RacesBestTimeDebugger>();
    // The checks are handed over as functions and not called here, so any failure they find is
    // reported when the registry runs them.
    p_registry.AddCheck(CheckWorldTour);
    p_registry.AddCheck(CheckTexts);
}

}  // namespace velmora
