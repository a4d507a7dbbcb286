#pragma once

#include <string>

/// A conversion that has nothing to do warns and answers its input; one with a unit it cannot handle warns and
/// answers 0.
namespace velmora::SpeedConverterUtils {

/// The numbers are stored in the profile, and the names are part of text keys.
enum class SpeedUnit { None, MetersPerSecond, KilometersPerHour, MilesPerHour };

inline constexpr float METERS_PER_SECOND_TO_KILOMETERS_PER_HOUR = 3.6f;
inline constexpr float METERS_PER_SECOND_TO_MILES_PER_HOUR = 2.2369363f;

float ConvertMetersPerSecondTo(SpeedUnit p_to, float p_speed);
float ConvertToMetersPerSecond(SpeedUnit p_from, float p_speed);
float ConvertSpeed(SpeedUnit p_from, SpeedUnit p_to, float p_speed);

/// The text key of the unit's short name: "kilometersperhour_abbreviation".
std::string AbbreviationKey(SpeedUnit p_unit);

}  // namespace velmora::SpeedConverterUtils
