#pragma once

#include "core/roots/GxApplication.h"
#include "menus/race_ui/BaseController.h"

namespace engine {
class EventTrigger;
class Text;
}  // namespace engine

namespace velmora {

/// The pause panel. The pause itself is the HUD's, and the canvas moves between the panels.
class PauseView : public BaseView {
public:
    static void Describe(engine::Schema<PauseView>& p_schema);

    void OnRetryClick();
    void OnQuitClick();
};

class PauseController : public PanelController<PauseView> {
public:
    void OnRetryClick();
    void OnQuitClick();

private:
    std::string_view Path() const override;
};

/// Holds the touch buttons.
class ControlsView : public BaseView {};

class ControlsController : public PanelController<ControlsView> {
private:
    std::string_view Path() const override;
};

/// Asks once more before a retry or a quit.
class ConfirmationModal : public BaseView {
public:
    static void Describe(engine::Schema<ConfirmationModal>& p_schema);

    void SetHeaderTitle(std::string_view p_title);
    void OnYesClick();

private:
    engine::Handle<engine::Text> m_title;
};

class ConfirmationModalController : public PanelController<ConfirmationModal> {
public:
    void SetType(ConfirmationType p_type);
    void OnAnswerClick(bool p_yes);

private:
    std::string_view Path() const override;

    ConfirmationType m_currentType = ConfirmationType::None;
};

/// Opens the pause panel without a touch, by firing the trigger on its own object. The back key does so too.
class PauseComponent : public engine::Component {
public:
    static void Describe(engine::Schema<PauseComponent>& p_schema);
    static engine::Handle<PauseComponent> Instance() { return s_instance; }

    /// Only while the race is running.
    void Pause();

private:
    static inline engine::Handle<PauseComponent> s_instance;

    void OnCreate() override { s_instance = this; }
    void Update() override;
};

/// Pauses the race when the game goes to the background.
class AutoPauseComponent : public engine::Component {
private:
    void OnApplicationPause(bool p_paused) override;
};

/// The panel that shows when the fuel has run out.
class RaceOverController : public engine::Component {
public:
    static void Describe(engine::Schema<RaceOverController>& p_schema);

    void ToResultsScreen();

private:
    void OnCreate() override;

    engine::Handle<engine::Object> m_mapButton;
    engine::Handle<engine::Object> m_mainMenuButton;
    engine::Handle<engine::EventTrigger> m_pauseButtonTrigger;
};

}  // namespace velmora
