#pragma once

#include <memory>
#include <vector>

#include "ui/navigation/UINavContextId.h"
#include "ui/navigation/UINavControlGrid.h"

namespace engine {
class ScrollView;
}

namespace velmora {

class UINavContextManager;

/// The focus of one screen: its controls in rows, and what each button does when the focused control lets it through.
/// Only the manager deactivates a context; hiding its screen does not.
class UINavContext : public engine::Component, public INavListener {
public:
    static void Describe(engine::Schema<UINavContext>& p_schema);

    UINavContextId Id() const { return m_id; }
    bool IsActive() const { return m_isActive; }
    /// Ignores every button until the flag is cleared or the context is activated again.
    bool SuspendInputs() const { return m_suspendInputs; }
    void SetSuspendInputs(bool p_suspend) { m_suspendInputs = p_suspend; }
    bool ActivateOnEnable() const { return m_activateOnEnable; }
    void SetActivateOnEnable(bool p_activate) { m_activateOnEnable = p_activate; }
    /// Takes the focus on every activation. Without one the focus stays where it was.
    engine::Handle<UINavControl> InitialControl() const { return m_initialControl; }
    void SetInitialControl(engine::Handle<UINavControl> p_control) { m_initialControl = p_control; }
    UINavActionGroup& DefaultActions() { return m_defaultNavActions; }

    UINavControlGrid& ControlGrid();
    void SetControls(const std::vector<NavControls>& p_rows);
    /// The rows that the content gave.
    const std::vector<NavControls>& AuthoredRows() const { return m_rows; }
    /// The arrows move between these controls by where they stand, to the nearest that lies the way pressed. When none
    /// does, the fall-back's action for that arrow runs. Without one, left and right keep the focus, and up and down go
    /// to the nearest of the other controls that way, or else follow the rows.
    void SetSpatialControls(NavControls p_controls, UINavActionGroup p_fallBack = {});
    /// Whether code lays the rows, so that the content's rows say nothing about what can be reached.
    bool IsFilledByCode() const { return m_filledByCode; }
    engine::Handle<UINavControl> ActiveControl() { return ControlGrid().ActiveControl(); }
    void SetActiveControl(engine::Handle<UINavControl> p_control) { ControlGrid().SetActiveControl(p_control); }

    void SetManager(engine::Handle<UINavContextManager> p_manager) { m_manager = p_manager; }
    /// Asks for the focus for this context.
    void Activate() { RequestContextChange(m_id); }
    void RequestContextChange(UINavContextId p_id);
    void RequestRevertContext();
    /// Gives the focus up, if this context has it.
    void Deactivate();

    /// For the manager.
    virtual void OnActivation(bool p_activateHighlighting);
    virtual void OnDeactivation();
    void ActivateControlHighlights();
    void DeactivateControlHighlights();
    void OnNavButton(NavButton p_button) override;

protected:
    void OnEnable() override;
    virtual std::unique_ptr<UINavControlGrid> MakeGrid() const;
    virtual void OnControlActivation(UINavControl& p_control);
    virtual void OnControlDeactivation(UINavControl& p_control);

private:
    void MoveFocus(NavButton p_direction);
    /// Answers whether the button was used up.
    bool MoveAmongSpatialControls(UINavControl& p_focused, NavButton p_direction);

    UINavContextId m_id = UINavContextId::None;
    bool m_activateOnEnable = true;
    bool m_invertWrapAroundOrder = false;
    bool m_restoreControls = false;  // looks afresh on each activation for the controls that are showing
    bool m_filledByCode = false;
    engine::Handle<UINavControl> m_initialControl;
    UINavActionGroup m_defaultNavActions;
    std::vector<NavControls> m_rows;
    NavControls m_spatialControls;
    UINavActionGroup m_spatialFallBack;

    engine::Handle<UINavContextManager> m_manager;
    std::unique_ptr<UINavControlGrid> m_controlGrid;
    bool m_highlightsActive = false;
    bool m_isActive = false;
    bool m_suspendInputs = false;
};

/// A context whose controls are the children of a sideways scroll view, which follows the focus.
class UINavScrollContext : public UINavContext {
public:
    static void Describe(engine::Schema<UINavScrollContext>& p_schema);

private:
    void OnControlActivation(UINavControl& p_control) override;
    engine::Routine ScrollTo(float p_position);

    engine::Handle<engine::ScrollView> m_scroll;
    float m_scrollSpeed = 4.5f;  // of the remaining way, a second
    engine::Operation m_scrolling;
};

/// A context whose grid is a `UINavControlTable`.
class UINavContextTable : public UINavContext {
public:
    static void Describe(engine::Schema<UINavContextTable>& p_schema);

private:
    std::unique_ptr<UINavControlGrid> MakeGrid() const override;

    bool m_wrapControls = false;
    bool m_wrapRows = false;
};

}  // namespace velmora
