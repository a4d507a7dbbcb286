#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// An object of a scene or template file, with its templates, parameters and repeats all worked out.
struct ObjectPlan {
    std::string name;
    Location where;
    /// The object's own keys, then its components, each a map of fields.
    std::vector<Node::Entry> settings;
    std::vector<Node::Entry> components;
    std::vector<ObjectPlan> children;
};

/// The objects that a description, or a list of them, stands for. These throw `ContentError`.
std::vector<ObjectPlan> PlanObjects(const Node& p_descriptions);
/// A template with its parameters' defaults.
ObjectPlan PlanTemplate(std::string_view p_name, const Location& p_askedFrom);
/// Whether the template is a fragment that only works where it is used, because it takes parameters.
bool TemplateHasParameters(std::string_view p_name);

/// Template files are parsed once and kept; this drops them.
void ForgetTemplateFiles();
/// Reads ahead (`Assets::ReadAhead`) every template file that has not been parsed yet.
void ReadTemplatesAhead();

}  // namespace engine
