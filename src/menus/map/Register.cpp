/*
 * Makes the component and asset types of the map, race cards, special events and car screens known
 * to the engine's registry.
 */
#include "menus/map/Register.h"

#include "engine/scene/Registry.h"
#include "menus/cars/CarSelectionView.h"
#include "menus/cars/CarStatsComponent.h"
#include "menus/cars/UpgradeView.h"
#include "menus/map/CityButtonComponent.h"
#include "menus/map/CupPages.h"
#include "menus/map/RaceComponent.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/SpecialEventsManager.h"
#include "menus/map/WorldMapView.h"

namespace velmora {

void RegisterMap(engine::Registry& p_registry) {
    p_registry.Add<WorldMapView, MapTransitionAnimatorEventListener, CupComponent, CityButtonActivator>();
    p_registry.Add<CityButtonComponent, CityHighlightsHelper>();
    // The container is an asset and the other two are components; one Add takes both.
    p_registry.Add<SpecialEventsContainer, SpecialEventsManager, SpecialEventView>();
    // RaceComponent is not listed because its Fill is pure virtual: only the four concrete kinds
    // of card can be created.
    p_registry.Add<RaceSelectionView, RaceSelectionComponent, NormalRaceComponent, BonusRaceComponent,
                   SpecialEventRaceComponent, TutorialRaceComponent>();
    p_registry.Add<CarSelectionView, CarSelectionCameraController, UpgradeView>();
    p_registry.Add<CarStatsComponent, CarStatsElement, MaxSpeedCarStatsElement, MaxAccelerationCarStatsElement>();
}

}  // namespace velmora
