/*
 * Converts speeds by way of metres a second. `FactorOf` picks the factor and logs the warnings;
 * the conversions multiply by it to leave metres a second and divide by it to come back. An empty
 * factor becomes a result of 0.
 */
#include "core/util/SpeedConverterUtils.h"

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace velmora::SpeedConverterUtils {
namespace {

/// One metre a second in this unit; nothing for a unit that is not one.
std::optional<float> FactorOf(SpeedUnit p_unit, std::string_view p_caller, std::string_view p_parameter) {
    switch (p_unit) {
        case SpeedUnit::KilometersPerHour:
            return METERS_PER_SECOND_TO_KILOMETERS_PER_HOUR;
        case SpeedUnit::MilesPerHour:
            return METERS_PER_SECOND_TO_MILES_PER_HOUR;
        case SpeedUnit::MetersPerSecond:
            engine::LogWarning("SpeedConverterUtils::{} Already in meters per seconds. Returning original number.",
                               p_caller);
            return 1.0f;
        default:
            // A number outside the enum has no name, so the warning prints the number itself.
            const std::string name(engine::EnumName(p_unit));
            engine::LogWarning("SpeedConverterUtils::{} {} is not implemented={}. Returning zero.", p_caller,
                               p_parameter, name.empty() ? std::to_string(static_cast<int>(p_unit)) : name);
            return std::nullopt;
    }
}

}  // namespace

float ConvertMetersPerSecondTo(SpeedUnit p_to, float p_speed) {
    const std::optional<float> factor = FactorOf(p_to, "ConvertMetersPerSecondTo", "p_to");
    return factor ? p_speed * *factor : 0.0f;
}

float ConvertToMetersPerSecond(SpeedUnit p_from, float p_speed) {
    const std::optional<float> factor = FactorOf(p_from, "ConvertToMetersPerSecond", "p_from");
    // The factors are stored for the other direction, hence the division: 36 km/h / 3.6 = 10 m/s.
    return factor ? p_speed / *factor : 0.0f;
}

float ConvertSpeed(SpeedUnit p_from, SpeedUnit p_to, float p_speed) {
    // Metres a second on either side skip their half of the conversion, which would only log a
    // warning. From 36 km/h to miles an hour both halves run: 10 m/s, then about 22.37.
    if (p_from == SpeedUnit::MetersPerSecond) {
        return ConvertMetersPerSecondTo(p_to, p_speed);
    }
    const float metersPerSecond = ConvertToMetersPerSecond(p_from, p_speed);
    return p_to == SpeedUnit::MetersPerSecond ? metersPerSecond : ConvertMetersPerSecondTo(p_to, metersPerSecond);
}

std::string AbbreviationKey(SpeedUnit p_unit) {
    return engine::ToLower(engine::EnumName(p_unit)) + "_abbreviation";
}

}  // namespace velmora::SpeedConverterUtils
