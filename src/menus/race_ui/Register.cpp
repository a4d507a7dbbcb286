/*
 * Makes the component types of the race interface known to the registry in a single call, grouped
 * by the part of the screen they serve.
 */
#include "engine/scene/Registry.h"
#include "menus/race_ui/RandomTipComponent.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/ControlSchemeSwitch.h"
#include "menus/race_ui/hud/ControlsController.h"
#include "menus/race_ui/hud/FirstPersonViews.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/race_ui/hud/HudView.h"
#include "menus/race_ui/hud/MinimapController.h"
#include "menus/race_ui/hud/NitroSwipe.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "menus/race_ui/pause/ConfirmationModalController.h"
#include "menus/race_ui/pause/PauseComponent.h"
#include "menus/race_ui/pause/PauseController.h"
#include "menus/race_ui/pause/RaceOverController.h"
#include "menus/race_ui/results/CarRewardsComponent.h"
#include "menus/race_ui/results/PodiumCars.h"
#include "menus/race_ui/results/ResultsComponent.h"
#include "menus/race_ui/results/ResultsRewardsController.h"
#include "menus/race_ui/results/RewardsComponent.h"
#include "menus/race_ui/results/RewardsElement.h"
#include "menus/race_ui/results/ShareFrame.h"
#include "menus/race_ui/results/SkipRewardsAction.h"
#include "menus/race_ui/results/UpgradeButtonComponent.h"
#include "menus/race_ui/results/UpgradeRewardsComponent.h"

namespace velmora {

void RegisterRaceUi(engine::Registry& p_registry) {
    // Registered under a name of its own, because the menus have a state machine that is also
    // called UIManager. Content has to say "RaceUIManager" to get this one.
    p_registry.AddAs<UIManager>("RaceUIManager");
    p_registry.Add<RandomTipComponent>();

    // HudController is not in the list, because UIManager obtains it from ComponentFactory. The
    // same holds for the controllers of the pause, controls, confirmation, minimap and results
    // panels.
    p_registry.Add<HudView, HUDCallController, PositionSuffixView, GameClockClips>();
    // SpeechController is the one panel controller of UIManager that is registered here as well.
    p_registry.Add<MinimapView, SpeechView, SpeechController, FirstPersonButtonView, FirstPersonTutorialView>();
    p_registry.Add<ControlSchemeSwitch, UINitroAcceleratorComponent, UINitroScreenComponent>();
    // RaceOverController is a plain component with described fields and not a PanelController, so
    // it belongs in this list although PauseController does not.
    p_registry
        .Add<PauseView, ControlsView, ConfirmationModal, PauseComponent, AutoPauseComponent, RaceOverController>();

    p_registry
        .Add<EndRaceViewModel, ResultsRewardsView, ResultsComponent, FacebookScoreComponent, CarRewardsComponent>();
    p_registry.Add<RewardsComponent, RewardsElement, PositionRewardsElement, FuelRewardsElement>();
    p_registry.Add<UINavSkipRewardsAnimAction>();
    p_registry.Add<ShareFrame, ReplayKitButton, PodiumCars>();
    p_registry.Add<UpgradeRewardsComponent, UpgradeBigButtonComponent, UpgradeButtonComponent>();
}

}  // namespace velmora
