#pragma once

#include <nlohmann/json.hpp>

namespace velmora {

/// A quest's reward, as a platform sends it: {"coins": 50}.
struct QuestRewardJSON {
    int coins = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(QuestRewardJSON, coins)
};

}  // namespace velmora
