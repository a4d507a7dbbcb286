/*
 * Turns a car's figures and its upgrades' values into bar fills and captions. CarStatsComponent
 * looks the car up, holds one set of upgrade values and passes both to its elements; each element
 * picks out the numbers of its own type, stores them and redraws. A highlighted upgrade travels
 * separately: the element keeps its share between calls, so a change of car redraws the bars with
 * the same highlight.
 */
#include "menus/cars/CarStatsComponent.h"

#include "core/roots/GxMap.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/tuning/CarData.h"
#include "race/GlobalConfiguration.h"
#include "race/stats/UpgradeManager.h"

namespace velmora {
namespace {

using SpeedConverterUtils::SpeedUnit;

constexpr float kReferenceSpeedKph = 100.0f;

float StatOf(const CarModel& p_car, UpgradeType p_type) {
    switch (p_type) {
        case UpgradeType::MaxSpeed:
            return p_car.MaxSpeedInKPH;
        case UpgradeType::CarAcceleration:
            return p_car.ZeroToMaxSpeedInSeconds;
        case UpgradeType::Steering:
            return p_car.TurningStrength;
        case UpgradeType::NitroMaxSpeed:
            return p_car.NitroData ? p_car.NitroData->MaxSpeedBuffInKPH : 0.0f;
        case UpgradeType::MaxFuel:
            return p_car.TankCapacity;
        default:
            return 0.0f;
    }
}

SpeedUnit PreferredUnit() {
    return UserProfilePersistence::Instance().GetUserProfile()->FavoriteSpeedUnit;
}

bool IsFitted(std::string_view p_upgradeId) {
    const auto upgrades = UpgradeManager::Instance();
    return upgrades && std::ranges::count(upgrades->ActiveUpgrades(), p_upgradeId) > 0;
}

}  // namespace

void CarStatsElement::Describe(engine::Schema<CarStatsElement>& p_schema) {
    p_schema.Field("type", &CarStatsElement::m_type).Required();
    p_schema.Field("min_max", &CarStatsElement::m_minMax).Required();
    p_schema.Field("img_bar_car", &CarStatsElement::m_imgBarCar).Required();
    p_schema.Field("img_bar_upgrade", &CarStatsElement::m_imgBarUpgrade).Required();
    p_schema.Field("img_bar_selected_upgrade", &CarStatsElement::m_imgBarSelectedUpgrade).Required();
    p_schema.Field("txt_info", &CarStatsElement::m_txtInfo).Required();
    p_schema.Field("txt_selected_upgrade_percentage", &CarStatsElement::m_txtSelectedUpgradePercentage).Required();
}

float CarStatsElement::GetPercentage(float p_value, float p_empty, float p_full) {
    // Not the track's relative percentage, which would wrap a value beyond the range back into it.
    if (p_empty < p_full) {
        return engine::InverseLerp(p_empty, p_full, p_value);
    }
    // With the ends descending, 0 would lie past the full end, so it is caught first and gives an
    // empty bar. With ends 10 and 2, a value of 4 gives (4 - 10) / (2 - 10) = 0.75.
    return p_value == 0.0f ? 0.0f : engine::InverseLerp(p_empty, p_full, std::abs(p_value));
}

float CarStatsElement::FillOf(float p_value) const {
    return GetPercentage(p_value, m_minMax.x * m_rangeFactor, m_minMax.y * m_rangeFactor);
}

void CarStatsElement::SetElement(const CarModel& p_car, const UpgradeBonuses& p_upgradeValues) {
    // FillOf and the acceleration caption read the range factor, and TotalValue reads both stored
    // values, so all three are set before anything is drawn.
    m_rangeFactor = RangeFactorOf(p_car);
    m_carValue = StatOf(p_car, m_type);
    m_combinedUpgradeValue = p_upgradeValues[m_type];
    m_imgBarCar->SetFillAmount(FillOf(m_carValue));
    m_imgBarSelectedUpgrade->SetFillAmount(FillOf(TotalValue()));
    m_txtInfo->SetText(InfoText());
    ShowUpgradeShare();
}

void CarStatsElement::OnUpgradeClick(const Upgrade* p_upgrade) {
    m_selectedUpgradeValue = 0.0f;
    if (p_upgrade) {
        for (const Upgrade::UpgradeValues& effect : p_upgrade->UpgradeNumbers) {
            m_selectedUpgradeValue += effect.Type == m_type ? static_cast<float>(effect.Value) : 0.0f;
        }
    }
    ShowUpgradeShare();
}

void CarStatsElement::ShowUpgradeShare() {
    // This bar ends short of the total by the highlighted share. With a car at 200, upgrades of 40
    // and a highlighted 10, it stands at 230 and the bar behind it at 240.
    m_imgBarUpgrade->SetFillAmount(FillOf(TotalValue() - m_selectedUpgradeValue));
    const bool hasShare = m_selectedUpgradeValue != 0.0f && m_carValue != 0.0f;
    m_txtSelectedUpgradePercentage->GetObject().SetActive(hasShare);
    if (hasShare) {
        // The share is measured against the car alone: 10 on 200 gives 5. An upgrade that cuts a
        // time is negative, hence the absolute value.
        const float percentage = std::abs(m_selectedUpgradeValue / m_carValue * 100.0f);
        m_txtSelectedUpgradePercentage->SetText(engine::Format("+{0:0}%", percentage));
    }
}

std::string CarStatsElement::InfoText() const {
    constexpr std::array kLevelKeys{"very_low", "low", "medium", "high", "very_high"};
    // The larger of the two fills counts, so upgrades never lower the word.
    const float fill = std::max(FillOf(m_carValue), FillOf(TotalValue()));
    // Cuts the bar into five equal levels: a fill of 0.5 gives ceil(2.5) - 1 = 2, "medium", and a
    // full bar gives 4. An empty bar gives -1, which is raised to 0 below.
    const int level = engine::CeilToInt(fill * static_cast<float>(kLevelKeys.size())) - 1;
    return TextLocalization::Localize(kLevelKeys.at(std::max(level, 0)));
}

std::string MaxSpeedCarStatsElement::InfoText() const {
    const SpeedUnit unit = PreferredUnit() == SpeedUnit::MilesPerHour ? PreferredUnit() : SpeedUnit::KilometersPerHour;
    const auto map = GxMap::Instance();
    const float speed = ShownSpeed(TotalValue(), SpeedUnit::KilometersPerHour, unit,
                                   map ? map->Configuration() : engine::Handle<GlobalConfiguration>());
    return engine::Format("{0:00} {1}", speed, TextLocalization::Localize(SpeedConverterUtils::AbbreviationKey(unit)));
}

float MaxAccelerationCarStatsElement::RangeFactorOf(const CarModel& p_car) const {
    // A car with a top speed of 250 km/h gets 2.5, so ends of 8 and 2 seconds become 20 and 5 for
    // it.
    return p_car.MaxSpeedInKPH / kReferenceSpeedKph;
}

std::string MaxAccelerationCarStatsElement::InfoText() const {
    const char* unitKey = PreferredUnit() == SpeedUnit::MilesPerHour ? "time_to_60mph" : "time_to_100kph";
    // Undoes the scaling: 10 seconds to 250 km/h, divided by 2.5, reads as 4.
    return engine::Format("{0:0.#}{1}", TotalValue() / RangeFactor(), TextLocalization::Localize(unitKey));
}

void CarStatsComponent::Describe(engine::Schema<CarStatsComponent>& p_schema) {
    p_schema.Field("elements", &CarStatsComponent::m_elements).Required();
}

void CarStatsComponent::OnCarModelChange(std::string_view p_carId, bool p_updateUpgradeValues) {
    const auto car = GameItemContainer::Instance().GetGameItem<CarModel>(p_carId);
    if (!car) {
        return;
    }
    if (p_updateUpgradeValues) {
        m_upgradeValues = *UpgradeManager::Instance()->GetUpgradeValues();
    }
    for (const engine::Handle<CarStatsElement>& element : m_elements) {
        element->SetElement(*car, m_upgradeValues);
    }
}

void CarStatsComponent::OnUpgradeClick(std::string_view p_upgradeId) {
    // Works as a switch: a new, fitted id is kept, while the id already held, or one that is not
    // fitted, leaves an empty id. Three clicks on one fitted upgrade highlight it, clear it and
    // highlight it again.
    m_cachedUpgradeId = p_upgradeId != m_cachedUpgradeId && IsFitted(p_upgradeId) ? p_upgradeId : "";
    const auto upgrade = GameItemContainer::Instance().GetGameItem<Upgrade>(m_cachedUpgradeId);
    for (const engine::Handle<CarStatsElement>& element : m_elements) {
        element->OnUpgradeClick(upgrade.get());
    }
}

void CarStatsComponent::OnStrategyCardClick(std::span<const double> p_cardValues, std::string_view p_carId) {
    // A card lists its figures in the order of the types, from the first real one.
    m_upgradeValues = {};
    // The first figure goes to type 1. The limit keeps the index inside the table: surplus figures
    // are dropped, and types without a figure stay at 0.
    for (std::size_t index = 0; index < std::min(p_cardValues.size(), kUpgradeTypeCount - 1); ++index) {
        m_upgradeValues[static_cast<UpgradeType>(index + 1)] = static_cast<float>(p_cardValues[index]);
    }
    if (!p_carId.empty()) {
        // False, because the manager's values would otherwise replace the card's figures just
        // stored.
        OnCarModelChange(p_carId, false);
    }
}

}  // namespace velmora
