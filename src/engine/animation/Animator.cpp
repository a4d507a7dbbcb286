/*
 * Runs a state machine for each layer and steers a mixer's clips by it. `OnCreate` gives the
 * states' clips to the mixer, `OnEnable` enters the start states, and `Advance` takes at most one
 * transition a layer before it steps the mixer. `m_cursors` holds a layer's current state and
 * clip, and `m_clipOfState` finds a clip by its state's address, so the states must stay where
 * they are after `OnCreate`. Handlers called on the way may disable the animator, so that is
 * tested again between steps.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"

namespace engine {

Animator::ParameterList Animator::ParameterList::FromNode(const Node& p_node) {
    ParameterList parameters;
    for (const Node::Entry& entry : p_node.Entries()) {
        parameters.list.push_back({entry.key, ReadAs<ParameterType>(entry.value)});
    }
    return parameters;
}

// "end" tests the clip, "not grounded" and "grounded" test a parameter for being equal or unequal
// to the default of `value`, and "speed > 2.5" splits at the sign into a name, a test and 2.5.
Animator::Condition Animator::Condition::Parse(std::string_view p_text, const Node& p_blamed) {
    if (p_text == "end") {
        return {"", Test::ClipHasEnded};
    }
    if (p_text.starts_with("not ")) {
        return {std::string(Trim(p_text.substr(p_text.find(' ')))), Test::Equal};
    }
    constexpr std::pair<std::string_view, Test> kSigns[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};
    for (const auto& [sign, test] : kSigns) {
        if (const std::size_t at = p_text.find(sign); at != std::string_view::npos) {
            const std::optional<float> value = ParseFloat(p_text.substr(at + sign.size()));
            if (!value) {
                p_blamed.Fail(fmt::format("expected a number after '{}' in '{}'", sign, p_text));
            }
            return {std::string(Trim(p_text.substr(0, at))), test, *value};
        }
    }
    return {std::string(p_text), Test::NotEqual};
}

Animator::TransitionList Animator::TransitionList::FromNode(const Node& p_node) {
    TransitionList transitions;
    for (const Node::Entry& entry : p_node.Entries()) {
        Transition transition{{}, entry.value.AsString(), entry.value.Where()};
        // The key holds the conditions and the value names the target: "speed > 2 & not grounded"
        // gives two conditions, which must both hold.
        for (const std::string& condition : Split(entry.key, '&')) {
            transition.conditions.push_back(Condition::Parse(Trim(condition), entry.value));
        }
        transitions.list.push_back(std::move(transition));
    }
    return transitions;
}

void Animator::State::Describe(Schema<State>& p_schema) {
    p_schema.Field("clip", &State::clip);
    p_schema.Field("speed", &State::speed);
    p_schema.Field("fade", &State::fadeSeconds);
    p_schema.Field("when", &State::transitions);
    p_schema.Field("on_enter", &State::onEnter);
    p_schema.Field("on_exit", &State::onExit);
}

void Animator::Layer::Describe(Schema<Layer>& p_schema) {
    p_schema.Field("start", &Layer::start).Required();
    p_schema.Field("states", &Layer::states).Required();
    p_schema.Field("any", &Layer::fromAnyState);
}

void Animator::Describe(Schema<Animator>& p_schema) {
    // The base layer's fields are written directly on the animator, not under "layers", so these
    // properties reach through `m_baseLayer`.
    const auto baseLayerField = [&p_schema](std::string_view p_name, auto p_member) -> FieldInfo& {
        return p_schema.Property(
            p_name, [p_member](const Animator& p_self) { return p_self.m_baseLayer.*p_member; },
            [p_member](Animator& p_self, auto p_value) { p_self.m_baseLayer.*p_member = std::move(p_value); });
    };
    p_schema.Field("parameters", &Animator::m_parameters);
    baseLayerField("start", &Layer::start).Required();
    baseLayerField("states", &Layer::states).Required();
    baseLayerField("any", &Layer::fromAnyState);
    p_schema.Field("layers", &Animator::m_upperLayers);
    p_schema.Method("SetTrigger", &Animator::SetTrigger);
    p_schema.Method("ResetTrigger", &Animator::ResetTrigger);
    p_schema.Method("PlayState", &Animator::PlayOnBaseLayer);
}

const Animator::Layer& Animator::LayerAt(int p_layer) const {
    // Layer 0 is the base, so layer 2 is `m_upperLayers[1]`. An index out of range makes `at`
    // throw.
    return p_layer == 0 ? m_baseLayer : m_upperLayers.at(static_cast<std::size_t>(p_layer - 1));
}

const Animator::Parameter* Animator::FindParameter(std::string_view p_name) const {
    const auto found = std::ranges::find(m_parameters.list, p_name, &Parameter::name);
    return found == m_parameters.list.end() ? nullptr : &*found;
}

void Animator::SetFloat(std::string_view p_name, float p_value) {
    const auto found = std::ranges::find(m_parameters.list, p_name, &Parameter::name);
    // Setting an unknown parameter warns and changes nothing, while `GetFloat` answers 0 for one
    // without a word.
    if (found == m_parameters.list.end()) {
        LogWarning("{}: the animator of '{}' has no parameter '{}'", Where().ToString(), Name(), p_name);
        return;
    }
    found->value = p_value;
}

float Animator::GetFloat(std::string_view p_name) const {
    const Parameter* parameter = FindParameter(p_name);
    return parameter ? parameter->value : 0.0f;
}

void Animator::OnCreate() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (const auto& [name, state] : LayerAt(layer).states) {
            // A state may have no clip. It then gets no entry in `m_clipOfState`, and `Enter` must
            // not look it up.
            if (state.clip.asset) {
                ClipState& clip = m_mixer.Add(name, state.clip.asset);
                clip.SetLayer(layer);
                clip.SetSpeed(state.speed);
                // `Once` would rewind at the end and lose the last pose; `Clamp` holds it until a
                // transition leaves the state.
                clip.SetWrap(clip.Wrap() == WrapMode::Once ? WrapMode::Clamp : clip.Wrap());
                m_clipOfState[&state] = &clip;
            }
        }
    }
    m_mixer.Bind(GetObject());
    m_cursors.resize(static_cast<std::size_t>(LayerCount()));
    // Gathered once, so a behaviour added to the object later is not notified.
    m_behaviours = GetObject().GetAll<StateBehaviour>();
}

void Animator::OnEnable() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        Play(LayerAt(layer).start, layer);
    }
}

void Animator::OnDisable() {
    // The states are dropped without their exit calls, and `OnEnable` begins again from the start
    // states.
    std::ranges::fill(m_cursors, Cursor{});
    for (const std::unique_ptr<ClipState>& clip : m_mixer.States()) {
        clip->Stop();
    }
    for (Parameter& parameter : m_parameters.list) {
        // A trigger set before the animator was disabled must not fire once it is enabled again.
        // Other parameters keep their values.
        if (parameter.type == ParameterType::Trigger) {
            parameter.value = 0.0f;
        }
    }
}

AnimatorStateInfo Animator::CurrentState(int p_layer) const {
    // The cursors are empty until `OnCreate` sizes them, and a layer has no state before its first
    // `Enter` or after `OnDisable`.
    if (m_cursors.empty() || !m_cursors.at(static_cast<std::size_t>(p_layer)).state) {
        return {};
    }
    const auto [state, clip] = m_cursors[static_cast<std::size_t>(p_layer)];
    // With nothing to play, the state counts as played through, so an "end" condition holds at
    // once.
    if (!clip || clip->Length() <= 0.0f) {
        return {state->first, 1.0f, 0.0f};
    }
    // A clip with negative speed runs from 1 down to 0. At 0.25 it has played 0.75 of its way, so
    // "end" works in both directions.
    const float played = clip->Speed() < 0.0f ? 1.0f - clip->NormalizedTime() : clip->NormalizedTime();
    return {state->first, played, clip->Length()};
}

void Animator::Play(std::string_view p_state, int p_layer, float p_normalizedTime) {
    if (IsActiveAndEnabled()) {
        Enter(p_state, p_layer, p_normalizedTime);
        // Shows the new state's pose at once. Transitions need no such call, because `Advance`
        // steps the mixer after them.
        m_mixer.Apply();
    }
}

void Animator::Animate() {
    Advance(Time::Delta());
}

void Animator::Advance(float p_seconds) {
    // A handler run for one layer can disable the animator, and the layers after it are then
    // skipped. A layer that takes a transition gets no `OnStateUpdate` in this step, and its new
    // state cannot be left before the next one.
    for (int layer = 0; layer < LayerCount() && IsActiveAndEnabled(); ++layer) {
        if (const Transition* transition = ChooseTransition(layer)) {
            Take(*transition, layer);
        } else {
            Notify(&StateBehaviour::OnStateUpdate, layer);
        }
    }
    m_mixer.Step(p_seconds);
}

bool Animator::Holds(const Condition& p_condition, int p_layer) const {
    switch (p_condition.test) {
        case Condition::Test::ClipHasEnded:
            return CurrentState(p_layer).normalizedTime >= 1.0f;
        case Condition::Test::Equal:
            // An exact comparison of floats, which suits flags and whole numbers better than
            // values that vary smoothly.
            return GetFloat(p_condition.parameter) == p_condition.value;
        case Condition::Test::NotEqual:
            return GetFloat(p_condition.parameter) != p_condition.value;
        case Condition::Test::Greater:
            return GetFloat(p_condition.parameter) > p_condition.value;
        case Condition::Test::Less:
            return GetFloat(p_condition.parameter) < p_condition.value;
    }
    return false;
}

bool Animator::UsesTrigger(const Transition& p_transition) const {
    return std::ranges::any_of(p_transition.conditions, [this](const Condition& p_condition) {
        const Parameter* parameter = FindParameter(p_condition.parameter);
        return parameter && parameter->type == ParameterType::Trigger;
    });
}

const Animator::Transition* Animator::ChooseTransition(int p_layer) const {
    const States::value_type* current = m_cursors.at(static_cast<std::size_t>(p_layer)).state;
    if (!current) {
        return nullptr;
    }
    const auto isOpen = [&](const Transition& p_transition) {
        return std::ranges::all_of(p_transition.conditions,
                                   [&](const Condition& p_condition) { return Holds(p_condition, p_layer); });
    };
    // Transitions from any state go ahead of the state's own, and within a list the first open one
    // wins. One that uses a trigger may enter the current state afresh, since `Take` resets the
    // trigger.
    for (const Transition& transition : LayerAt(p_layer).fromAnyState.list) {
        // A condition that stays true would otherwise restart its state on every step.
        if (isOpen(transition) && (transition.target != current->first || UsesTrigger(transition))) {
            return &transition;
        }
    }
    const std::vector<Transition>& own = current->second.transitions.list;
    const auto found = std::ranges::find_if(own, isOpen);
    return found == own.end() ? nullptr : &*found;
}

void Animator::Take(const Transition& p_transition, int p_layer) {
    // The triggers are reset before `Enter`, so one that a handler sets again during the change
    // survives for the next step. Triggers that this transition does not name stay set.
    for (const Condition& condition : p_transition.conditions) {
        const Parameter* parameter = FindParameter(condition.parameter);
        if (parameter && parameter->type == ParameterType::Trigger) {
            ResetTrigger(condition.parameter);
        }
    }
    Enter(p_transition.target, p_layer, 0.0f);
}

void Animator::Enter(std::string_view p_state, int p_layer, float p_normalizedTime) {
    const States& states = LayerAt(p_layer).states;
    const auto next = states.find(p_state);
    // An unknown name leaves the layer in its present state.
    if (next == states.end()) {
        LogError("{}: the animator of '{}' has no state '{}'", Where().ToString(), Name(), p_state);
        return;
    }
    Cursor& cursor = m_cursors.at(static_cast<std::size_t>(p_layer));
    if (cursor.state) {
        Notify(&StateBehaviour::OnStateExit, p_layer);
    }
    // Tested a second time because a behaviour's `OnStateExit` may have disabled the animator, and
    // `OnDisable` clears this cursor.
    if (cursor.state) {
        cursor.state->second.onExit.Invoke();
    }
    // The exit calls may have disabled the animator as well; going on would start a clip on one
    // that is switched off.
    if (!IsActiveAndEnabled()) {
        return;
    }

    const State& state = next->second;
    // The fade belongs to the state being entered, not the one being left. Without an outgoing
    // clip there is nothing to blend with, so it is 0.
    const float fadeSeconds = cursor.clip ? state.fadeSeconds : 0.0f;
    if (fadeSeconds > 0.0f) {
        cursor.clip->FadeTo(0.0f, fadeSeconds);
    } else if (cursor.clip) {
        cursor.clip->Stop();
    }
    // Set before the enter calls, so that `CurrentState` already reports the new state to them.
    cursor = {&*next, state.clip.asset ? m_clipOfState.at(&state) : nullptr};
    if (cursor.clip) {
        // This clip may still be fading out from an earlier visit, or be the one just left when a
        // state restarts, so it is stopped before its time and weight are set.
        cursor.clip->Stop();
        // A backward state starts from the far end: a requested 0.25 becomes 0.75.
        cursor.clip->SetNormalizedTime(state.speed < 0.0f ? 1.0f - p_normalizedTime : p_normalizedTime);
        cursor.clip->SetEnabled(true);
        cursor.clip->SetWeight(0.0f);
        cursor.clip->FadeTo(1.0f, fadeSeconds);
    }
    Notify(&StateBehaviour::OnStateEnter, p_layer);
    state.onEnter.Invoke();
}

void Animator::Notify(void (StateBehaviour::*p_call)(Animator&, const AnimatorStateInfo&, int), int p_layer) {
    // A behaviour that no longer exists is skipped. The state is read anew for each call, so a
    // behaviour sees a change made by the one before it.
    for (const Handle<StateBehaviour>& behaviour : m_behaviours) {
        if (behaviour) {
            (behaviour.Get()->*p_call)(*this, CurrentState(p_layer), p_layer);
        }
    }
}

// Reports mistakes in the content and carries on, so one pass can list several. A wrong start or
// target would otherwise appear as an error in `Enter` when the state is asked for.
void Animator::Check(CheckReport& p_report) const {
    for (int index = 0; index < LayerCount(); ++index) {
        const Layer& layer = LayerAt(index);
        if (!layer.states.contains(layer.start)) {
            p_report.Add(Where(), fmt::format("'start' names '{}', which is not among the states", layer.start));
        }
        CheckTransitions(layer.fromAnyState, layer, p_report);
        for (const auto& [name, state] : layer.states) {
            CheckTransitions(state.transitions, layer, p_report);
            if (state.clip.asset) {
                // Tested against this object, because a clip names its targets by path and cannot
                // be judged alone.
                ClipMixer::Check(*state.clip.asset, GetObject(), p_report);
            }
        }
    }
}

void Animator::CheckTransitions(const TransitionList& p_transitions, const Layer& p_layer,
                                CheckReport& p_report) const {
    for (const Transition& transition : p_transitions.list) {
        if (!p_layer.states.contains(transition.target)) {
            p_report.Add(transition.where, fmt::format("there is no state '{}'", transition.target));
        }
        for (const Condition& condition : transition.conditions) {
            // An "end" condition has an empty parameter name, which must not be reported as
            // unknown.
            if (condition.test != Condition::Test::ClipHasEnded && !HasParameter(condition.parameter)) {
                p_report.Add(transition.where, fmt::format("there is no parameter '{}'", condition.parameter));
            }
        }
    }
}

}  // namespace engine
