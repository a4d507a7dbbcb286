#pragma once

namespace velmora {

/// The screens that can hold the focus in the map and race scenes.
enum class UINavContextId {
    None = 0,
    WorldMap = 1,
    RaceSelection3 = 2,
    RaceSelection2 = 3,
    RaceSelectionBonus = 4,
    RaceSelectionTutorial = 5,
    CarSelection = 6,
    Options = 7,
    UnitSelection = 8,
    ControlSelection = 9,
    LanguageSelection = 10,
    ConfirmationModal = 11,
    Gameplay = 12,
    PauseMenu = 13,
    ResultsScreen = 14,
    CarUnlockedScreen = 15,
    UpgradeUnlockedScreen = 16,
    UpgradeInstalledScreen = 17,
    RewardsScreen = 18,
    PopupGeneric = 19,
    OutOfFuelScreen = 21,
    CallToActionPopUp = 22,
    MarvekCareerResults = 23,
    MarvekChampionshipResults = 24,
    RaceSelectionEvent = 25,
    PromotionBanner = 26,
};

}  // namespace velmora
