#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/components/PlatformDependentComponent.h"

// Small components that switch objects and renderers on and off.
namespace velmora {

/// Tells a TV and a PC apart from a phone, for which the base's `android` flag stands.
class ExpandedPlatformDependentComponent : public Fenwold::BuildSystem::PlatformDependentComponent {
public:
    static void Describe(engine::Schema<ExpandedPlatformDependentComponent>& p_schema);

    bool AvailableForCurrentPlatform() const override;

private:
    bool m_androidTV = false;
    bool m_androidPC = false;
};

/// Switches an object on some time after it starts.
class GameObjectDelayedActivation : public engine::Component {
public:
    static void Describe(engine::Schema<GameObjectDelayedActivation>& p_schema);

private:
    void OnStart() override { Start(ActivateWithDelay()); }

    engine::Routine ActivateWithDelay();

    engine::Handle<engine::Object> m_targetObject;
    float m_activationDelay = 1.0f;  // seconds
};

/// Switches other objects on and off with itself, or against itself.
class GameObjectEnabler : public engine::Component {
public:
    static void Describe(engine::Schema<GameObjectEnabler>& p_schema);

private:
    void OnEnable() override { Apply(m_enable); }
    void OnDisable() override { Apply(!m_enable); }

    void Apply(bool p_active) const;

    bool m_enable = true;
    std::vector<engine::Handle<engine::Object>> m_list;
};

/// Gives a pooled object back after some unpaused time.
class AutoReturnToPool : public engine::Component {
public:
    static void Describe(engine::Schema<AutoReturnToPool>& p_schema);

private:
    void OnEnable() override { m_timer = m_returnTime; }
    void Update() override;

    float m_returnTime = 0.0f;  // seconds
    float m_timer = 0.0f;
};

/// Marks a renderer for the `MeshRendererEnabler` with the same index.
class MeshRendererEnablerListener : public engine::Component {
public:
    static void Describe(engine::Schema<MeshRendererEnablerListener>& p_schema);

    int Index = 0;
};

/// Switches the marked renderers of all active objects on and off with itself.
class MeshRendererEnabler : public engine::Component {
public:
    static void Describe(engine::Schema<MeshRendererEnabler>& p_schema);

private:
    void OnEnable() override { Apply(true); }
    void OnDisable() override { Apply(false); }

    void Apply(bool p_enabled) const;

    int m_index = 0;
};

/// Shows its object's renderer while a numbered channel is on.
class GameObjectStateObserver : public engine::Component {
public:
    static void Describe(engine::Schema<GameObjectStateObserver>& p_schema);

    void UpdateState(bool p_newState) const;

private:
    void OnCreate() override;

    int m_channel = 0;
};

/// Switches a channel on and off with itself. Of several on one channel, the last to change decides.
class GameObjectStateDispatcher : public engine::Component {
public:
    static void Describe(engine::Schema<GameObjectStateDispatcher>& p_schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_channel = 0;
};

/// The channels, which outlive scenes. Each starts switched off.
class MessageChannelManager {
public:
    using Observer = engine::Handle<GameObjectStateObserver>;

    static MessageChannelManager& Instance();

    /// The observer takes the channel's state at once.
    void Subscribe(int p_channel, Observer p_target);
    void UnSubscribe(int p_channel, Observer p_target);
    void UpdateChannelState(int p_channel, bool p_newState);

private:
    struct Channel {
        bool CurrentState = false;
        std::vector<Observer> Observers;
    };

    std::map<int, Channel> m_channels;
};

}  // namespace velmora
