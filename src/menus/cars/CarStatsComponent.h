#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/items/UpgradeType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace velmora {

struct CarModel;
struct Upgrade;

/// One stat as three bars on top of each other: the car alone, with its upgrades, and behind them the total again,
/// which shows through as the share of a highlighted upgrade.
class CarStatsElement : public engine::Component {
public:
    static void Describe(engine::Schema<CarStatsElement>& p_schema);

    /// From 0 to 1. With `p_empty` above `p_full`, smaller is better, and a value of 0 is no value.
    static float GetPercentage(float p_value, float p_empty, float p_full);

    void SetElement(const CarModel& p_car, const UpgradeBonuses& p_upgradeValues);
    /// Null clears the highlight.
    void OnUpgradeClick(const Upgrade* p_upgrade);

protected:
    /// By default a word for the level of the bar.
    virtual std::string InfoText() const;
    /// What the ends of the bar are multiplied by for this car.
    virtual float RangeFactorOf(const CarModel& /*p_car*/) const { return 1.0f; }

    float TotalValue() const { return m_carValue + m_combinedUpgradeValue; }
    float RangeFactor() const { return m_rangeFactor; }

private:
    float FillOf(float p_value) const;
    void ShowUpgradeShare();

    UpgradeType m_type = UpgradeType::None;
    engine::Vec2 m_minMax{0.0f, 1.0f};  // the values of an empty and of a full bar
    engine::Handle<engine::Image> m_imgBarCar;
    engine::Handle<engine::Image> m_imgBarUpgrade;
    engine::Handle<engine::Image> m_imgBarSelectedUpgrade;
    engine::Handle<engine::Text> m_txtInfo;
    engine::Handle<engine::Text> m_txtSelectedUpgradePercentage;

    float m_rangeFactor = 1.0f;
    float m_carValue = 0.0f;
    float m_combinedUpgradeValue = 0.0f;
    float m_selectedUpgradeValue = 0.0f;
};

/// The top speed, as the speedometer would show it.
class MaxSpeedCarStatsElement : public CarStatsElement {
    std::string InfoText() const override;
};

/// The time to top speed, scaled to 100 km/h; so is its `min_max`.
class MaxAccelerationCarStatsElement : public CarStatsElement {
    std::string InfoText() const override;
    float RangeFactorOf(const CarModel& p_car) const override;
};

/// The stat bars of a car with its upgrades.
class CarStatsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CarStatsComponent>& p_schema);

    /// With `p_updateUpgradeValues`, takes the upgrades that count in the current mode.
    void OnCarModelChange(std::string_view p_carId, bool p_updateUpgradeValues);
    /// Highlights an upgrade's share of the bars. The same id again clears that, as does an empty one.
    void OnUpgradeClick(std::string_view p_upgradeId);
    /// Shows a car with a strategy card's figures, one for each upgrade type in order, in place of upgrades. Without a
    /// car the bars keep what they show.
    void OnStrategyCardClick(std::span<const double> p_cardValues, std::string_view p_carId);
    /// Forgets the upgrades' figures. The bars keep what they show.
    void ClearStatsData() { m_upgradeValues = {}; }

private:
    std::vector<engine::Handle<CarStatsElement>> m_elements;
    UpgradeBonuses m_upgradeValues;
    std::string m_cachedUpgradeId;
};

}  // namespace velmora
