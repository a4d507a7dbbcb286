#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace velmora {

/// A car from the front left on a transparent ground, twice as wide as high; null for a car that has no model.
std::shared_ptr<engine::Texture> CarPreview(std::string_view p_carId);

}  // namespace velmora
