#pragma once

#include <cstdint>
#include <string>

namespace velmora {

/// Something that the player has just done, with who, where and when.
struct PlayerActivity {
    enum class ActivityType { RaceStarted, RaceEnded, LoggedIn, FirstLogin };

    /// Needs a loaded profile.
    explicit PlayerActivity(ActivityType p_type);

    std::string PlayerUniqueIdFromSave;
    std::string Activity;
    std::string Id;
    std::string Platform = "Android";
    std::string Car;
    std::string Race;
    std::int64_t UtcTimestamp = 0;  // seconds since 1970
};

}  // namespace velmora
