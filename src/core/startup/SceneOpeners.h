#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Font;
}

namespace velmora {
enum class GameModeType;
}

// Small components that set something up when their scene opens.
namespace velmora {

/// Opens the main menu on the screen that the player left it from.
class LoadFirstUIState : public engine::Component {
public:
    /// The state that the first raised return flag asks for. That flag is cleared, and the others stay.
    static std::string TakeFirstState();
    /// A campaign's return flag, obeyed after the campaign's own return and those added before it.
    static void AddReturn(bool& p_flag, std::string p_state);

private:
    void OnStart() override;
};

/// Loads the texts, and picks the language once the profile is there.
class LocalizationInitializer : public engine::Component {
    void OnStart() override { Start(Initialize()); }

    engine::Routine Initialize();
};

/// Swaps the fonts of all texts for the current language's. A font called like "digits_1" is left alone.
class LanguageFontManager : public engine::Component {
public:
    static void Describe(engine::Schema<LanguageFontManager>& p_schema);

    /// True when the name has a second part, after an underscore, that is not a number.
    static bool ShouldOverride(std::string_view p_fontName);

private:
    void OnStart() override;

    std::shared_ptr<engine::Font> m_defaultFont;
    std::map<std::string, std::shared_ptr<engine::Font>> m_overrideInfos;  // by language code
};

/// Saves the profile when the game goes to the background, from where it may never come back.
class AppPauseChecker : public engine::Component {
    void OnStart() override { m_active = true; }
    void OnApplicationPause(bool p_paused) override;

    bool m_active = false;
};

/// Makes the world tour or the challenges the current mode, a second after it starts.
class SetGameMode : public engine::Component {
public:
    SetGameMode();

    static void Describe(engine::Schema<SetGameMode>& p_schema);

private:
    void OnStart() override { Start(SetAfterDelay()); }

    engine::Routine SetAfterDelay();

    GameModeType m_gameModeToSet;
};

/// Draws 60 frames a second.
class TargetFPS : public engine::Component {
    void OnCreate() override;
};

/// Writes the game's version into the text on its object.
class VersionLabel : public engine::Component {
    void OnStart() override;
};

}  // namespace velmora
