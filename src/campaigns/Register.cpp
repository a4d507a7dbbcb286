/*
 * Enters the components, game modes and checks of the driver campaign and the add-on campaigns in
 * the engine's registry, and ties the campaigns to the shared menus and race code. Part of that
 * tie is made through static hooks, such as `RivalPreset::IsCareerDriver` and
 * `PauseController::OnShown`, through which shared code calls into the campaigns. The hooks hold
 * functions that look things up when they are called, so they can be set before the objects they
 * use exist.
 */
#include "campaigns/Register.h"

#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/AddOnPrizeView.h"
#include "campaigns/addons/AddOnTrackSelection.h"
#include "campaigns/addons/AddOnUpgrades.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/ChampionshipContentCheck.h"
#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"
#include "campaigns/driver/championship/PradellOverrider.h"
#include "campaigns/driver/endings/MarvekCareerEnding.h"
#include "campaigns/driver/marks/MarvekPradellsMarkCompletedViewModel.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "campaigns/driver/marks/PradellsMarkInGame.h"
#include "campaigns/driver/race/Register.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/results/MarvekChampionshipResultsRewardsView.h"
#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipDifficultySelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipEndingView.h"
#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"
#include "campaigns/driver/screens/Register.h"
#include "core/startup/SceneOpeners.h"
#include "engine/scene/Registry.h"
#include "menus/race_ui/pause/PauseController.h"
#include "progression/StaticData.h"
#include "road/tracks/TrackScene.h"
#include "ui/screens/UIStates.h"

namespace velmora {

void RegisterCampaigns(engine::Registry& p_registry) {
    RegisterDriverRace(p_registry);
    RegisterDriverScreens(p_registry);
    // Besides adding the scene set-ups to the registry, this gives `GameModes` the factories of
    // the one-car modes.
    RegisterAddOnGameModes(p_registry);
    RegisterDriverGameModes();
    p_registry.Add<LumbraeUpgrades, QuellinDLCUpgrades>();
    p_registry
        .Add<LumbraeTrackButtonManager, QuellinDLCTrackButtonManager, LumbraeTrackPanelView, QuellinDLCTrackPanelView,
             QuellinDLCTrackSelectionBackgroundView, LumbraeTrackSelectionView, QuellinDLCTrackSelectionView,
             LumbraeCarSelectionView, QuellinDLCCarSelectionView, LumbraePrizeView, QuellinDLCPrizeView>();
    p_registry.Add<MarvekReferences, MarvekExtraTrackData, MarvekCareerTimeline, RaceTimelineEvent, MarvekSeasonUpgrade,
                   MarvekCareerPilotDataList>();
    p_registry
        .Add<MarvekChampionshipTracksHolder, MarvekChampionshipWeatherDatabase, MarvekChampionshipPilotDataList,
             MarvekUnlockTriggersManager, HelmetColorDataList, PradellOverrider, MarvekChampionshipWeatherRandomizer>();

    using namespace PradellsMarks;
    // These names resolve through the using directive above, which holds to the end of the
    // function.
    p_registry
        .Add<GetFuelPradellsMark, GetNitrosPradellsMark, NitroUsesPradellsMark, GetFuelInLapPradellsMark,
             GetNitrosInLapPradellsMark, NitroUsesInLapPradellsMark, FinishingPlacePradellsMark, CollisionPradellsMark,
             GetAllBoostCoinsPradellsMark, PerfectStartPradellsMark, RecommendedUpgradeCardPradellsMark>();
    p_registry.Add<PradellsMarkController, PradellsMarkInGame, PradellsMarkOnCountDown,
                   MarvekPradellsMarkCompletedViewModel>();
    p_registry.AddCheck(CheckChampionshipSeasons);
    // The instance is looked up when a name is tested, not now, so `MarvekReferences` need not
    // exist yet. It must exist by the first call, as the pointer is followed without a test.
    RivalPreset::IsCareerDriver = [](std::string_view p_name) {
        return MarvekReferences::Instance()->CareerPilotDataList->GetMarvekPilotByName(p_name) != nullptr;
    };
    p_registry.AddSceneCheck(CheckChampionshipRaceScene);
    p_registry.Add<MarvekRacerModelBinding, MarvekChampionshipDifficultySelectionView, MarvekChampionshipCarUnlockView,
                   MarvekChampionshipCarSelectionView, MarvekChampionshipTrackSelectionView,
                   MarvekChampionshipTrackImageManager, MarvekChampionshipTitle, MarvekChampionshipEndingView,
                   MarvekChampionshipResultsRewardsView>();
    p_registry.Add<GoBackToMainMenuFromMarvekCredits, MarvekCareerEndingManager, MarvekEasterEggController>();
    // Pairs the credits' return flag with the screen to come back to, the season selection.
    LoadFirstUIState::AddReturn(StaticData::Marvek::BackFromMarvekCredits,
                                std::string(UIStates::MarvekCareerSeasonSelection));
    // Needs no registry: it hands the campaign chooser its entries, whose callbacks read the
    // profile when they run.
    OfferAddOnCampaigns();
    // This is an assignment, so it replaces any hook set before; a second user of the hook would
    // have to call this one too.
    PauseController::OnShown = &PradellsMarkInGame::RefreshInCareer;
}

}  // namespace velmora
