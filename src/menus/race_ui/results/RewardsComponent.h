#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace velmora {

class PositionRewardsElement;
class RewardsElement;

/// The rewards panel: the prize, the coins and the fuel count up one after another into the race's score.
class RewardsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<RewardsComponent>& p_schema);

    /// The count has ended, and the token total may be shown anew.
    engine::Event<> OnUpdatePlayerScore;

    void SetUp(bool p_hasNewCar, bool p_hasPendingUpgrade);
    bool AnimationPlayed() const { return m_animationPlayed; }
    /// Ends the row that is counting, and goes on to the next.
    void OnPartialSkipAnimation();
    void OnSkipAnimation();

private:
    static constexpr std::size_t kRowCount = 3;

    void OnEnable() override;

    RewardsElement& Row(std::size_t p_row) const;
    void StartRow(std::size_t p_row);
    void OnRowDone();
    void StopCounting();
    engine::Routine LeadIntoNextRow();
    void ShowTotal();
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
