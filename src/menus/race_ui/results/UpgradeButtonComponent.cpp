/*
 * Shows one upgrade as owned or not and writes its name and description into text fields that it
 * shares with the other buttons. SetUpgrade sets the state, and the two click handlers, exposed by
 * name through the schema, pass the choice to the car stats if there are any. Because the last
 * writer of the shared texts wins, a selected button writes them twice, at once and at the end of
 * the frame.
 */
#include "menus/race_ui/results/UpgradeButtonComponent.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

void UpgradeButtonComponent::Describe(engine::Schema<UpgradeButtonComponent>& p_schema) {
    p_schema.Field("upgrade_id", &UpgradeButtonComponent::m_upgradeId).Required();
    p_schema.Field("go_on", &UpgradeButtonComponent::m_goOn).Required();
    p_schema.Field("go_off", &UpgradeButtonComponent::m_goOff).Required();
    p_schema.Field("title", &UpgradeButtonComponent::m_title).Required();
    p_schema.Field("description", &UpgradeButtonComponent::m_description).Required();
    p_schema.Field("car_stats_component", &UpgradeButtonComponent::m_carStatsComponent);
    p_schema.Method("OnAvailableClick", &UpgradeButtonComponent::OnAvailableClick);
    p_schema.Method("OnUnavailableClick", &UpgradeButtonComponent::OnUnavailableClick);
}

void UpgradeButtonComponent::SetUpgrade(bool p_owned) {
    // Exactly one of the two objects is left active.
    m_goOn->SetActive(p_owned);
    m_goOff->SetActive(!p_owned);
    WriteTexts();
}

void UpgradeButtonComponent::OnAvailableClick(bool p_selected) {
    if (m_carStatsComponent) {
        m_carStatsComponent->OnUpgradeClick(m_upgradeId);
    }
    if (p_selected) {
        WriteTexts();
        // The buttons share their texts, and the others may yet write theirs in this step.
        engine::StartRoutine(*this, WriteTextsAtEndOfFrame());
    }
}

void UpgradeButtonComponent::OnUnavailableClick(bool p_selected) {
    if (p_selected && m_carStatsComponent) {
        m_carStatsComponent->OnUpgradeClick("");
    }
}

void UpgradeButtonComponent::WriteTexts() {
    // Both keys grow from the id, so an upgrade id of turbo looks up turbo_name and
    // turbo_description.
    m_title->SetText(TextLocalization::Localize(m_upgradeId + "_name"));
    m_description->SetText(TextLocalization::Localize(m_upgradeId + "_description"));
}

engine::Routine UpgradeButtonComponent::WriteTextsAtEndOfFrame() {
    co_await engine::EndOfFrame();
    WriteTexts();
}

}  // namespace velmora
