#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/canvas/Controls.h"

namespace Fenwold::UI::Extension {

enum class EToggleBehavior { NONE, ON, OFF };

/// Puts each change of its object's toggle on the bus, even one that was made without notifying.
class ToggleEventDispatcher : public engine::Component {
public:
    static void Describe(engine::Schema<ToggleEventDispatcher>& p_schema);

private:
    void OnCreate() override;
    void Update() override;
    void OnValueChanged(bool p_isOn);

    std::string m_eventType;
    engine::Handle<engine::Toggle> m_toggle;
    bool m_isOn = false;
};

/// Works a component of its object when a toggle's event comes over the bus.
template <class Target, class Behavior>
class ToggleEventListener : public engine::Component {
public:
    static void Describe(engine::Schema<ToggleEventListener>& p_schema);

protected:
    virtual void ExecuteBehaviour(Target& p_target, const Behavior& p_behavior) = 0;

private:
    struct EventTypeListener {
        static void Describe(engine::Schema<EventTypeListener>& p_schema);

        std::string EventType;
        Behavior OnBehavior{};
        Behavior OffBehavior{};
    };

    void OnCreate() override;

    std::vector<EventTypeListener> m_eventList;
};

/// Its behaviours are the names of triggers.
class ToggleEventListenerOnAnimator : public ToggleEventListener<engine::Animator, std::string> {
private:
    void ExecuteBehaviour(engine::Animator& p_target, const std::string& p_behavior) override;
};

/// Makes one toggle follow another.
class ToggleEventListenerOnToggle : public ToggleEventListener<engine::Toggle, EToggleBehavior> {
private:
    void ExecuteBehaviour(engine::Toggle& p_target, const EToggleBehavior& p_behavior) override;
};

/// Keeps the bool "isOn" of its object's animator equal to its toggle.
class ToggleTrigger : public engine::Component {
private:
    void OnCreate() override;
    void Update() override;
    void OnValueChanged(bool p_isOn);

    engine::Handle<engine::Toggle> m_toggle;
    engine::Handle<engine::Animator> m_animator;
};

}  // namespace Fenwold::UI::Extension
