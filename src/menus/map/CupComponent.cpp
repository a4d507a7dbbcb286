#include "menus/map/CupComponent.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "menus/map/CityButtonComponent.h"
#include "progression/items/GameItemContainer.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {

void CupComponent::Describe(engine::Schema<CupComponent>& p_schema) {
    p_schema.Field("cup_id", &CupComponent::m_cupId).Required();
    p_schema.Field("city_button_table", &CupComponent::m_cityButtonTable);
}

void CupComponent::Check(engine::CheckReport& p_report) const {
    const auto cup = GameItemContainer::WorldTourInstance().GetGameItem<Cup>(m_cupId);
    const auto buttons = GetObject().GetAllInChildren<CityButtonComponent>(engine::Search::IncludeInactive);
    if (!cup || Name() != m_cupId) {
        p_report.Add(Where(), fmt::format("\"{}\" must be the id of a cup, and the name of its page", m_cupId));
    } else if (buttons.size() != cup->CityIds.size()) {
        p_report.Add(Where(), fmt::format("the cup has {} cities, and its page {} buttons", cup->CityIds.size(),
                                          buttons.size()));
    }
}

}  // namespace velmora
