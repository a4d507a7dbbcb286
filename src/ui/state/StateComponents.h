#pragma once

#include <map>
#include <optional>

#include "engine/canvas/UiEvents.h"
#include "ui/state/UIManager.h"
#include "ui/state/ViewConfiguration.h"

// Components that let a button change the UI state without any code of its own.

namespace Fenwold::UI::Base::Components {

/// Base of a component that acts when its object is clicked.
class ClickComponent : public engine::Component, public engine::UiListener {
public:
    bool Handles(engine::UiEvent p_event) const override { return p_event == engine::UiEvent::PointerClick; }
    void OnUiEvent(engine::UiEvent /*p_event*/, const engine::Pointer& /*p_pointer*/) override { Execute(); }

    virtual void Execute() = 0;
};

/// A button or toggle that stands for a state, or, like a tab, for whichever of several was entered last.
class ChangeStateComponent : public ClickComponent {
public:
    static void Describe(engine::Schema<ChangeStateComponent>& p_schema);

    bool Handles(engine::UiEvent p_event) const override;
    void Execute() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnAfterStateChange(const StateChange& p_change);

    std::string m_state;
    Config::StateNames m_possibleStateList;
    bool m_dispatchClick = false;     // clicks itself when one of its states is entered by other means
    bool m_dispatchOnEnable = false;  // asks for the remembered state when it is switched on
    bool m_forceStateSync = false;    // keeps a grouped toggle on exactly while the remembered state is current

    std::string m_lastState;
    ContextRef m_lastContext;
};

/// Clears a layer when it is clicked or switched on, perhaps after a delay.
class DisableLayerComponent : public ClickComponent {
public:
    static void Describe(engine::Schema<DisableLayerComponent>& p_schema);

    void Execute() override;

private:
    void OnEnable() override;
    engine::Routine DisableLayer();

    int m_layer = 0;
    bool m_disableLayerOnClick = true;
    bool m_disableLayerOnEnable = false;
    float m_delayTime = 0.0f;  // seconds
    bool m_unscaledTime = false;
};

/// The states that a back or next button may lead to from some others.
struct StateFlow {
    static void Describe(engine::Schema<StateFlow>& p_schema);

    Config::StateNames FromStateList;
    Config::StateNames ToStateList;
};

/// Raised through the message router, it makes a state count as just left.
struct StateFlowComponentInjectStateMessage {
    std::string State;
};

/// A back or next button. Of the states that its table offers, it goes to the one that was left last.
class StateFlowComponent : public ClickComponent {
public:
    static void Describe(engine::Schema<StateFlowComponent>& p_schema);

    void Execute() override;
    void IncludeChangeHistory(const std::string& p_leftState, ContextRef p_context);

private:
    struct Departure {
        int stamp = 0;
        ContextRef context;
    };

    void OnCreate() override;

    std::vector<StateFlow> m_stateFlowList;
    int m_stateChangeCount = 0;
    std::map<std::string, Departure> m_departures;
};

/// A back button that retraces the listed states. Switching it off forgets them.
class StateStackComponent : public ClickComponent {
public:
    using Entry = std::pair<std::string, ContextRef>;

    static void Describe(engine::Schema<StateStackComponent>& p_schema);

    void Execute() override;
    /// The state that was left last, with the context that it had.
    std::optional<Entry> Pop();

private:
    void OnCreate() override;
    void OnDisable() override { m_stack.clear(); }
    void OnAfterStateChange(const StateChange& p_change);

    Config::StateNames m_possibleStateList;
    std::vector<Entry> m_stack;
    std::optional<Entry> m_lastRemovedState;
    std::map<std::string, ContextRef> m_contextOfState;
};

}  // namespace Fenwold::UI::Base::Components
