#pragma once

#include "engine/scene/Component.h"

namespace engine {
class EventTrigger;
}

namespace velmora {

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

/// For the race-over panel's buttons, which act without asking again.
class HUDCallController : public engine::Component {
public:
    static void Describe(engine::Schema<HUDCallController>& p_schema);

    void Retry();
    void Quit();
};

}  // namespace velmora
