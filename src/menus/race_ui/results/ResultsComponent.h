#pragma once

#include <vector>

#include "menus/race_ui/results/FacebookScoreComponent.h"

namespace velmora {

/// Which panels follow the results.
struct DuePanels {
    bool Rewards = false;
    bool NewCar = false;
    bool Upgrade = false;
};

/// The results panel: the podium, the player's entry and the one button that leads on.
class ResultsComponent : public engine::Component {
public:
    struct PodiumComponent {
        engine::Handle<engine::Object> Podium;
        engine::Handle<engine::Object> NewRecord;
        TimeFields Time;

        static void Describe(engine::Schema<PodiumComponent>& p_schema);
    };

    static void Describe(engine::Schema<ResultsComponent>& p_schema);

    void SetHeader(std::string_view p_location);
    void SetNextButton(const DuePanels& p_due);
    /// The last podium serves every position beyond the others.
    void SetPodium(int p_position, double p_seconds, bool p_isNewRecord);
    void SetEntry(const FacebookScoreTransport& p_entry) { m_disconnectedComponent->SetScoreComponent(p_entry, true); }

private:
    engine::Handle<engine::Object> m_goNextButton;
    engine::Handle<engine::Object> m_goNextButtonCar;
    engine::Handle<engine::Object> m_goNextButtonUpgrade;
    engine::Handle<engine::Object> m_goNextButtonNoReward;
    engine::Handle<engine::Object> m_retryButton;
    std::vector<PodiumComponent> m_racePositions;
    PositionFields m_anyPosition;
    engine::Handle<engine::Text> m_leaderboardHeader;
    engine::Handle<FacebookScoreComponent> m_disconnectedComponent;
};

/// Switches one of the objects on and the others off.
void ShowOnly(const engine::Handle<engine::Object>& p_shown,
              std::initializer_list<engine::Handle<engine::Object>> p_all);

}  // namespace velmora
