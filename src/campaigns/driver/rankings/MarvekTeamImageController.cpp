/*
 * Turns a team id into its badge texture, logging an error and loading the fallback picture when
 * the id has none. The id goes into the path unchanged, so it must match the file name.
 */
#include "campaigns/driver/rankings/MarvekTeamImageController.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace velmora::MarvekTeamImageController {

namespace {

constexpr std::string_view kFallbackBadge = "f1_team_error";

std::string PictureOf(std::string_view p_team) {
    return fmt::format("{}{}.svg", path, p_team);
}

}  // namespace

std::shared_ptr<engine::Texture> GetMarvekTeamSprite(std::string_view p_team) {
    if (auto badge = engine::Assets::TryLoad<engine::Texture>(PictureOf(p_team))) {
        return badge;
    }
    engine::LogError("{}{} file not found!", path, p_team);
    // The fallback uses the same folder and .svg ending as the teams' badges.
    return engine::Assets::Load<engine::Texture>(PictureOf(kFallbackBadge));
}

std::shared_ptr<engine::Texture> GetMarvekTeamTexture2D(std::string_view p_team) {
    return GetMarvekTeamSprite(p_team);
}

}  // namespace velmora::MarvekTeamImageController
