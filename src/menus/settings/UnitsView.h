/*
 * Declares a screen with one toggle for each speed unit, whose choice goes to the player's
 * profile.
 */
#pragma once

#include "core/util/SpeedConverterUtils.h"
#include "engine/scene/Component.h"

namespace engine {
class Toggle;
}

namespace velmora {

/// Kilometres or miles.
class UnitsView : public engine::Component {
public:
    static void Describe(engine::Schema<UnitsView>& p_schema);

    static void OnKilometersClick(bool p_on);
    static void OnMilesClick(bool p_on);

private:
    static void SetFavoriteSpeedUnit(SpeedConverterUtils::SpeedUnit p_unit);

    void OnEnable() override;

    // OnEnable dereferences one of these two without a test, which is why Describe marks both as
    // required.
    engine::Handle<engine::Toggle> m_kilometers;
    engine::Handle<engine::Toggle> m_miles;
};

}  // namespace velmora
