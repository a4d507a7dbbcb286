#pragma once

#include <optional>

#include "core/util/SpeedConverterUtils.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

/// The driver campaign's dashboard: the speed with its unit, and bars for the engine's revolutions and the fuel.
/// It refreshes from the countdown to the finish, and not while the game is paused.
class MarvekPlayerHudViewModel : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekPlayerHudViewModel>& p_schema);

    /// Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
    static long RoundedSpeed(float p_speed);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Refresh();

    engine::Handle<engine::Image> m_rpmBar;
    engine::Handle<engine::Image> m_remainingFuelBar;
    engine::Handle<engine::Text> m_playerSpeed;
    engine::Handle<engine::Text> m_speedUnits;
    float m_rpmLastValue = 0.0f;
    float m_remainingFuelLastValue = 0.0f;
    /// The number on the dial, so that it is written out only when it changes, not at every frame.
    std::optional<long> m_shownSpeed;
    SpeedConverterUtils::SpeedUnit m_currentSpeedUnit = SpeedConverterUtils::SpeedUnit::None;
};

/// Shows the campaign's dashboard in place of the tour's in the two driver modes, and the tour's in any other.
class MarvekDashSwitch : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekDashSwitch>& p_schema);

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Object> m_campaignDash;
    engine::Handle<engine::Object> m_tourDash;
};

}  // namespace velmora
