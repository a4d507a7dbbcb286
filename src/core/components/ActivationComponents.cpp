/*
 * Components that switch objects or renderers on and off by platform, delay, list, index or
 * message channel. A dispatcher publishes its enabled state to MessageChannelManager, which stores
 * it and passes it to the channel's observers, so one that subscribes later still starts with the
 * current state. MeshRendererEnabler keeps no such list and searches the scenes on each call.
 */
#include "core/components/ActivationComponents.h"

#include "core/time/TimeManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/render/Renderable.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace velmora {

void ExpandedPlatformDependentComponent::Describe(engine::Schema<ExpandedPlatformDependentComponent>& p_schema) {
    p_schema.Base<PlatformDependentComponent>();
    p_schema.Field("android_tv", &ExpandedPlatformDependentComponent::m_androidTV);
    p_schema.Field("android_pc", &ExpandedPlatformDependentComponent::m_androidPC);
}

// The TV test comes first, so a device that reports itself as both TV and PC follows m_androidTV.
// The base class decides for a device that is neither.
bool ExpandedPlatformDependentComponent::AvailableForCurrentPlatform() const {
    if (PlatformUtils::IsAndroidTV()) {
        return m_androidTV;
    }
    return PlatformUtils::IsAndroidPC() ? m_androidPC : PlatformDependentComponent::AvailableForCurrentPlatform();
}

void GameObjectDelayedActivation::Describe(engine::Schema<GameObjectDelayedActivation>& p_schema) {
    p_schema.Field("target_object", &GameObjectDelayedActivation::m_targetObject).Required();
    p_schema.Field("activation_delay", &GameObjectDelayedActivation::m_activationDelay);
}

engine::Routine GameObjectDelayedActivation::ActivateWithDelay() {
    co_await engine::Seconds(m_activationDelay);
    m_targetObject->SetActive(true);
}

void GameObjectEnabler::Describe(engine::Schema<GameObjectEnabler>& p_schema) {
    p_schema.Field("enable", &GameObjectEnabler::m_enable);
    p_schema.Field("list", &GameObjectEnabler::m_list);
}

void GameObjectEnabler::Apply(bool p_active) const {
    for (const engine::Handle<engine::Object>& object : m_list) {
        // Empty entries in the list are skipped.
        if (object) {
            object->SetActive(p_active);
        }
    }
}

void AutoReturnToPool::Describe(engine::Schema<AutoReturnToPool>& p_schema) {
    p_schema.Field("return_time", &AutoReturnToPool::m_returnTime);
}

// Acts once the timer is below zero; at exactly zero it waits another frame. With 0.05 left and
// steps of 0.02, that is the third frame. An object the pool does not take back is switched off
// instead.
void AutoReturnToPool::Update() {
    m_timer -= TimeManager::deltaTime();
    if (m_timer < 0.0f && !engine::ObjectPool::Return(GetObject())) {
        GetObject().SetActive(false);
    }
}

void MeshRendererEnablerListener::Describe(engine::Schema<MeshRendererEnablerListener>& p_schema) {
    p_schema.Field("index", &MeshRendererEnablerListener::Index);
}

void MeshRendererEnabler::Describe(engine::Schema<MeshRendererEnabler>& p_schema) {
    p_schema.Field("index", &MeshRendererEnabler::m_index);
}

// Listeners with another index, or without a mesh renderer on their object, are passed over.
void MeshRendererEnabler::Apply(bool p_enabled) const {
    for (const auto& listener : engine::FindAllInScenes<MeshRendererEnablerListener>()) {
        if (const auto renderer = listener->Get<engine::MeshRenderer>(); renderer && listener->Index == m_index) {
            renderer->SetEnabled(p_enabled);
        }
    }
}

void GameObjectStateObserver::Describe(engine::Schema<GameObjectStateObserver>& p_schema) {
    p_schema.Field("channel", &GameObjectStateObserver::m_channel);
}

// With no mesh renderer there is nothing to switch, so the component removes itself and never
// subscribes. Otherwise Subscribe calls UpdateState before it returns.
void GameObjectStateObserver::OnCreate() {
    if (Get<engine::MeshRenderer>()) {
        MessageChannelManager::Instance().Subscribe(m_channel, this);
    } else {
        engine::Destroy(*this);
    }
}

void GameObjectStateObserver::UpdateState(bool p_newState) const {
    if (const auto renderer = Get<engine::MeshRenderer>()) {
        renderer->SetEnabled(p_newState);
    }
}

void GameObjectStateDispatcher::Describe(engine::Schema<GameObjectStateDispatcher>& p_schema) {
    p_schema.Field("channel", &GameObjectStateDispatcher::m_channel);
}

// A channel holds one state, not a count of dispatchers. When two share a channel, the one that
// switched last decides what the observers show.
void GameObjectStateDispatcher::OnEnable() {
    MessageChannelManager::Instance().UpdateChannelState(m_channel, true);
}

void GameObjectStateDispatcher::OnDisable() {
    MessageChannelManager::Instance().UpdateChannelState(m_channel, false);
}

// Made on the first call and kept until the program ends, so channel states outlast the scenes
// that set them.
MessageChannelManager& MessageChannelManager::Instance() {
    static MessageChannelManager manager;
    return manager;
}

void MessageChannelManager::Subscribe(int p_channel, Observer p_target) {
    Channel& channel = m_channels[p_channel];
    channel.Observers.push_back(p_target);
    // Brings the newcomer up to date: if the channel was set to true earlier, its renderer is
    // enabled now, without waiting for the next change.
    p_target->UpdateState(channel.CurrentState);
}

// Removes one entry at most, so an observer that subscribed twice stays on the channel once. An
// observer that is not there changes nothing.
void MessageChannelManager::UnSubscribe(int p_channel, Observer p_target) {
    std::vector<Observer>& observers = m_channels[p_channel].Observers;
    if (const auto found = std::ranges::find(observers, p_target); found != observers.end()) {
        observers.erase(found);
    }
}

void MessageChannelManager::UpdateChannelState(int p_channel, bool p_newState) {
    Channel& channel = m_channels[p_channel];
    // Stored even when nobody is listening, because Subscribe reads it later.
    channel.CurrentState = p_newState;
    // Drops handles equal to an empty one before the loop dereferences each entry. An UpdateState
    // called from that loop must not subscribe to or leave this channel, as that would change the
    // vector being walked.
    std::erase(channel.Observers, Observer());
    for (const Observer& observer : channel.Observers) {
        observer->UpdateState(p_newState);
    }
}

}  // namespace velmora
