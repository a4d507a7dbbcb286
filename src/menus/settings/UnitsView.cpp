/*
 * Shows the stored speed unit on a pair of toggles and stores the other one when the player
 * switches it on. The profile is read at each showing, so the view needs no copy of the unit.
 */
#include "menus/settings/UnitsView.h"

#include "engine/scene/Schema.h"
#include "menus/settings/ChoiceFocus.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

using SpeedConverterUtils::SpeedUnit;

void UnitsView::Describe(engine::Schema<UnitsView>& p_schema) {
    p_schema.Field("kilometers", &UnitsView::m_kilometers).Required();
    p_schema.Field("miles", &UnitsView::m_miles).Required();
    p_schema.Method("OnKilometersClick", &UnitsView::OnKilometersClick);
    p_schema.Method("OnMilesClick", &UnitsView::OnMilesClick);
}

void UnitsView::OnEnable() {
    const SpeedUnit unit = UserProfilePersistence::Instance().GetUserProfile()->FavoriteSpeedUnit;
    // Any unit other than kilometres per hour selects the miles toggle.
    ShowChoice(unit == SpeedUnit::KilometersPerHour ? *m_kilometers : *m_miles);
}

void UnitsView::OnKilometersClick(bool p_on) {
    // Only the toggle that goes on counts. Acting on the off report as well would store the unit
    // that the player is leaving.
    if (p_on) {
        SetFavoriteSpeedUnit(SpeedUnit::KilometersPerHour);
    }
}

void UnitsView::OnMilesClick(bool p_on) {
    if (p_on) {
        SetFavoriteSpeedUnit(SpeedUnit::MilesPerHour);
    }
}

void UnitsView::SetFavoriteSpeedUnit(SpeedUnit p_unit) {
    engine::LogInfo("changing: {}", engine::EnumName(p_unit));
    UserProfilePersistence::Instance().ChangeFavoriteSpeedUnit(p_unit);
}

}  // namespace velmora
