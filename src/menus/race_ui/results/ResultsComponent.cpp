/*
 * Fills the results panel from values that ResultsRewardsView::SetUp hands over: a header, the
 * button that leads on, and the podium for the finishing position. The button and the podium are
 * each one choice out of a set, so the rest of the set is switched off as well, and a repeated
 * call replaces the earlier choice.
 */
#include "menus/race_ui/results/ResultsComponent.h"

#include "core/sound/Sonvale.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

constexpr float kNewRecordDelaySeconds = 0.75f;

}  // namespace

// Compares handles, so `p_shown` has to be in `p_all` to end up active; otherwise every listed
// object goes off. Each listed handle is dereferenced and must be set.
void ShowOnly(const engine::Handle<engine::Object>& p_shown,
              std::initializer_list<engine::Handle<engine::Object>> p_all) {
    for (const engine::Handle<engine::Object>& object : p_all) {
        object->SetActive(object == p_shown);
    }
}

void ResultsComponent::PodiumComponent::Describe(engine::Schema<PodiumComponent>& p_schema) {
    p_schema.Field("podium", &PodiumComponent::Podium).Required();
    p_schema.Field("new_record", &PodiumComponent::NewRecord).Required();
    p_schema.Field("time", &PodiumComponent::Time).Required();
}

void ResultsComponent::Describe(engine::Schema<ResultsComponent>& p_schema) {
    p_schema.Field("go_next_button", &ResultsComponent::m_goNextButton).Required();
    p_schema.Field("go_next_button_car", &ResultsComponent::m_goNextButtonCar).Required();
    p_schema.Field("go_next_button_upgrade", &ResultsComponent::m_goNextButtonUpgrade).Required();
    p_schema.Field("go_next_button_no_reward", &ResultsComponent::m_goNextButtonNoReward).Required();
    p_schema.Field("retry_button", &ResultsComponent::m_retryButton).Required();
    p_schema.Field("race_positions", &ResultsComponent::m_racePositions).Required();
    p_schema.Field("any_position", &ResultsComponent::m_anyPosition).Required();
    p_schema.Field("leaderboard_header", &ResultsComponent::m_leaderboardHeader).Required();
    p_schema.Field("disconnected_component", &ResultsComponent::m_disconnectedComponent).Required();
}

void ResultsComponent::SetHeader(std::string_view p_location) {
    m_leaderboardHeader->SetText(p_location);
}

void ResultsComponent::SetNextButton(const DuePanels& p_due) {
    // The first panel due wins, in the order car, upgrade, rewards. With a new car and rewards
    // both due, the car's button shows. RewardsComponent::SetUp picks its back button in the
    // opposite order, so the two have to change together.
    const engine::Handle<engine::Object> next = p_due.NewCar    ? m_goNextButtonCar
                                                : p_due.Upgrade ? m_goNextButtonUpgrade
                                                : p_due.Rewards ? m_goNextButton
                                                                : m_goNextButtonNoReward;
    ShowOnly(next, {m_goNextButtonCar, m_goNextButtonUpgrade, m_goNextButton, m_goNextButtonNoReward});
    // Retry appears only when no further panel is due, and then only if the mode offers it.
    m_retryButton->SetActive(next == m_goNextButtonNoReward && CurrentGameMode().OffersRetry());
    // Navigation has to start on the button just switched on, as the other three are inactive.
    Get<UINavContext>()->SetInitialControl(next->Get<UINavControl>());
}

void ResultsComponent::SetPodium(int p_position, double p_seconds, bool p_isNewRecord) {
    // Without podiums the clamp below would have an upper bound of 0 under its lower bound of 1.
    if (m_racePositions.empty()) {
        return;
    }
    for (const PodiumComponent& place : m_racePositions) {
        place.Podium->SetActive(false);
        place.NewRecord->SetActive(false);
    }
    // Positions count from 1. With four podiums, position 7 is clamped to 4 and gives index 3;
    // position 0 is clamped to 1 and gives index 0.
    const int index = engine::Clamp(p_position, 1, static_cast<int>(m_racePositions.size())) - 1;
    const PodiumComponent& place = m_racePositions.at(static_cast<std::size_t>(index));
    place.Podium->SetActive(true);
    place.Time.Show(p_seconds);
    if (p_position > kPodiumPlaces) {
        m_anyPosition.ShowInCapitals(p_position);
    }
    if (p_isNewRecord) {
        // The marker's handle is copied into the callback, so the delayed call does not refer back
        // to the element of `m_racePositions`.
        engine::CallLater(kNewRecordDelaySeconds, {this, [marker = place.NewRecord] {
                                                       marker->SetActive(true);
                                                       Sonvale::Play("sfx_ui_newrecord");
                                                   }});
    }
}

}  // namespace velmora
