#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace velmora {

class BaseController;

/// The canvas half of one of the race's panels. Panels are shown and hidden by switching their objects.
class BaseView : public engine::Component {
public:
    bool IsVisible() const { return m_visible; }
    /// A first controller is told at once if the view is already showing.
    virtual void SetController(BaseController& p_controller);
    virtual void Show() {}
    virtual void Hide() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Empty unless the controller is of that class.
    template <class T>
    engine::Handle<T> ControllerAs() const {
        return m_controller.As<T>();
    }

private:
    engine::Handle<BaseController> m_controller;
    bool m_visible = false;
};

/// The logic half of one of the race's panels. It finds its view by path below the canvas "InGameUI".
class BaseController : public engine::Component {
public:
    /// Logs an error when nothing is at the path.
    static engine::Handle<BaseView> GetView(std::string_view p_path, engine::Handle<engine::Object> p_parent);

    virtual bool IsVisible();
    virtual void OnViewEnabled() {}
    virtual void OnViewDisabled() {}
    virtual void Show();
    virtual void Hide();

protected:
    void OnStart() override { FindView(); }
    virtual std::string_view Path() const = 0;

    /// Finds and binds the view on first need.
    engine::Handle<BaseView> FindView();

private:
    engine::Handle<BaseView> m_view;
};

/// A controller whose view is of a known class.
template <class ViewType>
class PanelController : public BaseController {
public:
    /// Empty when the canvas lacks the view, and the panel then does nothing.
    engine::Handle<ViewType> View() {
        if (!m_typedView) {
            m_typedView = FindView().template As<ViewType>();
        }
        return m_typedView;
    }

private:
    engine::Handle<ViewType> m_typedView;
};

}  // namespace velmora
