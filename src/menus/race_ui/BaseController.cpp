/*
 * Binds a panel's controller to its view, which is looked up by path and kept. Once bound, the
 * view reports each time it is enabled or disabled, and showing or hiding goes through the same
 * lookup.
 */
#include "menus/race_ui/BaseController.h"

#include "menus/race_ui/UIManager.h"

namespace velmora {

void BaseView::SetController(BaseController& p_controller) {
    // The exchange returns the previous controller, so a replacement is not told about a view
    // already showing.
    const bool isFirst = !std::exchange(m_controller, p_controller);
    if (isFirst && m_visible) {
        p_controller.OnViewEnabled();
    }
}

void BaseView::OnEnable() {
    m_visible = true;
    if (m_controller) {
        m_controller->OnViewEnabled();
    }
}

void BaseView::OnDisable() {
    m_visible = false;
    if (m_controller) {
        m_controller->OnViewDisabled();
    }
}

engine::Handle<BaseView> BaseController::GetView(std::string_view p_path, engine::Handle<engine::Object> p_parent) {
    const engine::Handle<engine::Object> object = p_parent ? p_parent->Find(p_path) : nullptr;
    if (!object) {
        engine::LogError("Couldn't find view at path={}", p_path);
        return {};
    }
    return object->Get<BaseView>();
}

engine::Handle<BaseView> BaseController::FindView() {
    // A failed lookup is not remembered; the next call searches and logs again.
    if (!m_view) {
        m_view = GetView(Path(), UIManager::Canvas());
        if (m_view) {
            m_view->SetController(*this);
        }
    }
    return m_view;
}

bool BaseController::IsVisible() {
    return FindView() && m_view->IsVisible();
}

void BaseController::Show() {
    // IsVisible comes first because it also fills m_view.
    if (!IsVisible() && m_view) {
        m_view->Show();
    }
}

void BaseController::Hide() {
    if (IsVisible()) {
        m_view->Hide();
    }
}

}  // namespace velmora
