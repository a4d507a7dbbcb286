#pragma once

#include <memory>

#include "road/weather/RaceConditions.h"

namespace velmora {

class CityTheme;

/// The clip that gives templates/road/environment.yaml a city's sky, light and weather. Throws a `ContentError`.
std::shared_ptr<engine::AnimationClip> MakeSkyClip(const CityTheme& p_theme, RaceConditions p_conditions);

}  // namespace velmora
