/*
 * Drives components through their lifecycle calls and destroys objects in two stages.
 * RefreshActivity compares flags with the state last announced and makes the calls that close the
 * gap; Enable then queues a component for OnStart and for the phases that RunPhase walks.
 * Destroying something makes its last calls and moves its memory to the graveyard, which EndStep
 * empties. The calls may switch, add or destroy anything, so the lists here hold handles and loops
 * check them again.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

using ComponentList = std::vector<Handle<Component>>;

struct WorldState {
    // May name a component twice, if it was switched off and on before its start; m_started makes
    // the second entry harmless.
    ComponentList unstarted;
    // One list for each Component::Phase. A component's m_listed flag says whether it is in the
    // list, which prevents double entries.
    std::array<ComponentList, 3> phases;
    std::vector<Handle<Tracked>> doomed;
    /// Destroyed, but perhaps still on the call stack.
    std::vector<std::unique_ptr<Tracked>> graveyard;

    /// Lists to borrow, one for each level of nesting, so that switching objects on and off allocates nothing.
    std::deque<ComponentList> scratch;
    std::size_t scratchInUse = 0;
};

WorldState g_world;

// Borrows the list for the current nesting level and hands it back on leaving the scope. The lists
// sit in a deque, so adding one for a deeper level does not move those in use further out, and
// clearing keeps their capacity.
class ScratchList {
public:
    ScratchList() {
        if (g_world.scratchInUse == g_world.scratch.size()) {
            g_world.scratch.emplace_back();
        }
        m_list = &g_world.scratch[g_world.scratchInUse++];
    }
    ~ScratchList() {
        m_list->clear();
        --g_world.scratchInUse;
    }

    ComponentList& operator*() const { return *m_list; }

private:
    ComponentList* m_list;
};

// Asks only whether the object is active, so components that are themselves disabled are called
// too. The handle is tested on each turn, because an earlier call may have destroyed the
// component.
template <class Call>
void ForEachActiveComponent(const char* p_name, Call p_call) {
    for (const Handle<Component>& component : FindAllInScenes<Component>()) {
        if (component && component->GetObject().IsActiveInHierarchy()) {
            World::Guarded(*component, p_name, [&] { p_call(*component); });
        }
    }
}

}  // namespace

void World::LogFailure(const Component& p_component, const char* p_name, const std::exception& p_error) {
    LogError("{}::{} on \"{}\": {}", p_component.TypeName(), p_name, p_component.GetObject().Path(), p_error.what());
}

void World::RunUpdates() {
    RunPhase(Component::kUpdate, "Update", &Component::Update);
    // Starts what was enabled during the updates, so that it need not wait for the next phase.
    RunStarts();
}

void World::RunAnimations() {
    RunPhase(Component::kAnimate, "Animate", &Component::Animate);
}

void World::RunLateUpdates() {
    RunPhase(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate);
    RunStarts();
}

void World::RunStarts() {
    // The size is read on every turn because OnStart may enable more components, which are then
    // started in the same pass. One that is not running is dropped here; Enable queues it again,
    // as m_started is still false. The flag is set before the call, so an OnStart that throws is
    // not repeated.
    for (std::size_t index = 0; index < g_world.unstarted.size(); ++index) {
        Component* component = g_world.unstarted[index].Get();
        if (component && component->m_running && !std::exchange(component->m_started, true)) {
            Guarded(*component, "OnStart", [component] { component->OnStart(); });
        }
    }
    g_world.unstarted.clear();
}

void World::RunPhase(Component::Phase p_phase, const char* p_name, void (Component::*p_call)()) {
    RunStarts();
    ComponentList& list = g_world.phases[p_phase];
    // Components enabled during this pass are appended beyond count and wait for the next one.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = list[index].Get();
        if (!component) {
            continue;
        }
        // A component can run without being started: it was off during RunStarts and was switched
        // on by an earlier call in this pass while still listed. It keeps its place but is not
        // called yet.
        if (component->m_running && component->m_started) {
            Guarded(*component, p_name, [=] { (component->*p_call)(); });
        }
        // Read after the call, which may have changed both flags. Even if the component was
        // destroyed in its own call, the graveyard still holds its memory. Clearing m_listed lets
        // Enable add it again later.
        if (component->m_running && !component->m_skips[p_phase]) {
            list[kept++] = list[index];
        } else {
            component->m_listed[p_phase] = false;
        }
    }
    // Removes the gap but keeps the newcomers. With a count of 4, one dropped and two added, kept
    // is 3: index 3 is erased, and the entries at 4 and 5 move to 3 and 4.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::EndStep() {
    for (std::size_t index = 0; index < g_world.doomed.size(); ++index) {
        // A copy, since OnDestroy may doom more things and make the vector reallocate. Those are
        // destroyed in this same loop.
        const Handle<Tracked> doomed = g_world.doomed[index];
        if (const Handle<Object> object = doomed.As<Object>()) {
            DestroyNow(*object);
        } else if (const Handle<Component> component = doomed.As<Component>()) {
            DestroyNow(*component);
        }
    }
    g_world.doomed.clear();
    while (!g_world.graveyard.empty()) {
        // The list is taken out before its contents are freed, so that destructors which add to
        // the graveyard fill a fresh one; the loop goes on until none do.
        const auto dead = std::exchange(g_world.graveyard, {});
    }
}

void World::NotifyPause(bool p_paused) {
    ForEachActiveComponent("OnApplicationPause", [=](Component& p_each) { p_each.OnApplicationPause(p_paused); });
}

void World::NotifyFocus(bool p_focused) {
    ForEachActiveComponent("OnApplicationFocus", [=](Component& p_each) { p_each.OnApplicationFocus(p_focused); });
}

void World::NotifyQuit() {
    ForEachActiveComponent("OnApplicationQuit", [](Component& p_each) { p_each.OnApplicationQuit(); });
}

void World::Wake(Scene& p_scene) {
    RefreshActivity(p_scene.Root());
}

void World::RefreshActivity(Object& p_object) {
    const bool active =
        p_object.m_activeSelf && !p_object.m_dying && (!p_object.m_parent || p_object.m_parent->m_activeInHierarchy);
    if (active == p_object.m_activeInHierarchy) {
        return;
    }
    // Every flag is right before the first call, so that a component's searches find the whole tree.
    const ScratchList touched;
    Spread(p_object, active, *touched);
    for (const Handle<Component>& component : *touched) {
        if (component) {
            RefreshActivity(*component);
        }
    }
}

// Enters only children that follow their parent's change. A child switched off by its own flag is
// inactive before and after, and so is everything below it. Parents' components come before their
// children's.
void World::Spread(Object& p_object, bool p_active, ComponentList& p_touched) {
    p_object.m_activeInHierarchy = p_active;
    for (const std::unique_ptr<Component>& component : p_object.m_components) {
        p_touched.emplace_back(*component);
    }
    for (const std::unique_ptr<Object>& child : p_object.m_children) {
        if (child->m_activeSelf && child->m_activeInHierarchy != p_active) {
            Spread(*child, p_active, p_touched);
        }
    }
}

void World::RefreshActivity(Component& p_component) {
    // Each call can change everything, so the conditions are read afresh after it.
    const auto isLive = [&] { return p_component.m_object->m_activeInHierarchy && !p_component.m_dying; };
    // OnCreate comes once, when the object is first active, even if the component itself is
    // disabled.
    if (isLive() && !std::exchange(p_component.m_created, true)) {
        Guarded(p_component, "OnCreate", [&] { p_component.OnCreate(); });
    }
    // Routines end when the object goes inactive or the component dies, but not when only
    // m_enabled is turned off.
    if (!isLive() && std::exchange(p_component.m_hasRoutines, false)) {
        StopRoutines(p_component);
    }
    const bool running = isLive() && p_component.m_enabled;
    // The new state is stored before the call, so a nested refresh from OnEnable or OnDisable
    // compares against it and does not repeat the call.
    if (running == std::exchange(p_component.m_running, running)) {
        return;
    }
    if (running) {
        Enable(p_component);
    } else {
        Guarded(p_component, "OnDisable", [&] { p_component.OnDisable(); });
    }
}

void World::Enable(Component& p_component) {
    if (!p_component.m_started) {
        g_world.unstarted.emplace_back(p_component);
    }
    for (std::size_t phase = 0; phase < Component::kPhaseCount; ++phase) {
        if (!p_component.m_skips[phase] && !std::exchange(p_component.m_listed[phase], true)) {
            g_world.phases[phase].emplace_back(p_component);
        }
    }
    Guarded(p_component, "OnEnable", [&] { p_component.OnEnable(); });
}

void World::DestroyAtEndOfStep(Tracked& p_objectOrComponent) {
    g_world.doomed.emplace_back(p_objectOrComponent);
}

void World::DestroyNow(Object& p_object) {
    if (p_object.m_dying) {
        return;
    }
    ComponentList components;
    // The whole tree is marked before any call, so no callback can make part of it active again.
    MarkDying(p_object, components);
    RefreshActivity(p_object);
    for (const Handle<Component>& component : components) {
        if (component) {
            Retire(*component);
        }
    }
    // Handles stay valid through OnDisable and OnDestroy, and expire only after the last of these
    // calls.
    Expire(p_object);
    // An object without a parent has no owner here to take it from, so its memory is left to
    // whoever holds it.
    if (p_object.m_parent) {
        g_world.graveyard.push_back(p_object.Detach());
    }
}

void World::DestroyNow(Component& p_component) {
    if (p_component.m_dying) {
        return;
    }
    Retire(p_component);
    p_component.Expire();
    auto& siblings = p_component.m_object->m_components;
    const auto owner = std::ranges::find(siblings, &p_component, &std::unique_ptr<Component>::get);
    // The owner is moved out first, which leaves a null entry for the erase and keeps the
    // component's memory until EndStep.
    g_world.graveyard.push_back(std::move(*owner));
    siblings.erase(owner);
}

void World::MarkDying(Object& p_object, ComponentList& p_components) {
    p_object.m_dying = true;
    for (const std::unique_ptr<Component>& component : p_object.m_components) {
        p_components.emplace_back(*component);
    }
    for (const std::unique_ptr<Object>& child : p_object.m_children) {
        MarkDying(*child, p_components);
    }
}

// With m_dying set, the refresh stops routines and calls OnDisable if the component was running,
// so that always precedes OnDestroy. A component that never had OnCreate gets no OnDestroy.
void World::Retire(Component& p_component) {
    if (std::exchange(p_component.m_dying, true)) {
        return;
    }
    RefreshActivity(p_component);
    if (p_component.m_created) {
        Guarded(p_component, "OnDestroy", [&] { p_component.OnDestroy(); });
    }
}

void World::Expire(Object& p_object) {
    for (const std::unique_ptr<Component>& component : p_object.m_components) {
        component->Expire();
    }
    for (const std::unique_ptr<Object>& child : p_object.m_children) {
        Expire(*child);
    }
    p_object.Expire();
}

}  // namespace engine
