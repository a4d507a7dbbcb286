#include "menus/cars/UpgradeView.h"

#include "engine/scene/Schema.h"
#include "menus/race_ui/results/UpgradeButtonComponent.h"
#include "race/stats/UpgradeManager.h"

namespace velmora {

void UpgradeView::Describe(engine::Schema<UpgradeView>& p_schema) {
    p_schema.Field("buttons", &UpgradeView::m_buttons).Required();
}

void UpgradeView::OnEnable() {
}

}  // namespace velmora
