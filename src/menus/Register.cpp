/*
 * Connects the menu code to the rest of the program in one pass: it registers the challenge game
 * mode, tells the user profile where to get the season number, and adds the menu types to the
 * registry it is given. The types are passed as template arguments, grouped by screen, and the
 * includes above supply them. Race UI types follow last, through a function of their own.
 */
#include "menus/Register.h"

#include "engine/scene/Registry.h"
#include "menus/cars/CarSelectionActions.h"
#include "menus/cars/CarSelectionCameraController.h"
#include "menus/cars/CarSelectionView.h"
#include "menus/cars/CarStatsComponent.h"
#include "menus/cars/UpgradeView.h"
#include "menus/challenges/ChallengeGameMode.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/ChallengeWidgets.h"
#include "menus/challenges/DailyChallengesController.h"
#include "menus/challenges/DailyChallengesSkins.h"
#include "menus/challenges/WeeklyChallengeApplyToCurrentScene.h"
#include "menus/challenges/WeeklyChallengesPrizeView.h"
#include "menus/challenges/WeeklyChallengesView.h"
#include "menus/endings/CongratulationsView.h"
#include "menus/endings/CreditsControllerSkip.h"
#include "menus/endings/EasterEggView.h"
#include "menus/endings/GameOverView.h"
#include "menus/main_menu/CallToActionPopUpView.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/map/CityButtonActivator.h"
#include "menus/map/CityButtonComponent.h"
#include "menus/map/CupComponent.h"
#include "menus/map/RaceComponent.h"
#include "menus/map/RaceSelectionController.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/SpecialEventsManager.h"
#include "menus/map/WorldMapView.h"
#include "menus/race_ui/UIManager.h"
#include "menus/settings/GamepadModalView.h"
#include "menus/settings/InputSelectionView.h"
#include "menus/settings/LanguageView.h"
#include "menus/settings/MapHudView.h"
#include "menus/settings/OptionsView.h"
#include "menus/settings/UnitsView.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

// The registry is borrowed for the call, and nothing here stores it. The first two steps do not
// use it: they hand functions to GameModes and UserProfilePersistence.
void RegisterMenus(engine::Registry& p_registry) {
    // Hands over a factory rather than a mode, and each call of it makes a new ChallengeGameMode.
    GameModes::Register(GameModeType::Challenge, [] { return std::make_shared<ChallengeGameMode>(); });
    // Passing a function instead of a number puts off the lookup: the controller is found, and its
    // season read, each time the function is called, so the profile needs no copy of the number
    // that could go stale.
    UserProfilePersistence::SetChallengeSeasonSource(
        [] { return DailyChallengesController::Instance()->SeasonNumber(); });
    p_registry.Add<MainMenuView, MainMenuPopupsView, QuitGameView, CallToActionPopUpView>();
    p_registry.Add<CampaignSelectionView, CampaignSelectionButtonTag>();

    p_registry.Add<ChallengePool, DailyChallengesSkins, WeeklyChallengeApplyToCurrentScene>();
    p_registry.Add<WeeklyChallengesView, WeeklyChallengesTestEnvironmentView, WeeklyChallengesPrizeView,
                   DailyChallengesMiniCarPreview>();
    p_registry.Add<RaceButtonWeeklyChallenges, SelectedRaceWeeklyChallenges, PrizeBarWeeklyChallenges>();

    p_registry.Add<OptionsView, LanguageView, UnitsView, InputSelectionView, OnlyOnDevices, GamepadModalView>();
    p_registry.Add<MapHudView, SetupInputNavForSocialPlatform>();

    p_registry.Add<CongratulationsView, GameOverView, EasterEggView, EasterEggController, CreditsControllerSkip>();

    p_registry.Add<WorldMapView, MapTransitionAnimatorEventListener, CupComponent, CityButtonActivator>();
    p_registry.Add<CityButtonComponent, CityHighlightsHelper>();
    p_registry.Add<SpecialEventsContainer, SpecialEventsManager, SpecialEventView>();
    p_registry.Add<RaceSelectionController>();
    p_registry.Add<RaceSelectionView, RaceSelectionComponent, NormalRaceComponent, BonusRaceComponent,
                   SpecialEventRaceComponent, TutorialRaceComponent>();
    // CarSelectionView also fetches a CarCustomization from its own object, a type that this
    // function does not name.
    p_registry.Add<CarSelectionView, CarSelectionCameraController, UpgradeView>();
    // These are the concrete actions. Their common base, UINavCarSelAction, is not listed, as it
    // only adds the view field and its description.
    p_registry.Add<UINavCarSelNextAction, UINavCarSelPreviousAction, UINavCarSelNextSkin>();
    p_registry.Add<CarStatsComponent, CarStatsElement, MaxSpeedCarStatsElement, MaxAccelerationCarStatsElement>();

    // Passes the same registry on, so a caller of RegisterMenus need not register the race UI
    // separately.
    RegisterRaceUi(p_registry);
}

}  // namespace velmora
