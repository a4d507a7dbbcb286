/*
 * Records the newest scene root and gives its object a UI context manager.
 */
#include "core/roots/GxScene.h"

#include "core/roots/ComponentFactory.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {

void GxScene::OnCreate() {
    s_instance = this;
    FindOrCreate(m_uiContextManager, GetObject());
}

}  // namespace velmora
