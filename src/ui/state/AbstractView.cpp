/*
 * Shows, hides or animates an object as UI states change. A `StateChange` is tested against the
 * states listed in the `ViewConfiguration`: entering the list shows the view, leaving it hides it,
 * and moving within it plays a transition. `Show` and `Hide` merely record the wanted state and
 * start an animation; `EnableView` and `DisableView` are hooked to the animator's events.
 * `ToggleViewActive` applies the configured way of disappearing and reports the change.
 */
#include "ui/state/AbstractView.h"

#include "engine/assets/CheckReport.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Schema.h"
#include "ui/state/ViewAnimatorComponent.h"
#include "ui/state/ViewConfiguration.h"

namespace Fenwold::UI::Base {

namespace {

using Config::ViewConfiguration;

constexpr float kLimboDistance = 9999999.0f;

}  // namespace

void AbstractView::Describe(engine::Schema<AbstractView>& p_schema) {
    p_schema.Field("use_unscaled_time", &AbstractView::m_useUnscaledTime);
}

void AbstractView::Check(engine::CheckReport& p_report) const {
    if (!Get<ViewConfiguration>()) {
        p_report.Add(Where(), "a view needs a ViewConfiguration on its object");
    }
}

void AbstractView::OnCreate() {
    if (GetObject().GetAll<AbstractView>().size() > 1) {
        engine::LogError("[AbstractView] There's more than one 'AbstractView' in this gameObject! ({})", Name());
    }
}

void AbstractView::OnStart() {
    // A view that starts out hidden has had no outro to move it away, so it is moved here.
    if (Configuration().DisableMode == ViewConfiguration::EDisableMode::MoveToLimbo && !IsVisible()) {
        SetInLimbo(true);
    }
}

ViewConfiguration& AbstractView::Configuration() const {
    const engine::Handle<ViewConfiguration> configuration = Get<ViewConfiguration>();
    // Adds a default configuration when there is none, so callers get a reference that is valid
    // even on an object that fails `Check`.
    return configuration ? *configuration : GetObject().Add<ViewConfiguration>();
}

// Finds or adds the animator on first use and hooks up the handlers in the same step, so they are
// added once. Going around this method could play an animation without them. The view is enabled
// as the intro starts and disabled when the outro has finished, so that both can be seen.
Components::ViewAnimatorComponent& AbstractView::ViewAnimator() {
    if (!m_viewAnimator) {
        m_viewAnimator = Get<Components::ViewAnimatorComponent>();
        if (!m_viewAnimator) {
            m_viewAnimator = GetObject().Add<Components::ViewAnimatorComponent>();
        }
        m_viewAnimator->IntroAnimationStarting.Add(this, &AbstractView::EnableView);
        m_viewAnimator->OutroAnimationFinished.Add(this, &AbstractView::DisableView);
    }
    return *m_viewAnimator;
}

bool AbstractView::IsPlayingHideAnimation() const {
    // Reads the member directly, so that merely asking doesn't add an animator to the object.
    return m_viewAnimator && m_viewAnimator->IsPlayingHideAnimation();
}

bool AbstractView::ShowsOn(std::string_view p_state) const {
    return std::ranges::count(Configuration().ShowOnStateList, p_state) > 0;
}

bool AbstractView::ShowsOnAny(std::span<const std::string> p_states) const {
    return std::ranges::any_of(p_states, [this](const std::string& p_state) { return ShowsOn(p_state); });
}

bool AbstractView::ShouldShow(const StateChange& p_change) const {
    // A view without a list passes on every change, even when it is already visible. Otherwise the
    // change must cross into the list: for a view listed on A and B, going from A to B is a
    // transition, not a show.
    return Configuration().ShowOnStateList.empty() ||
           (!ShowsOn(p_change.Previous) && ShowsOn(p_change.Next) && !IsVisible());
}

bool AbstractView::ShouldHide(const StateChange& p_change) const {
    return IsVisible() && ShowsOn(p_change.Previous) && !ShowsOn(p_change.Next);
}

// Looks at the states that remain on the other layers too. A view listed on A and B stays when A
// gives way to C while B is still active; plain `ShouldHide` would hide it.
bool AbstractView::ShouldHideIfAllStatesDisabled(std::span<const std::string> p_remainingStates,
                                                 const StateChange& p_change) const {
    return ShouldHide(p_change) && !ShowsOnAny(p_remainingStates);
}

bool AbstractView::ShouldTransition(const StateChange& p_change) const {
    return Configuration().ShowOnStateList.empty() ||
           (IsVisible() && ShowsOn(p_change.Previous) && ShowsOn(p_change.Next));
}

void AbstractView::TryToShow(const StateChange& p_change) {
    if (ShouldShow(p_change)) {
        // Replaces the context even with an empty one, so that nothing is left over from the
        // previous showing. A transition, by contrast, keeps the old context if the change brings
        // none.
        m_context = p_change.Context;
        Show(p_change);
    }
}

void AbstractView::TryToHide(std::span<const std::string> p_remainingStates, const StateChange& p_change) {
    if (Configuration().OnlyDisableWhenExitingAllStates ? ShouldHideIfAllStatesDisabled(p_remainingStates, p_change)
                                                        : ShouldHide(p_change)) {
        Hide(p_change);
    } else if (ShouldTransition(p_change)) {
        if (p_change.Context) {
            m_context = p_change.Context;
        }
        TransitionStarting.Raise(*this);
        ViewAnimator().PlayInternalAnimation({p_change.Previous, p_change.Next});
    }
}

// Brings the view in line with the current states without a change to go by, so the animations get
// blank state names. A view already marked hidden is left alone, which keeps an outro from being
// started twice.
void AbstractView::ApplyViewState(std::span<const std::string> p_currentStates) {
    if (!ShowsOnAny(p_currentStates)) {
        if (m_lastViewState != EViewState::Hidden) {
            Hide({});
        }
    } else if (!IsVisible()) {
        Show({});
    }
}

void AbstractView::Show(const StateChange& p_change) {
    // Recorded before the animation starts, not when it ends, so later checks see where the view
    // is heading.
    m_lastViewState = EViewState::Shown;
    ViewAnimator().PlayIntroAnimation({p_change.Previous, p_change.Next}, m_useUnscaledTime);
}

void AbstractView::Hide(const StateChange& p_change) {
    m_lastViewState = EViewState::Hidden;
    ViewAnimator().PlayOutroAnimation({p_change.Previous, p_change.Next}, m_useUnscaledTime);
}

void AbstractView::ToggleViewActive(bool p_active) {
    switch (Configuration().DisableMode) {
        case ViewConfiguration::EDisableMode::DoNothing:
            break;
        case ViewConfiguration::EDisableMode::DisableObject:
            GetObject().SetActive(p_active);
            break;
        case ViewConfiguration::EDisableMode::DisableCanvas:
            // Takes a canvas found on the object or below it; without one nothing is switched, yet
            // the change of visibility is still reported.
            if (const engine::Handle<engine::Canvas> canvas = GetObject().GetInChildren<engine::Canvas>()) {
                canvas->SetEnabled(p_active);
            }
            break;
        case ViewConfiguration::EDisableMode::MoveToLimbo:
            SetInLimbo(!p_active);
            break;
    }
    // Comes after the switch, so listeners find the object already in its new condition. It is
    // raised for `DoNothing` as well.
    InvokeVisibilityChange(p_active);
}

void AbstractView::SetInLimbo(bool p_inLimbo) {
    engine::Vec3 position = GetObject().LocalPosition();
    // Taken only once, so that hiding a view before it has started does not lose its depth.
    m_savedZ = m_savedZ.value_or(position.z);
    // Depth alone changes. A view at z 5 is hidden at 5 - 9999999 = -9999994 and comes back to 5.
    // Both ways are computed from the saved depth, so repeated calls don't add up, but a z set
    // elsewhere after the first call is overwritten.
    position.z = p_inLimbo ? *m_savedZ - kLimboDistance : *m_savedZ;
    GetObject().SetLocalPosition(position);
}

}  // namespace Fenwold::UI::Base
