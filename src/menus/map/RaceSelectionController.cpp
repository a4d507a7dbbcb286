/*
 * Links view and controller in both directions on creation, searching the object and its children
 * when content names no view.
 */
#include "menus/map/RaceSelectionController.h"

#include "engine/scene/Schema.h"

namespace velmora {

void RaceSelectionController::Describe(engine::Schema<RaceSelectionController>& p_schema) {
    p_schema.Field("view", &RaceSelectionController::m_view);
}

void RaceSelectionController::OnCreate() {
    if (!m_view) {
        m_view = GetObject().GetInChildren<RaceSelectionView>();
    }
    m_view->Controller = this;
}

}  // namespace velmora
