#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Fenwold::UI::Base::Config {

/// State names. In content: a list, or one text with commas between them.
struct StateNames {
    static StateNames FromNode(const engine::Node& p_node);

    bool Contains(std::string_view p_state) const;

    std::vector<std::string> Names;
};

/// The animator trigger for the changes between some states. An empty list, or one with "NONE", matches any state.
struct StateTrigger {
    static void Describe(engine::Schema<StateTrigger>& p_schema);

    bool Matches(std::string_view p_from, std::string_view p_to) const;

    StateNames FromState;
    StateNames ToState;
    std::string Trigger;
};

/// When and how the view on the same object comes and goes.
class ViewConfiguration : public engine::Component {
public:
    enum class EDisableMode { DoNothing = -1, DisableObject, DisableCanvas, MoveToLimbo };

    static void Describe(engine::Schema<ViewConfiguration>& p_schema);

    bool ContainsAnimation() const;

    std::vector<std::string> ShowOnStateList;
    float IntroDelay = 0.0f;  // seconds
    float OutroDelay = 0.0f;  // seconds
    /// The outro ends when the animator reaches this state.
    std::string ExitState = "Exit";
    EDisableMode DisableMode = EDisableMode::DisableObject;
    /// Whether a state of the list that stays current on another layer keeps the view shown.
    bool OnlyDisableWhenExitingAllStates = true;
    std::vector<StateTrigger> TransitionIntroTriggers;
    std::vector<StateTrigger> TransitionOutroTriggers;
    std::vector<StateTrigger> TransitionInternalTriggers;
};

}  // namespace Fenwold::UI::Base::Config
