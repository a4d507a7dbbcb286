/*
 * Adds the component types of the main menu, challenges, settings and endings to the engine's
 * registry, grouped by area. The types are passed as template arguments, so a new one needs its
 * header included here as well as a place in a list.
 */
#include "menus/main_menu/Register.h"

#include "engine/scene/Registry.h"
#include "menus/challenges/ChallengeOverrideContent.h"
#include "menus/challenges/ChallengeWidgets.h"
#include "menus/challenges/DailyChallengesController.h"
#include "menus/challenges/PrizeViews.h"
#include "menus/challenges/WeeklyChallengesView.h"
#include "menus/endings/CongratulationsView.h"
#include "menus/endings/CreditsControllerSkip.h"
#include "menus/endings/EasterEgg.h"
#include "menus/endings/GameOverView.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "menus/main_menu/MainMenuView.h"
#include "menus/settings/GamepadModalView.h"
#include "menus/settings/InputSelectionView.h"
#include "menus/settings/LanguageView.h"
#include "menus/settings/OptionsView.h"
#include "menus/settings/SocialButtons.h"
#include "menus/settings/UnitsView.h"

namespace velmora {

void RegisterMainMenu(engine::Registry& p_registry) {
    // `QuitGameView` adds nothing to its base class, but it is a type of its own and has to be
    // listed like the others.
    p_registry.Add<MainMenuView, MainMenuPopupsView, QuitGameView, CallToActionPopUpView>();
    // The view finds its buttons by looking for the tag component on the strip's children, so the
    // two belong together.
    p_registry.Add<CampaignSelectionView, CampaignSelectionButtonTag>();

    p_registry.Add<ChallengePool, DailyChallengesSkins, WeeklyChallengeApplyToCurrentScene>();
    p_registry.Add<WeeklyChallengesView, WeeklyChallengesPrizeView, DailyChallengesMiniCarPreview>();
    p_registry.Add<RaceButtonWeeklyChallenges, SelectedRaceWeeklyChallenges, PrizeBarWeeklyChallenges>();

    p_registry.Add<OptionsView, LanguageView, UnitsView, InputSelectionView, OnlyOnDevices, GamepadModalView>();
    p_registry.Add<MapHudView, SetupInputNavForSocialPlatform>();

    p_registry.Add<CongratulationsView, GameOverView, EasterEggView, EasterEggController, CreditsControllerSkip>();
}

}  // namespace velmora
