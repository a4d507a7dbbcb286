/*
 * Holds the layer numbers and state names that the screens and the state machine share. Layers are
 * compared by size, the higher lying on top, while states are matched by their text.
 * `UIStateManager` scans and clears layers with these numbers, and views list the state names they
 * show on.
 */
#pragma once

#include <string_view>

/// Which layer a state is on is up to the scene that registers it.
namespace velmora::UILayers {

// Equals no layer index, so `DisableAllLayersExcept(None)` spares none of the layers it loops
// over. Code that indexes states by layer must test for it first, as `GetTopActiveState` does.
inline constexpr int None = -1;
inline constexpr int Old = 0;
// The default layer of a `GamepadInputNav`, and the one `OldUI` is registered on when it is asked
// for before any scene has listed it.
inline constexpr int KestrixBase = 1;
// While this is the top layer, a plain `ViewController` leaves the cancel key alone and a
// `PopUpViewController` answers it.
inline constexpr int Popup = 5;
// Lies above `Popup`, so a state here becomes the top one and the focus buttons of a popup stop
// reading keys.
inline constexpr int Loading = 10;
// Lies above `Count` on purpose of the scans: neither clearing the layers nor looking for the top
// one reaches 31, so a debug state doesn't take the keys from the screens.
inline constexpr int Debug = 31;
// A bound for loops over layers, not the number of constants above: clearing runs over 0 to 29.
inline constexpr int Count = 30;

}  // namespace velmora::UILayers

/// The game's UI states. `OldUI` shows none of the newer screens, and so leaves the stage to the scene's own canvas.
namespace velmora::UIStates {

// The values, not the constant names, are what gets compared. `AbstractView` matches them exactly,
// case included, against the list in its configuration, so changing a value here hides each view
// that still lists the old text.
inline constexpr std::string_view OldUI = "OLD_UI";
inline constexpr std::string_view MainMenu = "MAIN_MENU";
inline constexpr std::string_view MainMenuQuit = "MAIN_MENU_QUIT";
inline constexpr std::string_view WeeklyChallenges = "WEEKLY_CHALLENGES";
inline constexpr std::string_view WeeklyChallengesPrize = "WEEKLY_CHALLENGES_PRIZE";
inline constexpr std::string_view ControlInputCustomization = "OPTIONS_CONTROL_CUSTOMIZATION";
inline constexpr std::string_view CampaignSelection = "CAMPAIGN_SELECTION";
// Enter this one through `ChangeStateToCallToActionPopup`, which also sets the id of the popup to
// show.
inline constexpr std::string_view CallToActionPopUp = "CALL_TO_ACTION_POP_UP";
inline constexpr std::string_view LumbraeTrackSelection = "LUMBRAE_TRACK_SELECTION";
inline constexpr std::string_view LumbraeCarSelection = "LUMBRAE_CAR_SELECTION";
// The value has no `CAR` in it, so it can't be derived from the constant's name; the same goes for
// `QuellinDLCCarSkinPrize`.
inline constexpr std::string_view LumbraeCarSkinPrize = "LUMBRAE_SKIN_PRIZE";
inline constexpr std::string_view QuellinDLCTrackSelection = "QUELLIN_DLC_TRACK_SELECTION";
inline constexpr std::string_view QuellinDLCCarSelection = "QUELLIN_DLC_CAR_SELECTION";
inline constexpr std::string_view QuellinDLCCarSkinPrize = "QUELLIN_DLC_SKIN_PRIZE";
inline constexpr std::string_view MarvekModeSelection = "MARVEK_PRADELL_MODE_SELECTION";
inline constexpr std::string_view MarvekCareerSeasonSelection = "MARVEK_CAREER_SEASON_SELECTION";
inline constexpr std::string_view MarvekCareerTrackSelection = "MARVEK_CAREER_TRACK_SELECTION";
inline constexpr std::string_view MarvekStrategyCardSelection = "MARVEK_STRATEGY_CARD_SELECTION";
inline constexpr std::string_view TrackNameMarvekCareer = "TRACK_NAME_MARVEK_CAREER";
inline constexpr std::string_view MarvekCareerChapterProgression = "MARVEK_CAREER_CHAPTER_PROGRESSION";
inline constexpr std::string_view MarvekCareerResults = "MARVEK_CAREER_RESULTS";
inline constexpr std::string_view MarvekChampionshipDifficultySelection = "MARVEK_CHAMPIONSHIP_DIFFICULTY_SELECTION";
inline constexpr std::string_view MarvekChampionshipTrackSelection = "MARVEK_CHAMPIONSHIP_TRACK_SELECTION";
inline constexpr std::string_view CarSelectionMarvekChampionship = "CAR_SELECTION_MARVEK_CHAMPIONSHIP";
inline constexpr std::string_view MarvekChampionshipResults = "MARVEK_CHAMPIONSHIP_RESULTS";
inline constexpr std::string_view TrackNameMarvekChampionship = "TRACK_NAME_MARVEK_CHAMPIONSHIP";
inline constexpr std::string_view MarvekPradellsMarkStatus = "MARVEK_PRADELLS_MARK_STATUS";
inline constexpr std::string_view MarvekPradellsMarkCompleted = "MARVEK_PRADELLS_MARK_COMPLETED";
// Differs from `MarvekSplash1` just by `PREVIEW` in the value. Whole strings are compared, so a
// view listed for one of the two doesn't show on the other.
inline constexpr std::string_view MarvekSplashCareer1 = "MARVEK_PRADELL_SPLASH_PREVIEW_1";
inline constexpr std::string_view MarvekSplashCareer2 = "MARVEK_PRADELL_SPLASH_PREVIEW_2";
inline constexpr std::string_view MarvekSplashCareer3 = "MARVEK_PRADELL_SPLASH_PREVIEW_3";
inline constexpr std::string_view MarvekSplashCareer4 = "MARVEK_PRADELL_SPLASH_PREVIEW_4";
inline constexpr std::string_view MarvekSplashCareer5 = "MARVEK_PRADELL_SPLASH_PREVIEW_5";
inline constexpr std::string_view MarvekSplashCareer6 = "MARVEK_PRADELL_SPLASH_PREVIEW_6";
inline constexpr std::string_view MarvekSplash1 = "MARVEK_PRADELL_SPLASH_1";
inline constexpr std::string_view MarvekSplash2 = "MARVEK_PRADELL_SPLASH_2";
inline constexpr std::string_view MarvekSplash3 = "MARVEK_PRADELL_SPLASH_3";
inline constexpr std::string_view MarvekSplash4 = "MARVEK_PRADELL_SPLASH_4";
inline constexpr std::string_view MarvekSplash5 = "MARVEK_PRADELL_SPLASH_5";
inline constexpr std::string_view MarvekSplash6 = "MARVEK_PRADELL_SPLASH_6";
inline constexpr std::string_view MarvekChampionshipPodium = "MARVEK_CHAMPIONSHIP_PODIUM";
inline constexpr std::string_view MarvekChampionshipPodiumResults = "MARVEK_CHAMPIONSHIP_PODIUM_RESULTS";
inline constexpr std::string_view MarvekChampionshipDefeat = "MARVEK_CHAMPIONSHIP_DEFEAT";
inline constexpr std::string_view MarvekAbortChampionship = "MARVEK_ABORT_CHAMPIONSHIP";
inline constexpr std::string_view MarvekUnlockCar = "MARVEK_UNLOCK_CAR";
inline constexpr std::string_view MarvekCreditsEnding = "MARVEK_CREDITS_ENDING";
inline constexpr std::string_view MarvekTOVANPopup = "MARVEK_TOVAN_POPUP";
// Each page of this popup is a state of its own. A visible view that lists two of them plays a
// transition when one follows the other, instead of hiding and showing again.
inline constexpr std::string_view MarvekIntroPopup = "MARVEK_INTRO_POPUP";
inline constexpr std::string_view MarvekIntroPopupPageTwo = "MARVEK_INTRO_POPUP_PAGE_TWO";
inline constexpr std::string_view MarvekIntroPopupPageThree = "MARVEK_INTRO_POPUP_PAGE_THREE";

}  // namespace velmora::UIStates
