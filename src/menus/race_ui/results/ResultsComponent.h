#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/race_ui/RaceTexts.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace velmora {

/// Which panels follow the results.
struct DuePanels {
    bool Rewards = false;
    bool NewCar = false;
    bool Upgrade = false;
};

/// One driver's result.
struct FacebookScoreTransport {
    std::string PlayerName;
    int LeaderboardPosition = 0;
    double PlayerTime = 0.0;  // seconds
    std::shared_ptr<engine::Texture> PlayerTexture;
};

/// The row that shows a driver's result.
class FacebookScoreComponent : public engine::Component {
public:
    static void Describe(engine::Schema<FacebookScoreComponent>& p_schema);

    /// The largest square in the middle of a picture, as fractions of it.
    static engine::Rect CenteredSquare(engine::Vec2 p_pictureSize);

    void SetScoreComponent(const FacebookScoreTransport& p_entry);

private:
    engine::Handle<engine::Image> m_imgPicture;
    engine::Handle<engine::Text> m_txtName;
    engine::Handle<engine::Text> m_txtPosition;
    engine::Handle<engine::Text> m_txtPositionSuffix;
    TimeFields m_time;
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
    void SetEntry(const FacebookScoreTransport& p_entry) { m_disconnectedComponent->SetScoreComponent(p_entry); }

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

/// The panel that presents a car that the race has unlocked.
class CarRewardsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CarRewardsComponent>& p_schema);

    void SetUp(const std::string& p_carId, std::string_view p_titleKey, const DuePanels& p_due);

private:
    engine::Handle<engine::Object> m_goNextButton;
    engine::Handle<engine::Object> m_goNextButtonRewards;
    engine::Handle<engine::Object> m_goNextButtonUpgrade;
    engine::Handle<engine::Text> m_txtTitle;
    engine::Handle<engine::Text> m_txtCar;
    engine::Handle<engine::Object> m_rewardCarTransform;
    engine::Handle<engine::Object> m_car;
};

/// Switches one of the objects on and the others off.
void ShowOnly(const engine::Handle<engine::Object>& p_shown,
              std::initializer_list<engine::Handle<engine::Object>> p_all);

}  // namespace velmora
