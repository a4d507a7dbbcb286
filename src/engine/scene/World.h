#pragma once

#include <exception>

#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// Runs the lifecycle of every object and component. Only the engine calls this.
class World {
public:
    static void RunUpdates();
    static void RunAnimations();
    static void RunLateUpdates();
    /// Destroys what was asked for during the step, and frees the memory of all that has been destroyed.
    static void EndStep();

    static void NotifyPause(bool p_paused);
    static void NotifyFocus(bool p_focused);
    static void NotifyQuit();

    /// Brings the object's tree in line with its flags and its parent, with the lifecycle calls that this takes.
    static void RefreshActivity(Object& p_object);
    static void RefreshActivity(Component& p_component);
    static void Wake(Scene& p_scene);

    static void DestroyAtEndOfStep(Tracked& p_objectOrComponent);
    static void DestroyNow(Object& p_object);
    static void DestroyNow(Component& p_component);

    /// Makes a lifecycle call, and logs what it throws.
    template <class Call>
    static void Guarded(Component& p_component, const char* p_name, Call&& p_call) {
        try {
            p_call();
        } catch (const std::exception& error) {
            LogFailure(p_component, p_name, error);
        }
    }

private:
    static void LogFailure(const Component& p_component, const char* p_name, const std::exception& p_error);
    static void RunStarts();
    static void RunPhase(Component::Phase p_phase, const char* p_name, void (Component::*p_call)());
    static void Enable(Component& p_component);
    static void Spread(Object& p_object, bool p_active, std::vector<Handle<Component>>& p_touched);
    static void MarkDying(Object& p_object, std::vector<Handle<Component>>& p_components);
    static void Retire(Component& p_component);
    static void Expire(Object& p_object);
};

}  // namespace engine
