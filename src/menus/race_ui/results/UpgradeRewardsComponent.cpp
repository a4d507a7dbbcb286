/*
 * Offers upgrades on big buttons and carries the chosen one through to the results controller.
 * SetUpgrades fills the buttons, which report a selection back to the panel through
 * OnUpgradeSelected. The panel's stage moves only forward, from Choosing to Installed in
 * OnInstallClick and to Stored in OnNextInstallClick, and both handlers check it first, so
 * repeated clicks do nothing. The upgrade is passed on at the last step, not when the install is
 * shown.
 */
#include "menus/race_ui/results/UpgradeRewardsComponent.h"

#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/results/ResultsRewardsController.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "race/stats/UpgradeManager.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

// The five nitro types share one key, so BonusKeys has to drop repeats. A type without a text
// throws, so a new upgrade type that is to be offered needs a case here.
std::string_view BonusKeyOf(UpgradeType p_type) {
    switch (p_type) {
        case UpgradeType::MaxSpeed:
            return "plus_speed";
        case UpgradeType::CarAcceleration:
            return "plus_acceleration";
        case UpgradeType::Steering:
            return "plus_steering";
        case UpgradeType::NitroMaxSpeed:
        case UpgradeType::MaxSpeedWithNitro:
        case UpgradeType::NitroAcceleration:
        case UpgradeType::NitroDuration:
        case UpgradeType::NitroUses:
            return "plus_nitro";
        case UpgradeType::MaxFuel:
            return "plus_fuel";
        default:
            throw std::invalid_argument(
                fmt::format("There's no Upgrade Localization for UpgradeType:{}", engine::EnumName(p_type)));
    }
}

}  // namespace

void UpgradeBigButtonComponent::Describe(engine::Schema<UpgradeBigButtonComponent>& p_schema) {
    p_schema.Field("image", &UpgradeBigButtonComponent::m_image).Required();
    p_schema.Field("title", &UpgradeBigButtonComponent::m_title).Required();
    p_schema.Field("descriptions", &UpgradeBigButtonComponent::m_descriptions);
    p_schema.Field("go_installed", &UpgradeBigButtonComponent::m_goInstalled).Required();
    p_schema.Field("txt_upgrade_description", &UpgradeBigButtonComponent::m_txtUpgradeDescription).Required();
    p_schema.Field("go_description_box", &UpgradeBigButtonComponent::m_goDescriptionBox).Required();
    p_schema.Method("OnUpgradeClick", &UpgradeBigButtonComponent::OnUpgradeClick);
}

std::vector<std::string_view> UpgradeBigButtonComponent::BonusKeys(const Upgrade& p_upgrade) {
    std::vector<std::string_view> keys;
    for (const auto& number : p_upgrade.UpgradeNumbers) {
        // Values for MaxSpeed, NitroUses and NitroDuration give plus_speed and plus_nitro, the
        // second nitro value being dropped. The views point at string literals and so outlive the
        // call.
        if (const std::string_view key = BonusKeyOf(number.Type); std::ranges::find(keys, key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

void UpgradeBigButtonComponent::SetUpgrade(std::shared_ptr<Upgrade> p_upgrade, UpgradeRewardsComponent& p_panel) {
    m_upgrade = std::move(p_upgrade);
    m_component = p_panel;
    m_image->SetTexture(engine::Assets::TryLoad<engine::Texture>(fmt::format("upgrades/{}.svg", m_upgrade->ItemId)));
    m_title->SetText(TextLocalization::Localize(m_upgrade->ItemName + "_name"));
    m_goInstalled->SetActive(false);
    m_goDescriptionBox->SetActive(false);
    // The lines are all hidden first, because the loop below switches on just those that get a
    // text, and a button filled before would keep old ones.
    for (const engine::Handle<engine::Text>& description : m_descriptions) {
        description->GetObject().SetActive(false);
    }

    auto description = m_descriptions.begin();
    for (const std::string_view key : BonusKeys(*m_upgrade)) {
        const std::string line = engine::Format(TextLocalization::Localize(key), "+");
        // Surplus bonuses are logged and left out: with two lines and three keys, the third only
        // gives a warning. The loop goes on, so further ones are logged too.
        if (description == m_descriptions.end()) {
            engine::LogWarning("UpgradeBigButtonComponent::SetUpgrade Couldn't put this description in button: {}",
                               line);
            continue;
        }
        (*description)->SetText(line);
        (*description++)->GetObject().SetActive(true);
    }
}

void UpgradeBigButtonComponent::OnUpgradeClick(bool p_selected) {
    // A click does nothing before SetUpgrade has stored an upgrade, and with it the panel that is
    // called below.
    if (p_selected && m_upgrade) {
        m_goDescriptionBox->SetActive(true);
        m_txtUpgradeDescription->SetText(TextLocalization::Localize(m_upgrade->ItemId + "_description"));
        m_component->OnUpgradeSelected(*this, m_upgrade);
    }
}

void UpgradeRewardsComponent::Describe(engine::Schema<UpgradeRewardsComponent>& p_schema) {
    p_schema.Field("upgrade_buttons", &UpgradeRewardsComponent::m_upgradeButtons).Required();
    p_schema.Field("txt_title", &UpgradeRewardsComponent::m_txtTitle).Required();
    p_schema.Field("next_button", &UpgradeRewardsComponent::m_nextButton).Required();
    p_schema.Field("next_button_to_rewards", &UpgradeRewardsComponent::m_nextButtonToRewards).Required();
    p_schema.Field("new_upgrade_context", &UpgradeRewardsComponent::m_newUpgradeContext).Required();
    p_schema.Field("installed_upgrade_context", &UpgradeRewardsComponent::m_installedUpgradeContext).Required();
    p_schema.Method("OnInstallClick", &UpgradeRewardsComponent::OnInstallClick);
    p_schema.Method("OnNextInstallClick", &UpgradeRewardsComponent::OnNextInstallClick);
}

void UpgradeRewardsComponent::SetTitle(std::string_view p_key) {
    m_txtTitle->SetText(TextLocalization::Localize(p_key));
}

void UpgradeRewardsComponent::SetUpgrades(engine::Handle<engine::ClipPlayer> p_installAnimation) {
    m_installButtonAnimation = p_installAnimation;
    const std::vector<std::shared_ptr<Upgrade>> offered = GxApplication::Instance()->Upgrades()->GetAvailableUpgrades();
    for (std::size_t slot = 0; slot < m_upgradeButtons.size(); ++slot) {
        // Buttons beyond the offer are hidden and not filled: with three buttons and two offers,
        // the third is switched off. Offers beyond the buttons are not shown.
        m_upgradeButtons[slot]->GetObject().SetActive(slot < offered.size());
        if (slot < offered.size()) {
            m_upgradeButtons[slot]->SetUpgrade(offered[slot], *this);
        }
    }
    // With nothing left to choose, the way on must not wait for an install.
    if (offered.empty()) {
        // The stage stays at Choosing here, so OnNextInstallClick has nothing to store and does
        // not touch the null choice.
        ShowInstalledContext();
    }
}

void UpgradeRewardsComponent::SetShowRewards(bool p_showRewards) {
    m_nextButtonToRewards->SetActive(p_showRewards);
    m_nextButton->SetActive(!p_showRewards);
    // The focus has to start on the button that was just made active, as the other one is hidden.
    m_installedUpgradeContext->Get<UINavContext>()->SetInitialControl(
        (p_showRewards ? m_nextButtonToRewards : m_nextButton)->Get<UINavControl>());
}

void UpgradeRewardsComponent::OnUpgradeSelected(UpgradeBigButtonComponent& p_button,
                                                std::shared_ptr<Upgrade> p_upgrade) {
    // After the install the choice is frozen, so a later selection can still open its description
    // but can't change what gets stored.
    if (m_stage == Stage::Choosing) {
        m_chosenUpgradeButton = p_button;
        m_chosenUpgrade = std::move(p_upgrade);
    }
}

void UpgradeRewardsComponent::ShowInstalledContext() {
    m_newUpgradeContext->SetActive(false);
    m_installedUpgradeContext->SetActive(true);
}

void UpgradeRewardsComponent::OnInstallClick() {
    if (m_stage != Stage::Choosing || !m_chosenUpgrade) {
        return;
    }
    // Set before the effects below, so a second click neither replays them nor installs again.
    m_stage = Stage::Installed;
    ShowInstalledContext();
    m_chosenUpgradeButton->ShowInstalled();
    if (m_installButtonAnimation) {
        m_installButtonAnimation->PlayForward("rewards_upgrade_install");
    }
    Sonvale::Play("sfx_ui_entermenu");
    Sonvale::Play("sfx_ui_installupgrade");
}

void UpgradeRewardsComponent::OnNextInstallClick() {
    // Installed is reached only with a choice made, so the pointer is not null here. Moving on to
    // Stored lets the upgrade be handed over just once.
    if (m_stage == Stage::Installed) {
        m_stage = Stage::Stored;
        GxApplication::Instance()->UI()->ResultsRewards()->OnInstallClick(*m_chosenUpgrade);
    }
}

}  // namespace velmora
