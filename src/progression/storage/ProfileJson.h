#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "progression/profile/ExtraUserData.h"
#include "progression/profile/UserProfile.h"

/// The stored form of the profile and of the extra data; see docs/saves.md.
namespace velmora::ProfileJson {

/// A local save's best times are read as old saves need: one that lost its decimal point is divided back into range.
enum class Times { Normalised, Exact };

std::string Write(const UserProfile& p_profile);
std::string Write(const ExtraUserData& p_extraData);

// A missing member keeps its default, and an unknown one is skipped; so does one whose value is of the wrong kind,
// which is logged. Text that is not JSON, or a null number or switch, gives no record.
std::shared_ptr<UserProfile> ReadProfile(std::string_view p_text, Times p_times = Times::Normalised);
std::optional<ExtraUserData> ReadExtraData(std::string_view p_text);

/// How many stored values of the wrong kind this process has read past, so that the player can be told.
int ValuesLeftOut();

}  // namespace velmora::ProfileJson
