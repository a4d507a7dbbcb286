#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace velmora {

/// The way out of the career's ending: back to the main menu, which then opens on the season selection.
class GoBackToMainMenuFromMarvekCredits : public engine::Component {
public:
    static void Describe(engine::Schema<GoBackToMainMenuFromMarvekCredits>& p_schema);

    void GoBackToMainMenu();
};

/// Runs the career's ending: its music, the closing sound, the credits and the way back. A player who has seen it
/// once may skip it at once; otherwise only once the credits have started. Leaving takes two requests.
class MarvekCareerEndingManager : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekCareerEndingManager>& p_schema);

    /// Called by the cut-scene when it reaches the credits.
    void ShowCredits();
    /// The first request only counts, the second leaves, and any later one does nothing.
    void PlayerInputToQuit();

    bool CanSkip() const { return m_canSkip; }

private:
    void OnStart() override;
    void Update() override;

    /// Stops the source, then plays the clip of that key once the bundles are in; a missing clip leaves it silent.
    engine::Routine PlayBundleClip(engine::Handle<engine::AudioSource> p_source, std::string p_key);

    engine::Handle<engine::AudioSource> m_musicAudioSource;
    engine::Handle<engine::AudioSource> m_musicVictoryThemeAudioSource;
    engine::Handle<engine::AudioSource> m_sfxAudioSource;
    engine::Handle<engine::Object> m_credits;
    engine::Handle<engine::Object> m_skipButton;
    /// Shown after the first request to leave, to say that a second one is needed.
    engine::Handle<engine::Object> m_leaveHint;
    engine::Handle<GoBackToMainMenuFromMarvekCredits> m_goBackToMainMenuFromMarvekCredits;
    int m_playerInputCounter = 0;
    bool m_canSkip = false;
};

/// A hidden button that, pressed often enough in one showing, unlocks the driver's victory theme.
class MarvekEasterEggController : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekEasterEggController>& p_schema);

    void UnlockVictoryTheme();
    int TimesClicked() const { return m_timesClicked; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnHiddenButtonClick();

    engine::Handle<engine::Button> m_hiddenButton;
    int m_targetValue = 7;
    int m_timesClicked = 0;
};

}  // namespace velmora
