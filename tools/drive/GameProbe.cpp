#include "drive/GameProbe.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/scene/Scene.h"

namespace velmora::drive {

bool IsSceneReady(std::string_view p_name) {
    return engine::Scenes::Find(p_name) && !engine::Scenes::IsLoading();
}

std::string RaceStateName() {
    return {};
}

bool CanLoadRace() {
    return true;
}

void LoadRace(const std::string& p_raceId, const std::string& /*p_carId*/) {
    throw ScriptError(fmt::format("there is no race \"{}\"", p_raceId));
}

nlohmann::ordered_json DescribeState() {
    nlohmann::ordered_json state;
    state["scene"] = engine::Scenes::Active().Name();
    return state;
}

}  // namespace velmora::drive
