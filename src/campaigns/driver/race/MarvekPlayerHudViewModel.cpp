/*
 * Copies the player's speed, revolutions and fuel to the dashboard, touching a widget only when
 * its value has changed. OnEnable finds the texts and invalidates the remembered bar values,
 * LateUpdate decides whether the race is in a state to show, and Refresh then reads the car and
 * compares. A separate component chooses between the two dashboards once, when it is created.
 */
#include "campaigns/driver/race/MarvekPlayerHudViewModel.h"

#include <cmath>
#include <limits>

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"

namespace velmora {

namespace {

// Infinity differs from any finite reading, so the first refresh after enabling writes both bars
// even if the car's values have not moved.
constexpr float kNeverShown = std::numeric_limits<float>::infinity();

}  // namespace

void MarvekPlayerHudViewModel::Describe(engine::Schema<MarvekPlayerHudViewModel>& p_schema) {
    p_schema.Field("rpm_bar", &MarvekPlayerHudViewModel::m_rpmBar).Required();
    p_schema.Field("remaining_fuel_bar", &MarvekPlayerHudViewModel::m_remainingFuelBar).Required();
}

long MarvekPlayerHudViewModel::RoundedSpeed(float p_speed) {
    // The default rounding mode sends halves to the even neighbour.
    return std::lrint(p_speed);
}

void MarvekPlayerHudViewModel::OnEnable() {
    const auto findText = [this](std::string_view p_path) {
        const engine::Handle<engine::Object> found = GetObject().Find(p_path);
        // A missing text object yields an empty handle, and Refresh then skips that text.
        return found ? found->Get<engine::Text>() : engine::Handle<engine::Text>();
    };
    m_playerSpeed = findText("hud/hud_top/speed");
    m_speedUnits = findText("hud/hud_top/speed_unit");
    m_rpmLastValue = kNeverShown;
    m_remainingFuelLastValue = kNeverShown;
}

void MarvekPlayerHudViewModel::LateUpdate() {
    const engine::Handle<GxApplication> race = GxApplication::Instance();
    if (!race) {
        return;
    }
    const engine::Handle<GameManager> game = race->Game();
    // The player's car is tested here because Refresh dereferences it unchecked.
    if (game && game->StartCountdown() && !game->HasGameFinished() && game->GetPlayerCar()) {
        Refresh();
    }
}

void MarvekPlayerHudViewModel::Refresh() {
    if (TimeManager::isPaused()) {
        return;
    }
    PlayerCar& car = *GxApplication::Instance()->Game()->GetPlayerCar();
    const SpeedConverterUtils::SpeedUnit unit = UserProfilePersistence::Instance().GetUserProfile()->FavoriteSpeedUnit;
    const float speed = ShownSpeed(car.CurrentSpeed(), SpeedConverterUtils::SpeedUnit::MetersPerSecond, unit,
                                   GxApplication::Instance()->Configuration());
    // The rounded numbers are compared, so a move from 41.6 to 42.3 writes nothing, as both show
    // 42. The empty initial value differs from every number, which makes the first speed always
    // appear.
    if (const long shown = RoundedSpeed(speed); m_playerSpeed && shown != m_shownSpeed) {
        m_shownSpeed = shown;
        m_playerSpeed->SetText(fmt::format("{}", shown));
    }
    if (unit != m_currentSpeedUnit) {
        m_currentSpeedUnit = unit;
        if (m_speedUnits) {
            // The key is the unit's enumerator name in lower case plus a suffix, as in
            // "meterspersecond_abbreviation". Renaming an enumerator therefore changes the key
            // that is looked up.
            m_speedUnits->SetText(
                TextLocalization::Localize(fmt::format("{}_abbreviation", engine::ToLower(engine::EnumName(unit)))));
        }
    }
    if (const float rpm = car.GetPlayerRPM(); rpm != m_rpmLastValue) {
        m_rpmLastValue = rpm;
        m_rpmBar->SetFillAmount(rpm);
    }
    // Levels below zero count as empty: -0.02 becomes 0, and further negative readings cause no
    // more writes.
    if (const float fuel = std::max(car.FuelTank().FuelLevelNormalized(), 0.0f); fuel != m_remainingFuelLastValue) {
        m_remainingFuelLastValue = fuel;
        m_remainingFuelBar->SetFillAmount(fuel);
    }
}

void MarvekDashSwitch::Describe(engine::Schema<MarvekDashSwitch>& p_schema) {
    p_schema.Field("campaign_dash", &MarvekDashSwitch::m_campaignDash).Required();
    p_schema.Field("tour_dash", &MarvekDashSwitch::m_tourDash).Required();
}

void MarvekDashSwitch::OnCreate() {
    // The mode is read once, so a later change of mode does not swap the dashboards.
    const bool isDriverCampaign = CurrentGameMode().DrivesFormulaCars();
    m_campaignDash->SetActive(isDriverCampaign);
    m_tourDash->SetActive(!isDriverCampaign);
}

}  // namespace velmora
