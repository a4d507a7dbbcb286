#pragma once

#include <functional>

#include "menus/race_ui/BaseController.h"

namespace velmora {

/// The pause panel. The pause itself is the HUD's, and the canvas moves between the panels.
class PauseView : public BaseView {
public:
    static void Describe(engine::Schema<PauseView>& p_schema);

    void OnRetryClick();
    void OnQuitClick();
};

class PauseController : public PanelController<PauseView> {
public:
    /// Called each time the panel opens, for what a campaign shows on it.
    static inline std::function<void()> OnShown;

    void OnRetryClick();
    void OnQuitClick();

    void OnViewEnabled() override;

private:
    std::string_view Path() const override;
};

}  // namespace velmora
