#pragma once

#include <string_view>

#include "engine/assets/Node.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class CheckReport;
class Collider;
template <class T>
class Schema;

/// A piece of behaviour on an object. Its `static void Describe(Schema<T>&)` lists its fields and callable methods.
///
/// A constructor only sets defaults: the object and the fields are there from `OnCreate` on. An exception that leaves
/// a lifecycle call is logged, and the step goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void Describe(Schema<Component>& p_schema);

    Object& GetObject() const { return *m_object; }
    /// The object's name.
    const std::string& Name() const { return m_object->Name(); }
    /// The class's name with its namespaces, joined by dots; the game's own namespace is left out.
    std::string_view TypeName() const;
    /// Where it was written in the content.
    const Location& Where() const { return m_where.line > 0 ? m_where : m_object->Where(); }

    /// The first component of a type, base class or interface on the same object.
    template <class T>
    Handle<T> Get() const {
        return m_object->Get<T>();
    }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool p_enabled);
    /// True from `OnEnable` to `OnDisable`: enabled, on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Runs a routine at once up to its first wait. It ends when the object is switched off or the component is
    /// destroyed, but not when the component is merely disabled. On an inactive object it is dropped with a warning.
    Operation Start(Routine p_routine);
    void StopAllRoutines() { StopRoutines(*this); }

    /// For velmora-check: called on a loaded component that never runs, with its fields filled.
    virtual void Check(CheckReport& /*p_report*/) const {}

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to the component are still valid during the call.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*p_paused*/) {}
    virtual void OnApplicationFocus(bool /*p_focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Contacts of the colliders on this object, or below a `ContactBody` on it.
    virtual void OnTriggerEnter(Collider& /*p_other*/) {}
    virtual void OnTriggerStay(Collider& /*p_other*/) {}
    virtual void OnTriggerExit(Collider& /*p_other*/) {}

private:
    friend class Contacts;
    friend class Object;
    friend class TreeBuilder;
    friend class World;

    enum Phase { kUpdate, kAnimate, kLateUpdate, kPhaseCount };

    // The per-step calls. These defaults take the component off that call's list, which is why they are private:
    // override them freely, but never call them.
    virtual void Update() { m_skips[kUpdate] = true; }
    /// After the routines and before `LateUpdate`; for the animation systems.
    virtual void Animate() { m_skips[kAnimate] = true; }
    virtual void LateUpdate() { m_skips[kLateUpdate] = true; }

    Object* m_object = nullptr;
    Location m_where;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_hasRoutines = false;
    bool m_skips[kPhaseCount] = {};
    bool m_listed[kPhaseCount] = {};
};

/// Destroys the component at the end of the step.
void Destroy(Component& p_component);
void DestroyNow(Component& p_component);

/// Copies the component's whole object and answers the copy's component.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const T& p_original, Handle<Object> p_parent = {}) {
    const Handle<Object> copy = Instantiate(p_original.GetObject(), p_parent);
    return copy ? copy->template Get<T>() : Handle<T>();
}

}  // namespace engine
