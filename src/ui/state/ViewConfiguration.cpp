/*
 * Reads a view's settings from content and decides which trigger rows fit a state change. Both
 * sides of a row have to admit their state, and the animator component takes the first row that
 * does, so specific rows belong above general ones.
 */
#include "ui/state/ViewConfiguration.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "ui/state/UIManager.h"

namespace Fenwold::UI::Base::Config {

StateNames StateNames::FromNode(const engine::Node& p_node) {
    // A list is read as it stands; only the text form is split and trimmed below.
    if (!p_node.IsScalar()) {
        return {engine::ReadAs<std::vector<std::string>>(p_node)};
    }
    StateNames states;
    for (const std::string& piece : engine::Split(p_node.AsString(), ',')) {
        // Blank pieces are dropped: "Menu, ,Shop" gives Menu and Shop.
        if (const std::string_view name = engine::Trim(piece); !name.empty()) {
            states.Names.emplace_back(name);
        }
    }
    return states;
}

bool StateNames::Contains(std::string_view p_state) const {
    return std::ranges::find(Names, p_state) != Names.end();
}

void StateTrigger::Describe(engine::Schema<StateTrigger>& p_schema) {
    p_schema.Field("from_state", &StateTrigger::FromState);
    p_schema.Field("to_state", &StateTrigger::ToState);
    p_schema.Field("trigger", &StateTrigger::Trigger).Required();
}

// With from {Menu} and an empty to-list, Menu to Shop matches and Shop to Menu does not. An empty
// p_from is admitted only by a side that matches anything.
bool StateTrigger::Matches(std::string_view p_from, std::string_view p_to) const {
    const auto admits = [](const StateNames& p_states, std::string_view p_state) {
        return p_states.Names.empty() || p_states.Contains(EmptyStateName) || p_states.Contains(p_state);
    };
    return admits(FromState, p_from) && admits(ToState, p_to);
}

void ViewConfiguration::Describe(engine::Schema<ViewConfiguration>& p_schema) {
    p_schema.Field("show_on_state_list", &ViewConfiguration::ShowOnStateList);
    p_schema.Field("intro_delay", &ViewConfiguration::IntroDelay);
    p_schema.Field("outro_delay", &ViewConfiguration::OutroDelay);
    p_schema.Field("exit_state", &ViewConfiguration::ExitState);
    p_schema.Field("disable_mode", &ViewConfiguration::DisableMode);
    // The content key says "hide" where the member says "Disable"; content depends on the key.
    p_schema.Field("only_hide_when_exiting_all_states", &ViewConfiguration::OnlyDisableWhenExitingAllStates);
    p_schema.Field("transition_intro_triggers", &ViewConfiguration::TransitionIntroTriggers);
    p_schema.Field("transition_outro_triggers", &ViewConfiguration::TransitionOutroTriggers);
    p_schema.Field("transition_internal_triggers", &ViewConfiguration::TransitionInternalTriggers);
}

// Only trigger rows count, so a view with nothing but delays has no animation.
bool ViewConfiguration::ContainsAnimation() const {
    return !TransitionIntroTriggers.empty() || !TransitionOutroTriggers.empty() || !TransitionInternalTriggers.empty();
}

}  // namespace Fenwold::UI::Base::Config
