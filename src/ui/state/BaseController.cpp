/*
 * Connects a set of views to the state machine's two change events. The event before a change asks
 * the views to hide, the one after it asks them to show, and what a view then reports comes back
 * through its own events to OnShow, OnHide and OnTransition. Views are held by handle and may
 * vanish, so entries are tested or pruned before they are used.
 */
#include "ui/state/BaseController.h"

#include "framework/collections/Pools.h"
#include "ui/state/AbstractView.h"

namespace Fenwold::UI::Base {

using DataStructures::PooledList;

void BaseController::AddListeners() {
    UIManager& manager = *UIManager::Instance();
    manager.OnBeforeViewStateChange.Add(this, &BaseController::BeforeViewStateChange, "BeforeViewStateChange");
    manager.OnAfterViewStateChange.Add(this, &BaseController::AfterViewStateChange, "AfterViewStateChange");
    // ListenTo takes a dereferenced handle, so the empty ones have to go before the loop.
    std::erase(m_views, engine::Handle<AbstractView>());
    for (const engine::Handle<AbstractView>& view : m_views) {
        ListenTo(*view);
    }
}

void BaseController::RemoveListeners() {
    UIManager& manager = *UIManager::Instance();
    manager.OnBeforeViewStateChange.RemoveAll(*this, "BeforeViewStateChange");
    manager.OnAfterViewStateChange.RemoveAll(*this, "AfterViewStateChange");
    RemoveMissingViews();
    for (const engine::Handle<AbstractView>& view : m_views) {
        StopListeningTo(*view);
    }
}

void BaseController::ListenTo(AbstractView& p_view) {
    p_view.VisibilityChange.Add(this, &BaseController::OnVisibilityChanged);
    p_view.TransitionStarting.Add(this, &BaseController::OnTransition);
}

void BaseController::StopListeningTo(AbstractView& p_view) {
    p_view.VisibilityChange.RemoveAll(*this);
    p_view.TransitionStarting.RemoveAll(*this);
}

void BaseController::RegisterView(AbstractView& p_view) {
    if (std::ranges::count(m_views, engine::Handle<AbstractView>(p_view)) > 0) {
        return;
    }
    m_views.emplace_back(p_view);
    // Listening starts before the state is applied, so a visibility change raised by
    // ApplyViewState already reaches OnShow or OnHide.
    ListenTo(p_view);
    p_view.ApplyViewState(UIManager::Instance()->OrderedStates());
}

void BaseController::UnregisterView(AbstractView& p_view) {
    const auto found = std::ranges::find(m_views, engine::Handle<AbstractView>(p_view));
    // For a view that is not listed the index equals the size, say 2 in a list of 2, and
    // UnregisterViewAt ignores it.
    UnregisterViewAt(static_cast<int>(found - m_views.begin()));
}

void BaseController::UnregisterViewAt(int p_viewIndex) {
    if (p_viewIndex < 0 || p_viewIndex >= std::ssize(m_views)) {
        return;
    }
    const auto view = m_views.begin() + p_viewIndex;
    if (*view) {
        StopListeningTo(**view);
    }
    m_views.erase(view);
}

void BaseController::RemoveMissingViews() {
    // Runs from the back because an erase moves the later entries down: going forwards, the second
    // of two missing neighbours would be skipped.
    for (int index = static_cast<int>(m_views.size()) - 1; index >= 0; --index) {
        if (!m_views[index]) {
            UnregisterViewAt(index);
        }
    }
}

bool BaseController::IsViewVisible() const {
    return std::ranges::any_of(m_views, [](const auto& p_view) { return p_view && p_view->IsVisible(); });
}

bool BaseController::IsViewHiding() const {
    return std::ranges::any_of(m_views, [](const auto& p_view) { return p_view && p_view->IsPlayingHideAnimation(); });
}

// Both walks go over a copy: a view that appears may change the state again, which prunes the list.
void BaseController::BeforeViewStateChange(const StateChange& p_change) {
    auto remainingStates = PooledList<std::string>::Get();
    UIManager::Instance()->GetCurrentStatesNonAlloc(remainingStates);
    // The manager raises this event before it stores the new state, so Previous is still in the
    // list. With Home and Popup current, a change from Popup to Shop leaves Home.
    std::erase(remainingStates, p_change.Previous);
    for (const engine::Handle<AbstractView>& view : PooledList<engine::Handle<AbstractView>>::Get(m_views)) {
        if (view) {
            view->TryToHide(remainingStates, p_change);
        }
    }
}

void BaseController::AfterViewStateChange(const StateChange& p_change) {
    for (const engine::Handle<AbstractView>& view : PooledList<engine::Handle<AbstractView>>::Get(m_views)) {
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
