#include "menus/race_ui/UIManager.h"

#include "core/roots/ComponentFactory.h"
#include "menus/race_ui/hud/ControlsController.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/race_ui/hud/MinimapController.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "menus/race_ui/pause/ConfirmationModalController.h"
#include "menus/race_ui/pause/PauseController.h"
#include "menus/race_ui/results/ResultsRewardsController.h"

namespace velmora {

engine::Handle<engine::Object> UIManager::Canvas() {
    return s_current ? s_current->m_ingameUI : nullptr;
}

void UIManager::OnCreate() {
    s_current = this;
    // The canvas may come later in the scene's file, and not be awake yet.
    m_ingameUI = engine::FindObject("InGameUI", engine::Search::IncludeInactive);
    if (!m_ingameUI) {
        engine::LogError("Couldn't find IngameUI at scene. This might lead to erratic behaviour.");
    }
    m_hud = ComponentFactory<HudController>::Get(GetObject());
    m_pause = ComponentFactory<PauseController>::Get(GetObject());
    m_controls = ComponentFactory<ControlsController>::Get(GetObject());
    m_confirmation = ComponentFactory<ConfirmationModalController>::Get(GetObject());
    m_minimap = ComponentFactory<MinimapController>::Get(GetObject());
    m_resultsRewards = ComponentFactory<ResultsRewardsController>::Get(GetObject());
    m_speech = ComponentFactory<SpeechController>::Get(GetObject());
}

}  // namespace velmora
