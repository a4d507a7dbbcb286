#pragma once

#include "core/flow/EProjectScene.h"
#include "ui/navigation/UINavContextId.h"
#include "ui/navigation/UINavControl.h"

// The navigation actions that move the focus, or the player to another scene.

namespace velmora {

/// Hands the focus to another screen.
class UINavChangeContextAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavChangeContextAction>& p_schema);

    UINavContextId TargetContext() const { return m_targetContext; }

private:
    bool DoExecute(UINavContext& p_context) override;

    UINavContextId m_targetContext = UINavContextId::None;
};

/// Hands the focus back to the screen that had it before.
class UINavRevertContextAction : public UINavAction {
private:
    bool DoExecute(UINavContext& p_context) override;
};

/// Focuses a control.
class UINavSetActiveControlAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavSetActiveControlAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    engine::Handle<UINavControl> m_targetControl;
};

/// Focuses the first of some controls that is showing.
class UINavListSetActiveControlAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavListSetActiveControlAction>& p_schema);

private:
    bool DoExecute(UINavContext& p_context) override;

    std::vector<engine::Handle<UINavControl>> m_targetControlList;
};

/// Loads a scene.
class UINavChangeSceneAction : public UINavAction {
public:
    static void Describe(engine::Schema<UINavChangeSceneAction>& p_schema);

    EProjectScene Scene() const { return m_scene; }

private:
    bool DoExecute(UINavContext& p_context) override;

    bool m_suppressSceneChange = false;
    EProjectScene m_scene = EProjectScene::InvalidScene;
};

/// Ends the game.
class UINavQuitApplicationAction : public UINavAction {
private:
    bool DoExecute(UINavContext& p_context) override;
};

}  // namespace velmora
