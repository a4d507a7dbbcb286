#pragma once

#include "ui/state/BaseController.h"

namespace Fenwold::UI::Base {

namespace Config {
class ViewConfiguration;
}
namespace Components {
class ViewAnimatorComponent;
}

/// A screen that is shown while one of the states in its object's `ViewConfiguration` is current on any layer.
class AbstractView : public engine::Component {
public:
    /// What the view was last told to be; its animation may still be under way.
    enum class EViewState { None, Shown, Hidden };

    /// Attaches the view to its controller. The scene's `UIConfiguration` calls it.
    virtual void BindManager() = 0;

    bool IsVisible() const { return m_lastViewState == EViewState::Shown; }
    bool IsPlayingHideAnimation() const;
    /// Of the change that last showed the view.
    const ContextRef& Context() const { return m_context; }
    Config::ViewConfiguration& Configuration() const;

    void TryToShow(const StateChange& p_change);
    /// `p_remainingStates` are those of the other layers.
    void TryToHide(std::span<const std::string> p_remainingStates, const StateChange& p_change);
    void ApplyViewState(std::span<const std::string> p_currentStates);

    void Check(engine::CheckReport& p_report) const override;

    /// Raised when the view really appears or disappears.
    engine::Event<AbstractView&, bool> VisibilityChange;
    /// Raised on a change between two states that both show the view.
    engine::Event<AbstractView&> TransitionStarting;

    static void Describe(engine::Schema<AbstractView>& p_schema);

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void InvokeVisibilityChange(bool p_isVisible) { VisibilityChange.Raise(*this, p_isVisible); }

private:
    Components::ViewAnimatorComponent& ViewAnimator();
    bool ShowsOn(std::string_view p_state) const;
    bool ShowsOnAny(std::span<const std::string> p_states) const;
    bool ShouldShow(const StateChange& p_change) const;
    bool ShouldHide(const StateChange& p_change) const;
    bool ShouldHideIfAllStatesDisabled(std::span<const std::string> p_remainingStates,
                                       const StateChange& p_change) const;
    bool ShouldTransition(const StateChange& p_change) const;
    void Show(const StateChange& p_change);
    void Hide(const StateChange& p_change);
    void EnableView() { ToggleViewActive(true); }
    void DisableView() { ToggleViewActive(false); }
    void ToggleViewActive(bool p_active);
    void SetInLimbo(bool p_inLimbo);

    bool m_useUnscaledTime = true;
    ContextRef m_context;
    engine::Handle<Components::ViewAnimatorComponent> m_viewAnimator;
    EViewState m_lastViewState = EViewState::None;
    std::optional<float> m_savedZ;
};

/// A view that is bound to the one controller of that type.
template <class ControllerType>
class BaseView : public AbstractView {
public:
    void BindManager() override { m_controller = UIManager::Instance()->Bind<ControllerType>(*this); }
    engine::Handle<ControllerType> Controller() const { return m_controller; }

private:
    engine::Handle<ControllerType> m_controller;
};

}  // namespace Fenwold::UI::Base

namespace Fenwold::UI::View {

/// A view that needs no code of its own.
class EmptyView : public Base::BaseView<Base::BaseController> {};

}  // namespace Fenwold::UI::View
