#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace velmora::MarvekTeamImageController {

/// Where the racing teams' badges are, one picture named after each team id.
inline constexpr std::string_view path = "PradellShields/";

/// The team's badge, or the plain fallback badge, with an error logged, when the team has none.
std::shared_ptr<engine::Texture> GetMarvekTeamSprite(std::string_view p_team);
/// The same picture, for a model's material.
std::shared_ptr<engine::Texture> GetMarvekTeamTexture2D(std::string_view p_team);

}  // namespace velmora::MarvekTeamImageController
