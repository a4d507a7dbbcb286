/*
 * Translates between scene values and scene names through one table, whose positions must match
 * the enum's values. A new enum value needs its name at the same position.
 */
#include "core/flow/EProjectScene.h"

#include <algorithm>
#include <array>

#include "engine/scene/Scene.h"

namespace velmora::ProjectSceneExtensionMethods {
namespace {

/// In the order of `EProjectScene`.
constexpr std::array<std::string_view, 12> kSceneNames{
    "title",           "title",      "map",       "loading",   "game", "credits",
    "congratulations", "easter_egg", "game_over", "main_menu", "UI",   "ending_marvek_career"};

}  // namespace

std::string GetSceneName(EProjectScene p_scene) {
    // The checked access throws for a value beyond the table.
    return std::string(kSceneNames.at(static_cast<std::size_t>(p_scene)));
}

EProjectScene GetCurrentScene() {
    const auto found = std::ranges::find(kSceneNames, engine::Scenes::Active().Name());
    // The first match wins, so "game" at position 4 gives Game.
    return found == kSceneNames.end() ? EProjectScene::Game : static_cast<EProjectScene>(found - kSceneNames.begin());
}

}  // namespace velmora::ProjectSceneExtensionMethods
