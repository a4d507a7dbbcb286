/*
 * Moves the focus between the contexts of a scene and feeds the active one with button presses. A
 * change deactivates the present context at once, lets a routine wait out the delay, and then
 * makes the new context active and a listener of the polled buttons. Until then the new context is
 * pending and no context is active. The previous context is kept for going back, and popups are
 * left out of it. Requests by id are dropped until `ActivateManager` has run.
 */
#include "ui/navigation/UINavContextManager.h"

#include "core/roots/GxApplication.h"
#include "core/roots/GxMap.h"
#include "core/roots/GxScene.h"
#include "core/roots/UIInitializer.h"
#include "core/util/PlatformUtils.h"
#include "engine/scene/Schema.h"
#include "race/input/GamepadListener.h"
#include "ui/navigation/UINavContext.h"

namespace velmora {

namespace {

UINavContextId IdOf(const engine::Handle<UINavContext>& p_context) {
    return p_context ? p_context->Id() : UINavContextId::None;
}

// These are never remembered as the previous context, so that going back after one closes leads to
// the screen beneath it.
bool IsPopup(const UINavContext& p_context) {
    return p_context.Id() == UINavContextId::PopupGeneric || p_context.Id() == UINavContextId::CallToActionPopUp ||
           p_context.Id() == UINavContextId::PromotionBanner;
}

}  // namespace

void UINavContextManager::Describe(engine::Schema<UINavContextManager>& p_schema) {
    p_schema.Field("contexts", &UINavContextManager::m_contexts);
    p_schema.Field("initial_context", &UINavContextManager::m_initialContext);
    p_schema.Field("context_change_delay", &UINavContextManager::m_contextChangeDelay);
    p_schema.Field("force_highlighting", &UINavContextManager::m_forceHighlighting);
    p_schema.Method("ChangeContext", &UINavContextManager::ChangeContextAfterDefaultDelay);
    p_schema.Method("RevertContext", &UINavContextManager::RevertContext);
    p_schema.Method("DeactivateCurrentContext", &UINavContextManager::DeactivateCurrentContext);
}

void UINavContextManager::OnCreate() {
    // A second manager removes itself before it binds any event or claims any context, so the
    // first stays in charge.
    if (s_instance) {
        engine::Destroy(*this);
        SetEnabled(false);
        return;
    }
    s_instance = this;
    GamepadListener::onGamepadControlChanged.Add(this, &UINavContextManager::OnGamepadControlChanged);
    // Contexts found in the scene, inactive ones included, join those listed in content without
    // being entered twice. Empty entries must go before the loop below, which uses each handle
    // unchecked.
    for (const auto& context : GetObject().Root().GetAllInChildren<UINavContext>(engine::Search::IncludeInactive)) {
        if (std::ranges::count(m_contexts, context) == 0) {
            m_contexts.push_back(context);
        }
    }
    std::erase(m_contexts, engine::Handle<UINavContext>());
    for (const engine::Handle<UINavContext>& context : m_contexts) {
        context->SetManager(this);
    }
}

bool UINavContextManager::Manages(const UINavContext& p_context) const {
    return p_context.GetObject().IsInside(GetObject().Root()) ||
           std::ranges::count(m_contexts, &p_context, &engine::Handle<UINavContext>::Get) > 0;
}

void UINavContextManager::OnStart() {
    m_forceHighlighting = m_forceHighlighting || PlatformUtils::IsAndroidPC() || PlatformUtils::IsAndroidTV();
    if (const engine::Handle<GxMap> map = GxMap::Instance()) {
        map->UIInitHelper()->OnActivationComplete.Add(this, &UINavContextManager::ActivateManager);
    }
    if (const engine::Handle<GxApplication> race = GxApplication::Instance()) {
        race->UIInitHelper()->OnActivationComplete.Add(this, &UINavContextManager::ActivateManager);
    }
    if (GxScene::Instance()) {
        // With this kind of scene there is no event to wait for, so the manager wakes at once.
        ActivateManager();
    }
}

void UINavContextManager::Update() {
    if (m_active) {
        m_navActions.CheckActions();
    }
}

void UINavContextManager::ActivateManager() {
    m_active = true;
    // This goes past the search by id, so an initial context that is not set simply leaves no
    // context active.
    BeginActivation(m_initialContext, 0.0f);
}

void UINavContextManager::ChangeContext(UINavContextId p_id, float p_delayOverride) {
    if (!m_active) {
        return;
    }
    Log(fmt::format("Change to Context {}", engine::EnumName(p_id)));
    const auto found = std::ranges::find_if(
        m_contexts, [p_id](const auto& p_context) { return p_context && p_context->Id() == p_id; });
    // An unknown id leaves the present context active, since nothing has been deactivated yet.
    if (found != m_contexts.end()) {
        // Any negative delay stands for the default, while 0 is a real delay of no seconds.
        BeginActivation(*found, p_delayOverride >= 0.0f ? p_delayOverride : m_contextChangeDelay);
    }
}

// Say screen A is active and B is requested: A becomes the previous context and B the pending one.
// If a popup then cuts in before the delay has passed, B becomes the previous context, and
// `RevertContext` leads to B. If a plain screen C cuts in instead, A stays the previous one.
void UINavContextManager::BeginActivation(engine::Handle<UINavContext> p_context, float p_delay) {
    DeactivateCurrentContext();
    // A dialog that cuts in while a screen waits for the focus must hand it back to that screen, not the one before.
    if (const auto waiting = std::exchange(m_pendingContext, p_context); waiting && !IsPopup(*waiting)) {
        m_previousContext = p_context && IsPopup(*p_context) ? waiting : m_previousContext;
    }
    // Stopping the routines drops an earlier wait, and it must come before `Start`, or it would
    // stop the new one as well.
    StopAllRoutines();
    Start(ActivateAfter(p_context, p_delay));
}

engine::Routine UINavContextManager::ActivateAfter(engine::Handle<UINavContext> p_context, float p_delay) {
    co_await engine::Seconds(p_delay);
    m_pendingContext.Reset();
    m_activeContext = p_context;
    if (!p_context) {
        Log("m_activeContext to Start is NULL");
        co_return;
    }
    Log(fmt::format("Start Context {} ({})", p_context->Name(), p_context->TypeName()));
    // Listening first lets an activation that hands the focus straight on take the listener away again.
    m_navActions.AddListener(*p_context);
    p_context->OnActivation(ActivateControlHighlighting());
}

void UINavContextManager::RevertContext() {
    if (m_previousContext && m_previousContext != m_activeContext) {
        // The way back is an ordinary change by id, with the default delay.
        ChangeContext(m_previousContext->Id());
    }
}

void UINavContextManager::DeactivateCurrentContext() {
    // The active context is cleared before `OnDeactivation` runs, so a call that comes back here
    // from within it finds nothing to do.
    const engine::Handle<UINavContext> context = std::exchange(m_activeContext, nullptr);
    if (!context) {
        return;
    }
    m_navActions.RemoveListener(*context);
    if (!IsPopup(*context)) {
        m_previousContext = context;
    }
    context->OnDeactivation();
}

UINavContextId UINavContextManager::ActiveContextId() const {
    return IdOf(m_activeContext);
}

UINavContextId UINavContextManager::PreviousContextId() const {
    return IdOf(m_previousContext);
}

void UINavContextManager::OnGamepadControlChanged(bool p_connected) {
    if (p_connected) {
        OnGamepadConnected();
    } else {
        OnGamepadDisconnected();
    }
}

void UINavContextManager::OnGamepadConnected() {
    // The flag is shared by all managers, so one created later for another scene already knows
    // about the gamepad.
    s_gamepadConnected = true;
    if (m_activeContext) {
        m_activeContext->ActivateControlHighlights();
    }
}

void UINavContextManager::OnGamepadDisconnected() {
    s_gamepadConnected = false;
    // Forced highlights outlast the gamepad, so the focus stays visible.
    if (m_activeContext && !m_forceHighlighting) {
        m_activeContext->DeactivateControlHighlights();
    }
}

}  // namespace velmora
