/*
 * Gives race code one place to reach the panels and the canvas they lie on. Canvas() is static and
 * can be asked without an instance, while the getters need the manager and return handles that its
 * OnCreate fills. The view paths are constants, so a controller can name its view without knowing
 * the manager.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Registry;
}

namespace velmora {

// Declared here and not included, because controller headers such as ControlsController.h include
// this one for ViewPath, and including them back would form a cycle.
class ConfirmationModalController;
class ControlsController;
class HudController;
class MinimapController;
class PauseController;
class ResultsRewardsController;
class SpeechController;

/// Creates and publishes the seven panels of a race. The menus' state machine of the same name is unrelated.
class UIManager : public engine::Component {
public:
    /// Where each panel's view lies below "InGameUI".
    struct ViewPath {
        static constexpr std::string_view HUDView = "HUD";
        static constexpr std::string_view PauseView = "Pause";
        // Goes through the HUD's object, as the minimap's path does, so renaming "HUD" in the
        // scene means changing all three.
        static constexpr std::string_view ControlsView = "HUD/Controls";
        static constexpr std::string_view ConfirmationModal = "Confirmation";
        static constexpr std::string_view MinimapView = "HUD/minimap/minimap_anchor/minimap_render";
        static constexpr std::string_view ResultsRewardsView = "ResultsAndRewards";
        static constexpr std::string_view SpeechView = "Speech";
    };

    /// "InGameUI" of the running race; empty outside one.
    static engine::Handle<engine::Object> Canvas();

    engine::Handle<engine::Object> IngameUITransform() const { return m_ingameUI; }
    engine::Handle<HudController> HUD() const { return m_hud; }
    engine::Handle<PauseController> Pause() const { return m_pause; }
    engine::Handle<ControlsController> Controls() const { return m_controls; }
    engine::Handle<ConfirmationModalController> Confirmation() const { return m_confirmation; }
    engine::Handle<MinimapController> Minimap() const { return m_minimap; }
    engine::Handle<ResultsRewardsController> ResultsRewards() const { return m_resultsRewards; }
    engine::Handle<SpeechController> Speech() const { return m_speech; }

private:
    // Set in OnCreate, so the manager created last is the one that Canvas() uses.
    static inline engine::Handle<UIManager> s_current;

    void OnCreate() override;

    // Stays empty when the scene has no object called "InGameUI".
    engine::Handle<engine::Object> m_ingameUI;
    // The controller handles are empty until OnCreate has run.
    engine::Handle<HudController> m_hud;
    engine::Handle<PauseController> m_pause;
    engine::Handle<ControlsController> m_controls;
    engine::Handle<ConfirmationModalController> m_confirmation;
    engine::Handle<MinimapController> m_minimap;
    engine::Handle<ResultsRewardsController> m_resultsRewards;
    engine::Handle<SpeechController> m_speech;
};

void RegisterRaceUi(engine::Registry& p_registry);

}  // namespace velmora
