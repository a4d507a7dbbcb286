#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Runs the start-up sequence behind the title, once for each run of the game: sign-in, the profile, its validation.
class SplashScreenManager : public engine::Component {
public:
    static void Describe(engine::Schema<SplashScreenManager>& p_schema);

    /// Whether the sequence has run to its end.
    static bool HasPlayed() { return s_played; }

private:
    void OnStart() override;
    void Update() override;

    engine::Routine RunStartUp();
    engine::Routine SignIn();
    engine::Routine LoadProfile();
    void ShowTitle() const;

    std::vector<engine::Handle<engine::Object>> m_enableList;
    std::vector<engine::Handle<engine::Object>> m_disableList;
    std::optional<bool> m_signInResult;
    bool m_isProfileLoadPending = false;

    static inline bool s_played = false;
};

/// The ways out of the title, for its buttons.
class TitleScreenFunctions : public engine::Component {
public:
    static void Describe(engine::Schema<TitleScreenFunctions>& p_schema);

    static void LoadMapDelayed(float p_delay);
    static void LoadMainMenuDelayed(float p_delay);
};

}  // namespace velmora
