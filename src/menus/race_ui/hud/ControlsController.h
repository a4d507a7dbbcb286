/*
 * Ties the view of the touch buttons to its path below the canvas, leaving the rest to
 * PanelController.
 */
#pragma once

#include "menus/race_ui/BaseController.h"
#include "menus/race_ui/UIManager.h"

namespace velmora {

/// Holds the touch buttons.
class ControlsView : public BaseView {};

class ControlsController : public PanelController<ControlsView> {
private:
    std::string_view Path() const override { return UIManager::ViewPath::ControlsView; }
};

}  // namespace velmora
