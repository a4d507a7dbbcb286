#include "menus/cars/UpgradeView.h"

#include "engine/scene/Schema.h"
#include "menus/race_ui/results/UpgradeButtonComponent.h"
#include "progression/StaticData.h"
#include "race/modes/GameMode.h"
#include "race/stats/UpgradeManager.h"

namespace velmora {

void UpgradeView::Describe(engine::Schema<UpgradeView>& p_schema) {
    p_schema.Field("buttons", &UpgradeView::m_buttons).Required();
}

void UpgradeView::OnEnable() {
    // The manager knows what counts in each mode, so the panel cannot disagree with the race.
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    if (StaticData::SelectedGameMode() == GameModeType::Lumbrae) {
        upgrades.PopulateWithLumbraeCurrentRace();
    } else if (StaticData::SelectedGameMode() == GameModeType::QuellinDLC) {
        upgrades.PopulateWithQuellinDLCCurrentRace();
    }
    upgrades.GetUpgradeValues();  // in a challenge, this picks up the selected race's list

    for (const engine::Handle<UpgradeButtonComponent>& button : m_buttons) {
        button->SetUpgrade(std::ranges::count(upgrades.ActiveUpgrades(), button->UpgradeId()) > 0);
    }
}

}  // namespace velmora
