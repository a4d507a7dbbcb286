/*
 * Forwards an animator's state callbacks to components that implement the matching handler
 * interface. Each callback goes through Call, which first gathers handles to the handlers with
 * Collect and then runs the action on those still alive. The order is the animator's own object,
 * its descendants if asked, then its ancestors from the nearest up. A small test component logs
 * what it receives.
 */
#include "framework/animation/StateMachineEventDispatcher.h"

#include "engine/scene/Schema.h"
#include "framework/collections/Pools.h"

namespace Fenwold::Animation {
namespace {

using engine::Animator;
using engine::AnimatorStateInfo;

// Depth first: an object's own components come before those of its children. The handler
// interfaces don't derive from Component, hence the dynamic_cast, and each handle is tied to the
// lifetime of the component found.
template <class Handler>
void Collect(const engine::Object& p_object, bool p_withChildren, std::vector<engine::Handle<Handler>>& p_handlers) {
    for (const std::unique_ptr<engine::Component>& component : p_object.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            p_handlers.emplace_back(handler, component->GetLifetime());
        }
    }
    for (int index = 0; p_withChildren && index < p_object.ChildCount(); ++index) {
        Collect(p_object.Child(index), true, p_handlers);
    }
}

}  // namespace

void StateMachineEventDispatcher::Describe(engine::Schema<StateMachineEventDispatcher>& p_schema) {
    p_schema.Field("call_in_children", &StateMachineEventDispatcher::CallInChildren);
    p_schema.Field("call_in_parents", &StateMachineEventDispatcher::CallInParents);
}

template <class Handler, class Action>
void StateMachineEventDispatcher::Call(const Animator& p_animator, Action p_action) const {
    auto handlers = DataStructures::PooledList<engine::Handle<Handler>>::Get();
    Collect<Handler>(p_animator.GetObject(), CallInChildren, handlers);
    for (auto above = p_animator.GetObject().Parent(); CallInParents && above; above = above->Parent()) {
        // False here, since looking below a parent would reach the animator's own object a second
        // time, and its siblings.
        Collect<Handler>(*above, false, handlers);
    }
    for (const engine::Handle<Handler>& handler : handlers) {
        // An earlier handler may have destroyed this one, so each handle is tested just before its
        // call.
        if (handler) {
            p_action(*handler);
        }
    }
}

void StateMachineEventDispatcher::OnStateEnter(Animator& p_animator, const AnimatorStateInfo& p_state, int p_layer) {
    Call<IAnimatorStateEnterHandler>(p_animator,
                                     [&](auto& p_each) { p_each.OnStateEnter(p_animator, p_state, p_layer); });
}

void StateMachineEventDispatcher::OnStateUpdate(Animator& p_animator, const AnimatorStateInfo& p_state, int p_layer) {
    Call<IAnimatorStateUpdateHandler>(p_animator,
                                      [&](auto& p_each) { p_each.OnStateUpdate(p_animator, p_state, p_layer); });
}

void StateMachineEventDispatcher::OnStateExit(Animator& p_animator, const AnimatorStateInfo& p_state, int p_layer) {
    Call<IAnimatorStateExitHandler>(p_animator,
                                    [&](auto& p_each) { p_each.OnStateExit(p_animator, p_state, p_layer); });
}

void Test::StateMachineEventDispatcherTest::OnStateEnter(Animator&, const AnimatorStateInfo& p_state, int) {
    Report("OnStateEnter", p_state);
}

void Test::StateMachineEventDispatcherTest::OnStateExit(Animator&, const AnimatorStateInfo& p_state, int) {
    Report("OnStateExit", p_state);
}

void Test::StateMachineEventDispatcherTest::Report(std::string_view p_call, const AnimatorStateInfo& p_state) const {
    const bool isKnown = p_state.IsName("ClipA") || p_state.IsName("ClipB");
    // A state of another name is logged too, with its name left blank.
    engine::LogInfo("[StateMachineEventDispatcherTest] {} called on {} for state {}", p_call, Name(),
                    isKnown ? p_state.name : "");
}

}  // namespace Fenwold::Animation
