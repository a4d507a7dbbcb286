#pragma once

#include <string>

namespace velmora {

/// The scenes that can be asked for. `Game` is the selected race's own scene together with "game".
enum class EProjectScene {
    InvalidScene,
    Title,
    Map,
    Loading,
    Game,
    Credits,
    Congratulations,
    DrumbleEasterEgg,
    GameOver,
    MainMenu,
    UI,
    MarvekCareerEnding,
};

namespace ProjectSceneExtensionMethods {

std::string GetSceneName(EProjectScene p_scene);

/// Any scene that is not in the table reads as `Game`, and "title" as `InvalidScene`, which shares its name.
EProjectScene GetCurrentScene();

}  // namespace ProjectSceneExtensionMethods
}  // namespace velmora
