#pragma once

#include <array>
#include <cstddef>

namespace velmora {

/// The stat that an upgrade adds to. Speeds are in km/h and times in seconds, so a better `CarAcceleration` is
/// negative.
enum class UpgradeType {
    None,
    MaxSpeed,
    CarAcceleration,
    Steering,
    NitroMaxSpeed,
    MaxSpeedWithNitro,
    NitroAcceleration,
    NitroDuration,
    NitroUses,
    MaxFuel,
};

inline constexpr std::size_t kUpgradeTypeCount = static_cast<std::size_t>(UpgradeType::MaxFuel) + 1;

/// The summed effect of the active upgrades on each stat.
class UpgradeBonuses {
public:
    float& operator[](UpgradeType p_type) { return m_values.at(static_cast<std::size_t>(p_type)); }
    float operator[](UpgradeType p_type) const { return m_values.at(static_cast<std::size_t>(p_type)); }

private:
    std::array<float, kUpgradeTypeCount> m_values{};
};

}  // namespace velmora
