#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Action.h"
#include "ui/state/AbstractView.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// A tester's panel, opened with "[" or "]", that shows the state of each layer and sets it with one press.

namespace Fenwold::UI::Debugger {

/// Calls that are given a text.
using StringEvent = engine::ActionWith<std::string>;

/// Base of the panel's toggles.
class StateDebugComponent : public engine::Component {
public:
    static void Describe(engine::Schema<StateDebugComponent>& p_schema);

    /// Changes no UI state.
    void Config(int p_layer, const std::string& p_text, bool p_isCurrent);
    void Check(engine::CheckReport& p_report) const override;

protected:
    virtual void OnPressed(int p_layer, const std::string& p_text) = 0;

private:
    engine::Handle<engine::Toggle> m_stateToggle;
    engine::Handle<engine::Text> m_buttonText;
    StringEvent m_onButtonTextChange;
};

/// Enters the state that it is labelled with.
class ChangeStateDebugComponent : public StateDebugComponent {
private:
    void OnPressed(int p_layer, const std::string& p_text) override;
};

/// Clears its layer.
class DisableLayerDebugComponent : public StateDebugComponent {
private:
    void OnPressed(int p_layer, const std::string& p_text) override;
};

/// The row of one layer.
class LayerDebugComponent : public engine::Component {
public:
    static void Describe(engine::Schema<LayerDebugComponent>& p_schema);

    void Config(int p_layer, const std::vector<std::string>& p_states, std::string_view p_current);
    /// Hides every state's toggle.
    void ClearStates();
    void Check(engine::CheckReport& p_report) const override;

private:
    engine::Handle<engine::Text> m_titleText;
    StringEvent m_onTitleChange;
    engine::Handle<DisableLayerDebugComponent> m_disableLayerToggle;
    engine::Handle<ChangeStateDebugComponent> m_stateTemplate;  // switched off
    std::map<std::string, engine::Handle<ChangeStateDebugComponent>> m_stateToggles;
};

/// Fills the panel after every state change while it shows.
class StateDebuggerController : public Base::BaseController {
public:
    StateDebuggerController();

    static void ShowMe();
    static void HideMe();
    void DisableController() override;
    void RegisterView(Base::AbstractView& p_view) override;

private:
    void OnHide(Base::AbstractView& p_view) override;
    void PopulateView() const;
};

/// The panel. Its rows are made as they are needed, and kept.
class StateDebuggerView : public Base::BaseView<StateDebuggerController> {
public:
    static void Describe(engine::Schema<StateDebuggerView>& p_schema);

    void CreateLayer(int p_layer, const std::vector<std::string>& p_states, std::string_view p_current);
    void ClearLayers();

private:
    engine::Handle<LayerDebugComponent> m_layerTemplate;  // switched off
    std::map<int, engine::Handle<LayerDebugComponent>> m_rows;
};

}  // namespace Fenwold::UI::Debugger
