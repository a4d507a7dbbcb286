#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/state/StateChange.h"

namespace Fenwold::UI::Base {

class AbstractView;
class BaseController;

/// May refuse a state change, or put another state in the place of the requested one.
class IUIStateValidator {
public:
    virtual ~IUIStateValidator() = default;

    virtual bool ValidateState(std::span<const std::string> p_currentStates, std::string& p_targetState) = 0;
};

class DefaultUIStateValidator : public IUIStateValidator {
public:
    bool ValidateState(std::span<const std::string>, std::string&) override { return true; }
};

/// The UI's state machine: one current state on each layer, announced before and after each change. It outlives
/// scenes, and so do its states. A listener may request another change, which then runs inside the first.
class UIManager : public engine::Component {
    // First, since the events write to it.
    std::unique_ptr<Debugging::IDebugListenersStrategy> m_debugListeners = Debugging::MakeDebugListenersStrategy();

public:
    static constexpr int MaxLayerCount = 32;
    static constexpr int DebugLayerIndex = 31;
    static constexpr std::string_view DebugState = "DEBUG_STATE_TEMP";

    UIManager();
    ~UIManager() override;

    /// Created on first use.
    static engine::Handle<UIManager> Instance();

    /// The first layer that a name is registered on is its layer for good.
    void RegisterState(int p_layer, std::string_view p_state);
    void IncludeDebugStates();
    std::optional<int> GetLayer(std::string_view p_state) const;
    /// Names and their layers, in the order of registration.
    const std::vector<std::pair<std::string, int>>& PossibleStateMap() const { return m_possibleStates; }

    /// `p_force` bypasses only the cooldown.
    void ChangeState(std::string_view p_state, bool p_force = false, ContextRef p_context = nullptr);
    void DisableLayer(int p_layer, ContextRef p_context = nullptr);
    void NotifyViewStateWillChange(const StateChange& p_change) const { OnBeforeViewStateChange.Raise(p_change); }
    void NotifyViewStateChanged(const StateChange& p_change) const { OnAfterViewStateChange.Raise(p_change); }

    /// By layer; empty where a layer has no state.
    std::span<const std::string> OrderedStates() const { return m_currentStates; }
    /// Without the empty layers.
    std::vector<std::string> CurrentStates() const;
    /// Appends them to a list of the caller's.
    void GetCurrentStatesNonAlloc(std::vector<std::string>& p_states) const;
    bool IsCurrent(std::string_view p_state) const;
    std::vector<std::pair<std::string, ContextRef>> CurrentStateContextMap() const;

    /// For this long after a change, requests for the same layer wait; only the last of them is kept.
    void SetStateChangeCooldown(float p_seconds) { m_stateChangeCooldown = p_seconds; }
    /// Drops the requests that are made while any view is playing its outro.
    void SetBlockStateChangeDuringTransitions(bool p_block) { m_blockStateChangeDuringTransitions = p_block; }
    void SetUIStateValidator(std::shared_ptr<IUIStateValidator> p_validator);
    void UseDefaultUIStateValidator();

    /// Registers a view with the one controller of that type, which is created if need be.
    template <class Controller>
    engine::Handle<Controller> Bind(AbstractView& p_view) {
        engine::Handle<Controller> controller = FindController<Controller>();
        if (!controller) {
            const auto created = std::make_shared<Controller>();
            m_controllers.emplace_back(typeid(Controller), created);
            controller = created.get();
        }
        controller->RegisterView(p_view);
        return controller;
    }

    template <class Controller>
    engine::Handle<Controller> FindController() const {
        return static_cast<Controller*>(FindController(typeid(Controller)));
    }

    /// Drops destroyed views.
    void CheckAllRegisteredViews();
    /// Also drops the controllers that are left without any.
    void CheckRegisteredViews();

    /// Who listens to the two events; null outside a development build.
    const std::vector<Debugging::DebugListenerItem>* GetCurrentListeners() const {
        return m_debugListeners->GetItems();
    }

    StateChangeEvent OnBeforeViewStateChange{"OnBeforeViewStateChange", *m_debugListeners};
    StateChangeEvent OnAfterViewStateChange{"OnAfterViewStateChange", *m_debugListeners};

private:
    struct Cooldown {
        float secondsLeft = 0.0f;
        std::optional<std::string> queuedState;
    };

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    BaseController* FindController(std::type_index p_type) const;
    bool IsAnyViewHiding() const;

    std::vector<std::pair<std::string, int>> m_possibleStates;
    std::array<std::string, MaxLayerCount> m_currentStates;
    std::array<ContextRef, MaxLayerCount> m_currentContexts;
    std::array<std::optional<Cooldown>, MaxLayerCount> m_cooldowns;
    float m_stateChangeCooldown = 0.0f;
    bool m_blockStateChangeDuringTransitions = false;
    bool m_includedDebugStates = false;
    std::shared_ptr<IUIStateValidator> m_validator;
    std::vector<std::pair<std::type_index, std::shared_ptr<BaseController>>> m_controllers;
};

}  // namespace Fenwold::UI::Base
