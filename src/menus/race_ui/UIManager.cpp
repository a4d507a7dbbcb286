/*
 * Brings up the panel controllers of a race on the manager's own object and passes placed cars on
 * to the minimap. Creation publishes the instance, looks up the canvas and then fetches the
 * controllers, after which other code reaches them through the getters.
 */
#include "menus/race_ui/UIManager.h"

#include "core/roots/ComponentFactory.h"
#include "menus/race_ui/hud/ControlsController.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/race_ui/hud/MinimapController.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "menus/race_ui/pause/ConfirmationModalController.h"
#include "menus/race_ui/pause/PauseController.h"
#include "menus/race_ui/results/ResultsRewardsController.h"
#include "road/curve/CurvePosition.h"

namespace velmora {

engine::Handle<engine::Object> UIManager::Canvas() {
    return s_current ? s_current->m_ingameUI : nullptr;
}

void UIManager::OnCreate() {
    // This and the canvas lookup come before the factory calls, so Canvas() can already answer
    // while the controllers are being set up.
    s_current = this;
    // The canvas may come later in the scene's file, and not be awake yet.
    m_ingameUI = engine::FindObject("InGameUI", engine::Search::IncludeInactive);
    // A missing canvas is logged but does not stop the setup. Canvas() then returns an empty
    // handle.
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
    CurvePosition::onPlaced.Add(this,
                                [this](CurvePosition& p_car, engine::Handle<engine::Object> p_marker, bool p_isPlayer) {
                                    // A car placed while there is no minimap is skipped, not kept
                                    // for later.
                                    if (m_minimap) {
                                        m_minimap->RegisterEvaluator(&p_car, p_marker, p_isPlayer);
                                    }
                                });
}

}  // namespace velmora
