#pragma once

#include <vector>

#include "ui/state/UIManager.h"

namespace Fenwold::UI::Base {

/// Shows and hides its views as the UI states change. The state machine keeps it for as long as it has a view.
class BaseController : public engine::Tracked {
public:
    BaseController() { AddListeners(); }

    void AddListeners();
    void RemoveListeners();
    /// The state machine calls it before it drops the controller.
    virtual void DisableController() { RemoveListeners(); }

    /// Shows or hides the view at once, by the states that are current.
    virtual void RegisterView(AbstractView& p_view);
    virtual void UnregisterView(AbstractView& p_view);
    /// An index outside the list does nothing.
    virtual void UnregisterViewAt(int p_viewIndex);
    void RemoveMissingViews();

    bool HasRegisteredView() const { return !m_views.empty(); }
    bool IsViewVisible() const;
    bool IsViewHiding() const;

    template <class View>
    engine::Handle<View> GetView() const {
        for (const engine::Handle<AbstractView>& view : m_views) {
            if (const engine::Handle<View> match = view.template As<View>()) {
                return match;
            }
        }
        return {};
    }

protected:
    virtual void OnShow(AbstractView& /*p_view*/) {}
    virtual void OnHide(AbstractView& /*p_view*/) {}
    virtual void OnTransition(AbstractView& /*p_view*/) {}

private:
    void ListenTo(AbstractView& p_view);
    void StopListeningTo(AbstractView& p_view);
    void BeforeViewStateChange(const StateChange& p_change);
    void AfterViewStateChange(const StateChange& p_change);
    void OnVisibilityChanged(AbstractView& p_view, bool p_isVisible);

    std::vector<engine::Handle<AbstractView>> m_views;
};

}  // namespace Fenwold::UI::Base
