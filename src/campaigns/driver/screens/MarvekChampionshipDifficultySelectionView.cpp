/*
 * Runs the choice of a championship difficulty and the screen that reveals a won car, two screens
 * that hand over to each other. The difficulty screen reads the season's unlock flags when it is
 * enabled and moves on to the reveal if a reward is still unseen. The reveal marks that reward as
 * seen, commits the profile and, on back, returns to the difficulty screen, which looks for the
 * next one. Both work on the same season save, so a flag set by one screen is what the other
 * reads. Choosing a difficulty stores it and leads to the car selection.
 */
#include "campaigns/driver/screens/MarvekChampionshipDifficultySelectionView.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekUnlockTriggersManager.h"
#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/GamepadInputNav.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

// The text at index 0 shows 6 races, index 1 shows 6 + 3 = 9 and index 2 shows 12, so the texts
// must be listed from the easiest difficulty to the hardest.
constexpr int kFewestRaces = 6;
constexpr int kMoreRacesByDifficulty = 3;

MarvekChampionshipSaveData& Season() {
    return *MarvekChampionshipSaveData::Current();
}

}  // namespace

void MarvekChampionshipDifficultySelectionView::Describe(
    engine::Schema<MarvekChampionshipDifficultySelectionView>& p_schema) {
    using Self = MarvekChampionshipDifficultySelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("easy_button", &Self::m_easyButton).Required();
    p_schema.Field("medium_button", &Self::m_mediumButton).Required();
    p_schema.Field("hard_button", &Self::m_hardButton).Required();
    p_schema.Field("medium_button_locked", &Self::m_mediumButtonLocked).Required();
    p_schema.Field("hard_button_locked", &Self::m_hardButtonLocked).Required();
    // Not marked as required: OnCreate loops over whatever is listed, and an empty list writes
    // nothing.
    p_schema.Field("number_of_races_texts", &Self::m_numberOfRacesTexts);
    p_schema.Method("OnDifficultyButtonClick", &Self::OnDifficultyButtonClick);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
}

void MarvekChampionshipDifficultySelectionView::OnCreate() {
    for (std::size_t index = 0; index < m_numberOfRacesTexts.size(); ++index) {
        m_numberOfRacesTexts[index]->SetText(
            fmt::format("{} {}", kFewestRaces + kMoreRacesByDifficulty * static_cast<int>(index),
                        TextLocalization::Localize("random_races")));
    }
}

void MarvekChampionshipDifficultySelectionView::OnEnable() {
    // The flags are read at every showing: a season that has just ended may have opened the next difficulty.
    const MarvekChampionshipSaveData& season = Season();
    m_easyButton->SetInteractable(season.IsEasyUnlocked);
    m_mediumButton->SetInteractable(season.IsMediumUnlocked);
    m_hardButton->SetInteractable(season.IsHardUnlocked);
    m_mediumButtonLocked->SetActive(!season.IsMediumUnlocked);
    m_hardButtonLocked->SetActive(!season.IsHardUnlocked);
    // The focus starts on the hardest open difficulty. With Easy and Medium open and Hard locked,
    // that is Medium; Easy is the fallback.
    SelectedButton = season.IsHardUnlocked ? m_hardButton : season.IsMediumUnlocked ? m_mediumButton : m_easyButton;
    LinkOpenButtons({season.IsEasyUnlocked, season.IsMediumUnlocked, season.IsHardUnlocked});
    ViewController::OnEnable();
    // One reward is handled for each showing. With two unseen, the reveal marks the first and
    // comes back here, this test finds the second, and after that visit the loop ends.
    if (const MarvekUnlockTriggerSave* reward = Season().FirstUnseenReward()) {
        Log(fmt::format("Unlocked: {}", reward->Id));
        UIStateManager::ChangeState(UIStates::MarvekUnlockCar);
    }
}

void MarvekChampionshipDifficultySelectionView::LinkOpenButtons(const std::array<bool, 3>& p_open) const {
    const std::array<engine::Handle<engine::Button>, 3> buttons{m_easyButton, m_mediumButton, m_hardButton};
    std::vector<engine::Handle<GamepadInputNav>> ring;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const engine::Handle<GamepadInputNav> nav = buttons[index]->GetObject().Get<GamepadInputNav>();
        if (!nav) {
            continue;
        }
        // Old links are cleared on locked buttons too, so that a link made at an earlier showing
        // cannot survive a change of the flags.
        nav->GamepadLeftClicked = {};
        nav->GamepadRightClicked = {};
        if (p_open[index]) {
            ring.push_back(nav);
        }
    }
    // Left and right go round the open difficulties alone; a single one leads to itself.
    for (std::size_t index = 0; index < ring.size(); ++index) {
        // The ring's size is added before subtracting 1, as the index is unsigned and 0 - 1 would
        // wrap round. In a ring of three, the left of index 0 is (0 + 3 - 1) % 3 = 2, and the
        // right of index 2 is 3 % 3 = 0.
        const auto buttonOf = [&ring](std::size_t p_index) {
            return ring[p_index % ring.size()]->GetObject().Get<engine::Button>();
        };
        ring[index]->GamepadLeftClicked = buttonOf(index + ring.size() - 1);
        ring[index]->GamepadRightClicked = buttonOf(index + 1);
    }
}

void MarvekChampionshipDifficultySelectionView::OnDifficultyButtonClick(int p_difficulty) {
    // The number comes from the button's binding, so it is forced into the enum's range before the
    // cast: 0 becomes 1 and 7 becomes 3.
    const auto difficulty = static_cast<ChampionshipDifficulty>(std::clamp(p_difficulty, 1, 3));
    if (!Season().HasFinishedChampionship(difficulty)) {
        return;
    }
    // The choice goes both to the running mode and to the season save. The commit follows the
    // write to the save, so that the stored profile includes it.
    MarvekChampionshipGameModeData::Current()->SetDifficulty(difficulty);
    Season().CurrentChampionshipDifficulty = difficulty;
    UserProfilePersistence::Instance().CommitProfile();
    UIStateManager::ChangeState(UIStates::CarSelectionMarvekChampionship);
}

void MarvekChampionshipDifficultySelectionView::OnBackButtonClick() {
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
}

void MarvekChampionshipCarUnlockView::Describe(engine::Schema<MarvekChampionshipCarUnlockView>& p_schema) {
    using Self = MarvekChampionshipCarUnlockView;
    p_schema.Base<ViewController>();
    p_schema.Field("car_parents", &Self::m_carParents).Required();
    p_schema.Field("car_title", &Self::m_carTitle).Required();
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
}

void MarvekChampionshipCarUnlockView::OnEnable() {
    if (MarvekUnlockTriggerSave* reward = Season().FirstUnseenReward()) {
        const auto& triggers = *MarvekReferences::Instance()->ChampionshipPilotDataList->TriggersManager;
        // Save records and triggers are paired by position. FirstUnseenReward points into
        // TriggerSaves, so subtracting the array's start gives the record's index, and the trigger
        // list must keep the same order.
        const auto index = static_cast<std::size_t>(reward - Season().TriggerSaves.data());
        // A record without a trigger, or a trigger without a car, has nothing to show: seen all the same, so that
        // the difficulty screen does not send the player back here for ever.
        const bool hasCar = index < triggers.Triggers.size() && !triggers.Triggers[index].CarsReward.empty();
        if (hasCar) {
            ChangePrizeCarMesh(CarIdOf(triggers.Triggers[index].CarsReward.front()));
        }
        // Written before the early return below, so a reward without a car is also used up and
        // committed.
        reward->HasSeenUnlock = true;
        UserProfilePersistence::Instance().CommitProfile();
        if (!hasCar) {
            OnBackButtonClick();
            return;
        }
    }
    UserProfilePersistence::Instance().CommitProfile();
    ViewController::OnEnable();
}

// Finds the first model whose ItemId occurs inside the given name, so the order of the model list
// decides if several ids match. Without a match, the title and the shown cars stay as they were.
// The same car is then placed under each parent.
void MarvekChampionshipCarUnlockView::ChangePrizeCarMesh(std::string_view p_carName) {
    const auto& cars = engine::Assets::Load<CarModelDataList>("MarvekCarModelDataList")->CarModels;
    const auto car = std::ranges::find_if(
        cars, [&](const std::shared_ptr<CarModel>& p_car) { return engine::Contains(p_carName, p_car->ItemId); });
    if (car == cars.end()) {
        return;
    }
    const CarModel& model = **car;
    // The model's name picks the word before the car's own name: "challenger" if it contains
    // "f1_g2", otherwise "legend".
    const bool isSecondGeneration = engine::Contains(model.ItemName, "f1_g2");
    m_carTitle->SetText(
        engine::ToUpper(fmt::format("{}: {}", TextLocalization::Localize(isSecondGeneration ? "challenger" : "legend"),
                                    TextLocalization::Localize(model.ItemName + "_name"))));
    for (const engine::Handle<engine::Object>& parent : m_carParents) {
        // Child 0 is the placeholder and is kept; what follows it are cars from earlier calls.
        // Going from the last child down keeps the remaining indices valid while children are
        // destroyed.
        for (int index = parent->ChildCount() - 1; index >= 1; --index) {
            engine::Destroy(parent->Child(index));
        }
        // The new car takes its position, rotation and, further down, its layer from the
        // placeholder, so moving the placeholder in the scene moves the prize car.
        const engine::Object& placeholder = parent->Child(0);
        engine::Handle<engine::Object> shown =
            engine::Instantiate(*model.ModelPrefab(), placeholder.Position(), placeholder.Rotation(), *parent);
        // A pilot without name or team, made just to dress the model: it carries the car's id and
        // the model's first helmet, or an empty helmet id if the model lists none.
        auto pilot = std::make_shared<MarvekPilot>("", "", model.ItemId,
                                                   model.Helmets.empty() ? std::string() : model.Helmets.front(), 1);
        shown->Get<MarvekF1CarModelComponentHandler>()->InitializeNonPlayablePilot(std::move(pilot));
        TransformUtils::ChangeLayersRecursively(*shown, placeholder.Layer());
    }
}

void MarvekChampionshipCarUnlockView::OnBackButtonClick() {
    // Fresh mode data is put in place before the state changes, so the difficulty screen opens
    // with it already set.
    StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
}

}  // namespace velmora
