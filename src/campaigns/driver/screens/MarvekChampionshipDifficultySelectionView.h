#pragma once

#include <array>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

/// The three difficulties of the championship, with their numbers of races. Locked ones wear a padlock. While a car
/// won in an earlier season has not been shown, the car-unlock screen comes first.
class MarvekChampionshipDifficultySelectionView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekChampionshipDifficultySelectionView>& p_schema);

    /// 1 Easy, 2 Medium, 3 Hard.
    void OnDifficultyButtonClick(int p_difficulty);
    void OnBackButtonClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// Easy, Medium and Hard, whether each is open.
    void LinkOpenButtons(const std::array<bool, 3>& p_open) const;

    engine::Handle<engine::Button> m_easyButton;
    engine::Handle<engine::Button> m_mediumButton;
    engine::Handle<engine::Button> m_hardButton;
    engine::Handle<engine::Object> m_mediumButtonLocked;
    engine::Handle<engine::Object> m_hardButtonLocked;
    std::vector<engine::Handle<engine::Text>> m_numberOfRacesTexts;
};

/// Shows one car that a season has won, turning, with its title; one reward for each visit.
class MarvekChampionshipCarUnlockView : public ViewController {
public:
    static void Describe(engine::Schema<MarvekChampionshipCarUnlockView>& p_schema);

    void OnBackButtonClick() override;
    void ChangePrizeCarMesh(std::string_view p_carName);

private:
    void OnEnable() override;

    std::vector<engine::Handle<engine::Object>> m_carParents;
    engine::Handle<engine::Text> m_carTitle;
};

}  // namespace velmora
