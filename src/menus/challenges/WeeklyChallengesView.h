#pragma once

#include <memory>
#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class Text;
}

namespace velmora {

class MainMenuView;
class PrizeBarWeeklyChallenges;
class RaceButtonWeeklyChallenges;
class SelectedRaceWeeklyChallenges;
struct PlayerChallengeRace;

/// Lists the day's races with the player's results, and awards the day's paint once all of them are won.
class WeeklyChallengesView : public ViewController {
public:
    static void Describe(engine::Schema<WeeklyChallengesView>& p_schema);

    /// On to the cars.
    void OnNextButtonClick() override;
    /// Starts the selected race; the car selection's button calls it.
    void OnRaceButtonClick();
    void OnPrizeButtonClick();
    void OnBackButtonClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    static engine::Routine Fill(engine::Handle<WeeklyChallengesView> p_view);
    static std::shared_ptr<PlayerChallengeRace> RecordOf(int p_index);
    static void OfferCallToAction();
    static void AwardPrize();

    /// Answers how many are won.
    int ListRaces();
    void SelectRace(int p_index);

    static inline bool s_hasValidatedItems = false;

    engine::Handle<engine::Object> m_buttonsParent;
    engine::Handle<SelectedRaceWeeklyChallenges> m_selectedRace;
    engine::Handle<PrizeBarWeeklyChallenges> m_prizeBar;
    engine::Handle<engine::Text> m_weekNumberText;
    engine::Handle<engine::Text> m_miniPrizeDescription;
    engine::Handle<engine::Object> m_prizeSkinCheckmark;
    engine::Handle<engine::Object> m_prizeSkinMagnifyingGlass;
    engine::Handle<engine::Button> m_nextButton;
    engine::Handle<engine::Button> m_prizeButton;

    std::vector<engine::Handle<RaceButtonWeeklyChallenges>> m_raceButtons;
    /// The button that led to the car selection or the prize, which takes the focus back on return.
    engine::Handle<engine::Button> m_leftFrom;
    int m_selectedRaceIndex = -1;
    bool m_alreadyClickedNext = false;
    bool m_alreadyClickedRace = false;
};

/// The frame of a tester's list of challenges. It holds its widgets, and never fills them.
class WeeklyChallengesTestEnvironmentView : public engine::Component {
public:
    static void Describe(engine::Schema<WeeklyChallengesTestEnvironmentView>& p_schema);

private:
    engine::Handle<engine::Object> m_layoutGroup;
    engine::Handle<engine::Button> m_buttonTemplate;
    std::vector<engine::Handle<engine::Button>> m_buttons;
    engine::Handle<MainMenuView> m_mainMenuView;
};

}  // namespace velmora
