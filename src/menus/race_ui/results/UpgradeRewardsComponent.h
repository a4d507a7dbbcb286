#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace velmora {

struct Upgrade;
class UpgradeRewardsComponent;

/// One of the upgrades on offer.
class UpgradeBigButtonComponent : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeBigButtonComponent>& p_schema);

    /// The text keys of what an upgrade improves, each once, in the order of its values.
    static std::vector<std::string_view> BonusKeys(const Upgrade& p_upgrade);

    void SetUpgrade(std::shared_ptr<Upgrade> p_upgrade, UpgradeRewardsComponent& p_panel);
    void ShowInstalled() { m_goInstalled->SetActive(true); }
    void OnUpgradeClick(bool p_selected);

private:
    engine::Handle<engine::Image> m_image;
    engine::Handle<engine::Text> m_title;
    std::vector<engine::Handle<engine::Text>> m_descriptions;
    engine::Handle<engine::Object> m_goInstalled;
    engine::Handle<engine::Text> m_txtUpgradeDescription;
    engine::Handle<engine::Object> m_goDescriptionBox;

    std::shared_ptr<Upgrade> m_upgrade;
    engine::Handle<UpgradeRewardsComponent> m_component;
};

/// The panel on which the player picks one of up to three upgrades. Installing fixes the choice, and the button that
/// then leads on writes it into the profile.
class UpgradeRewardsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeRewardsComponent>& p_schema);

    void SetTitle(std::string_view p_key);
    void SetUpgrades(engine::Handle<engine::ClipPlayer> p_installAnimation);
    void SetShowRewards(bool p_showRewards);

    void OnUpgradeSelected(UpgradeBigButtonComponent& p_button, std::shared_ptr<Upgrade> p_upgrade);
    void OnInstallClick();
    void OnNextInstallClick();

private:
    enum class Stage { Choosing, Installed, Stored };

    void ShowInstalledContext();

    std::vector<engine::Handle<UpgradeBigButtonComponent>> m_upgradeButtons;
    engine::Handle<engine::Text> m_txtTitle;
    engine::Handle<engine::Object> m_nextButton;
    engine::Handle<engine::Object> m_nextButtonToRewards;
    engine::Handle<engine::Object> m_newUpgradeContext;
    engine::Handle<engine::Object> m_installedUpgradeContext;

    Stage m_stage = Stage::Choosing;
    engine::Handle<UpgradeBigButtonComponent> m_chosenUpgradeButton;
    std::shared_ptr<Upgrade> m_chosenUpgrade;
    engine::Handle<engine::ClipPlayer> m_installButtonAnimation;
};

}  // namespace velmora
