#include "menus/cars/UpgradeView.h"

#include "engine/scene/Schema.h"
#include "menus/race_ui/results/UpgradeButtonComponent.h"
#include "race/stats/UpgradeManager.h"

namespace velmora {

void UpgradeView::Describe(engine::Schema<UpgradeView>& p_schema) {
    p_schema.Field("buttons", &UpgradeView::m_buttons).Required();
}

void UpgradeView::OnEnable() {
    // The manager knows what counts in each mode, so the panel cannot disagree with the race. Reading the values
    // brings them up to the selected race where the mode sets upgrades race by race.
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    upgrades.GetUpgradeValues();

    for (const engine::Handle<UpgradeButtonComponent>& button : m_buttons) {
        button->SetUpgrade(std::ranges::count(upgrades.ActiveUpgrades(), button->UpgradeId()) > 0);
    }
}

}  // namespace velmora
