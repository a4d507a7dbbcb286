#pragma once

#include "engine/animation/Animator.h"

namespace Fenwold::Animation {

struct IAnimatorStateEnterHandler {
    virtual ~IAnimatorStateEnterHandler() = default;
    virtual void OnStateEnter(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) = 0;
};

struct IAnimatorStateUpdateHandler {
    virtual ~IAnimatorStateUpdateHandler() = default;
    virtual void OnStateUpdate(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) = 0;
};

struct IAnimatorStateExitHandler {
    virtual ~IAnimatorStateExitHandler() = default;
    virtual void OnStateExit(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) = 0;
};

/// Passes the states of the animator on its object on to the handlers there, and if asked to those below and above it,
/// active or not.
class StateMachineEventDispatcher : public engine::Component, public engine::StateBehaviour {
public:
    static void Describe(engine::Schema<StateMachineEventDispatcher>& p_schema);

    void OnStateEnter(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) override;
    void OnStateUpdate(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) override;
    void OnStateExit(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) override;

    bool CallInChildren = false;
    bool CallInParents = false;

private:
    template <class Handler, class Action>
    void Call(const engine::Animator& p_animator, Action p_action) const;
};

namespace Test {

/// A handler to copy from: it logs the entries and exits of the states "ClipA" and "ClipB".
class StateMachineEventDispatcherTest : public engine::Component,
                                        public IAnimatorStateEnterHandler,
                                        public IAnimatorStateExitHandler {
public:
    void OnStateEnter(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) override;
    void OnStateExit(engine::Animator& p_animator, const engine::AnimatorStateInfo& p_state, int p_layer) override;

private:
    void Report(std::string_view p_call, const engine::AnimatorStateInfo& p_state) const;
};

}  // namespace Test

}  // namespace Fenwold::Animation
