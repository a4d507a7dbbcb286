/*
 * Ties a map page to a cup by id and tests the page against the world tour's game data. The check
 * gathers the page's city buttons, inactive ones included, then compares names, counts and
 * distances. It changes nothing on the page, and its findings go to the report alone.
 */
#include "menus/map/CupComponent.h"

#include "engine/assets/CheckReport.h"
#include "engine/canvas/Box.h"
#include "engine/scene/Schema.h"
#include "menus/map/CityButtonComponent.h"
#include "progression/items/GameItemContainer.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {

namespace {

/// A badge, its name and its trophies need this much room, in canvas units between the buttons' centres.
constexpr float kLeastCitySpacing = 300.0f;

}  // namespace

void CupComponent::Describe(engine::Schema<CupComponent>& p_schema) {
    p_schema.Field("cup_id", &CupComponent::m_cupId).Required();
    p_schema.Field("city_button_table", &CupComponent::m_cityButtonTable);
}

void CupComponent::Check(engine::CheckReport& p_report) const {
    const auto cup = GameItemContainer::WorldTourInstance().GetGameItem<Cup>(m_cupId);
    const auto buttons = GetObject().GetAllInChildren<CityButtonComponent>(engine::Search::IncludeInactive);
    // The count is compared in the else branch because it needs a cup. The spacing test further
    // down runs even when the cup is missing.
    if (!cup || Name() != m_cupId) {
        p_report.Add(Where(), fmt::format("\"{}\" must be the id of a cup, and the name of its page", m_cupId));
    } else if (buttons.size() != cup->CityIds.size()) {
        p_report.Add(Where(), fmt::format("the cup has {} cities, and its page {} buttons", cup->CityIds.size(),
                                          buttons.size()));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a button from being measured against
        // itself: three buttons give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Vec2 from = buttons[i]->GetObject().Get<engine::Box>()->At();
            const engine::Vec2 to = buttons[j]->GetObject().Get<engine::Box>()->At();
            // Exactly 300 passes: an offset of (180, 240) is accepted.
            if (glm::distance(from, to) < kLeastCitySpacing) {
                p_report.Add(Where(), fmt::format("the buttons of \"{}\" and \"{}\" are closer than {} units, and "
                                                  "cover each other: move their stops apart",
                                                  buttons[i]->Name(), buttons[j]->Name(), kLeastCitySpacing));
            }
        }
    }
}

}  // namespace velmora
