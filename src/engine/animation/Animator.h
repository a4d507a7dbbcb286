#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    std::string_view name;
    /// How often the state's clip has played through; 1 in a state without a clip.
    float normalizedTime = 0.0f;
    float length = 0.0f;

    bool IsName(std::string_view p_name) const { return name == p_name; }
};

/// A component that follows the states of the animator on its own object.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*p_animator*/, const AnimatorStateInfo& /*p_state*/, int /*p_layer*/) {}
    virtual void OnStateUpdate(Animator& /*p_animator*/, const AnimatorStateInfo& /*p_state*/, int /*p_layer*/) {}
    virtual void OnStateExit(Animator& /*p_animator*/, const AnimatorStateInfo& /*p_state*/, int /*p_layer*/) {}
};

/// A small state machine whose states play clips; the format is in docs/animation.md. Each layer takes at most one
/// transition a step. Switching it off drops the waiting triggers, and it starts over when it is switched on.
class Animator : public Component {
public:
    enum class ParameterType { Float, Integer, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float value = 0.0f;
    };

    static void Describe(Schema<Animator>& p_schema);

    /// A trigger waits until a transition uses it up. Setting a parameter that does not exist is warned about.
    void SetTrigger(std::string_view p_name) { SetFloat(p_name, 1.0f); }
    void ResetTrigger(std::string_view p_name) { SetFloat(p_name, 0.0f); }
    void SetBool(std::string_view p_name, bool p_value) { SetFloat(p_name, p_value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view p_name, int p_value) { SetFloat(p_name, static_cast<float>(p_value)); }
    void SetFloat(std::string_view p_name, float p_value);
    bool GetBool(std::string_view p_name) const { return GetFloat(p_name) != 0.0f; }
    int GetInteger(std::string_view p_name) const { return RoundToInt(GetFloat(p_name)); }
    float GetFloat(std::string_view p_name) const;
    bool HasParameter(std::string_view p_name) const { return FindParameter(p_name) != nullptr; }
    const std::vector<Parameter>& Parameters() const { return m_parameters.list; }

    int LayerCount() const { return 1 + static_cast<int>(m_upperLayers.size()); }
    /// Nameless while the animator is switched off.
    AnimatorStateInfo CurrentState(int p_layer = 0) const;
    /// Goes straight to a state. It does nothing while the animator is switched off.
    void Play(std::string_view p_state, int p_layer = 0, float p_normalizedTime = 0.0f);
    /// One step of that length, over and above the engine's own.
    void Advance(float p_seconds);

    void Check(CheckReport& p_report) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterList {
        static ParameterList FromNode(const Node& p_node);

        std::vector<Parameter> list;
    };

    struct Condition {
        enum class Test { ClipHasEnded, Equal, NotEqual, Greater, Less };

        static Condition Parse(std::string_view p_text, const Node& p_blamed);

        std::string parameter;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        std::vector<Condition> conditions;
        std::string target;
        Location where;
    };

    struct TransitionList {
        static TransitionList FromNode(const Node& p_node);

        std::vector<Transition> list;
    };

    struct StateClip {
        static StateClip FromNode(const Node& p_node) { return {AnimationClip::Read(p_node)}; }

        std::shared_ptr<const AnimationClip> asset;
    };

    struct State {
        static void Describe(Schema<State>& p_schema);

        StateClip clip;
        float speed = 1.0f;
        float fadeSeconds = 0.0f;
        TransitionList transitions;
        Action onEnter;
        Action onExit;
    };

    using States = std::map<std::string, State, std::less<>>;

    struct Layer {
        static void Describe(Schema<Layer>& p_schema);

        std::string start;
        States states;
        TransitionList fromAnyState;
    };

    /// What a layer is doing.
    struct Cursor {
        const States::value_type* state = nullptr;
        ClipState* clip = nullptr;
    };

    void Animate() override;
    void PlayOnBaseLayer(std::string_view p_state) { Play(p_state); }

    const Layer& LayerAt(int p_layer) const;
    const Parameter* FindParameter(std::string_view p_name) const;
    bool Holds(const Condition& p_condition, int p_layer) const;
    bool UsesTrigger(const Transition& p_transition) const;
    const Transition* ChooseTransition(int p_layer) const;
    void Take(const Transition& p_transition, int p_layer);
    void Enter(std::string_view p_state, int p_layer, float p_normalizedTime);
    void Notify(void (StateBehaviour::*p_call)(Animator&, const AnimatorStateInfo&, int), int p_layer);
    void CheckTransitions(const TransitionList& p_transitions, const Layer& p_layer, CheckReport& p_report) const;

    ParameterList m_parameters;
    Layer m_baseLayer;
    std::vector<Layer> m_upperLayers;

    ClipMixer m_mixer;
    std::map<const State*, ClipState*> m_clipOfState;
    std::vector<Cursor> m_cursors;
    std::vector<Handle<StateBehaviour>> m_behaviours;
};

}  // namespace engine
