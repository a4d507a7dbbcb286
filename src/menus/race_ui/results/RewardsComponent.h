#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace velmora {

class PositionRewardsElement;
struct Race;
class RewardsElement;
struct DuePanels;

/// The rewards panel: the prize, the coins and the fuel count up one after another into the race's score.
class RewardsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<RewardsComponent>& p_schema);

    /// The count has ended, and the token total may be shown anew.
    engine::Event<> OnUpdatePlayerScore;

    void SetUp(const Race& p_race, const DuePanels& p_due);
    bool AnimationPlayed() const { return m_animationPlayed; }
    /// Ends the row that is counting, and goes on to the next.
    void OnPartialSkipAnimation();
    void OnSkipAnimation();

private:
    static constexpr std::size_t kRowCount = 3;

    void OnEnable() override;

    RewardsElement& Row(std::size_t p_row) const;
    engine::Routine Begin();
    void StartRow();
    void OnRowDone();
    /// Leads into the next row, or answers true after the last.
    bool EndRow();
    engine::Routine LeadIntoNextRow();
    void SkipRows();
    void Finish();
    void RaiseScoreUpdate() { OnUpdatePlayerScore.Raise(); }
    void ShowProScoreHint();

    engine::Handle<engine::Text> m_txtTitle;
    engine::Handle<engine::Text> m_txtCoinPlus;
    engine::Handle<engine::Text> m_txtTotalScore;
    engine::Handle<PositionRewardsElement> m_positionElement;
    engine::Handle<RewardsElement> m_coinsElement;
    engine::Handle<RewardsElement> m_fuelElement;
    float m_secondsToFillPosition = 1.0f;  // for each step of the count
    float m_secondsToFillCoins = 1.0f;
    float m_secondsToFillFuel = 1.0f;
    engine::Handle<engine::Object> m_normalScoreCoin;
    engine::Handle<engine::Object> m_proScoreCoin;
    engine::Handle<engine::Object> m_goNewScore;
    engine::Handle<engine::Object> m_animationSkipper;
    engine::Handle<engine::Object> m_backButton;
    engine::Handle<engine::Object> m_backToCarButton;
    engine::Handle<engine::Object> m_backToUpgradesButton;
    engine::Handle<engine::Animator> m_animator;

    std::size_t m_rowsPlayed = 0;
    bool m_animationPlayed = false;
};

}  // namespace velmora
