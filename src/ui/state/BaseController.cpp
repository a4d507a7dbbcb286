#include "ui/state/BaseController.h"

#include "ui/state/AbstractView.h"

namespace Fenwold::UI::Base {

BaseController::BaseController() {
    UIManager::Instance()->OnBeforeViewStateChange.Add(this, &BaseController::BeforeViewStateChange);
    UIManager::Instance()->OnAfterViewStateChange.Add(this, &BaseController::AfterViewStateChange);
}

void BaseController::RegisterView(AbstractView& p_view) {
    if (std::ranges::count(m_views, engine::Handle<AbstractView>(p_view)) > 0) {
        return;
    }
    m_views.emplace_back(p_view);
    p_view.VisibilityChange.Add(this, &BaseController::OnVisibilityChanged);
    p_view.TransitionStarting.Add(this, &BaseController::OnTransition);
    p_view.ApplyViewState(UIManager::Instance()->OrderedStates());
}

void BaseController::UnregisterView(AbstractView& p_view) {
    std::erase(m_views, engine::Handle<AbstractView>(p_view));
    p_view.VisibilityChange.RemoveAll(*this);
    p_view.TransitionStarting.RemoveAll(*this);
}

void BaseController::RemoveMissingViews() {
    std::erase(m_views, engine::Handle<AbstractView>());
}

bool BaseController::IsViewVisible() const {
    return std::ranges::any_of(m_views, [](const auto& p_view) { return p_view && p_view->IsVisible(); });
}

bool BaseController::IsViewHiding() const {
    return std::ranges::any_of(m_views, [](const auto& p_view) { return p_view && p_view->IsPlayingHideAnimation(); });
}

// Both walks go over a copy: a view that appears may change the state again, which prunes the list.
void BaseController::BeforeViewStateChange(const StateChange& p_change) {
    std::vector<std::string> remainingStates = UIManager::Instance()->CurrentStates();
    std::erase(remainingStates, p_change.Previous);
    for (const engine::Handle<AbstractView>& view : std::vector(m_views)) {
        if (view) {
            view->TryToHide(remainingStates, p_change);
        }
    }
}

void BaseController::AfterViewStateChange(const StateChange& p_change) {
    for (const engine::Handle<AbstractView>& view : std::vector(m_views)) {
        if (view) {
            view->TryToShow(p_change);
        }
    }
}

void BaseController::OnVisibilityChanged(AbstractView& p_view, bool p_isVisible) {
    if (p_isVisible) {
        OnShow(p_view);
    } else {
        OnHide(p_view);
    }
}

}  // namespace Fenwold::UI::Base
