#pragma once

#include <vector>

#include "core/util/Logging.h"
#include "ui/navigation/NavActionSet.h"
#include "ui/navigation/UINavContextId.h"

namespace velmora {

class UINavContext;

/// Sends the navigation buttons to the one active context of its scene. It sleeps until the scene's UI is ready.
class UINavContextManager : public ComponentWithLog {
public:
    static constexpr float kDefaultDelay = -1.0f;

    static void Describe(engine::Schema<UINavContextManager>& p_schema);
    static engine::Handle<UINavContextManager> Instance() { return s_instance; }

    /// Whether the context is under the same top object, or listed.
    bool Manages(const UINavContext& p_context) const;
    bool IsActive() const { return m_active; }
    /// Wakes the manager and activates the initial context.
    void ActivateManager();

    /// Deactivates the present context at once and activates the new one after the delay. A later change cancels it.
    void ChangeContext(UINavContextId p_id, float p_delayOverride = kDefaultDelay);
    void RevertContext();
    void DeactivateCurrentContext();

    engine::Handle<UINavContext> ActiveContext() const { return m_activeContext; }
    UINavContextId ActiveContextId() const;
    /// The last one that was deactivated, popups aside.
    engine::Handle<UINavContext> PreviousContext() const { return m_previousContext; }
    UINavContextId PreviousContextId() const;

    /// Whether the focus is shown.
    bool ActivateControlHighlighting() const { return m_forceHighlighting || s_gamepadConnected; }
    void OnGamepadConnected();
    void OnGamepadDisconnected();

private:
    /// The gamepad watcher's report.
    void OnGamepadControlChanged(bool p_connected);
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ChangeContextAfterDefaultDelay(UINavContextId p_id) { ChangeContext(p_id); }
    void BeginActivation(engine::Handle<UINavContext> p_context, float p_delay);
    engine::Routine ActivateAfter(engine::Handle<UINavContext> p_context, float p_delay);

    static inline engine::Handle<UINavContextManager> s_instance;
    static inline bool s_gamepadConnected = false;

    std::vector<engine::Handle<UINavContext>> m_contexts;
    engine::Handle<UINavContext> m_initialContext;
    float m_contextChangeDelay = 0.4f;  // seconds
    bool m_forceHighlighting = false;

    engine::Handle<UINavContext> m_activeContext;
    engine::Handle<UINavContext> m_previousContext;
    engine::Handle<UINavContext> m_pendingContext;  // waits for its delay to pass
    NavActionSet m_navActions;
    bool m_active = false;
};

}  // namespace velmora
