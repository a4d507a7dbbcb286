#pragma once

#include <memory>
#include <string>

#include "menus/race_ui/BaseController.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

namespace velmora {

class CarRewardsComponent;
class ResultsComponent;
class RewardsComponent;
struct Upgrade;
class UpgradeRewardsComponent;

/// The panels after a race: results, a new car, the choice of an upgrade and the rewards, each only when it is due.
class ResultsRewardsView : public BaseView {
public:
    static void Describe(engine::Schema<ResultsRewardsView>& p_schema);

    engine::Handle<RewardsComponent> GetRewardsComponent() const { return m_rewardsComponent; }
    /// Fills every panel from the finished race.
    void SetUp();
    void SetTotalNumberOfTokens(int p_tokens);
    void SetLeftTitle(bool p_isResults);
    void SetShareBaloonVisibility(bool p_visible) { m_shareBaloon->SetActive(p_visible); }

private:
    engine::Handle<ResultsComponent> m_resultsComponent;
    engine::Handle<CarRewardsComponent> m_carRewardsComponent;
    engine::Handle<UpgradeRewardsComponent> m_upgradeRewardsComponent;
    engine::Handle<RewardsComponent> m_rewardsComponent;
    std::shared_ptr<engine::Texture> m_facebookDefaultTexture;  // the picture of the player's entry
    engine::Handle<engine::Text> m_leftTitle;
    engine::Handle<engine::Text> m_totalNumberOfTokens;
    engine::Handle<engine::Object> m_coinsHeaderObject;
    engine::Handle<engine::Text> m_shareLocation;
    engine::Handle<engine::Object> m_shareBaloon;
    engine::Handle<engine::Object> m_shareButtonObject;
};

class ResultsRewardsController : public PanelController<ResultsRewardsView> {
public:
    /// There is no score board to send the time to.
    void StoreFacebookScore(double /*p_seconds*/) {}
    /// Adds the upgrade to the profile, and saves.
    void OnInstallClick(const Upgrade& p_upgrade);

    void OnViewEnabled() override;

private:
    std::string_view Path() const override;
    void OnStart() override;
};

/// Opens the results screen that belongs to the game mode.
class EndRaceViewModel : public engine::Component {
public:
    static void Describe(engine::Schema<EndRaceViewModel>& p_schema);

    void ActivateCorrectResultAndRewards();

    engine::Handle<engine::Object> DefaultResultsAndRewards;
    engine::Handle<engine::Object> MarvekCareerResultsAndRewards;
    engine::Handle<engine::Object> MarvekChampionshipResultsAndRewards;
};

}  // namespace velmora
