/*
 * Holds the parts of reading and copying values that depend on no template parameter: a conversion
 * for each basic type, and helpers for enums, references, fixed-size lists and copied objects. The
 * templates in Values.h choose by the field's type and call back into these. The helpers report
 * bad input through Node::Fail, which does not return.
 */
#include "engine/scene/Values.h"

#include <cctype>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// An underscore goes in only where a capital follows a small letter: "HeavyRain" becomes
// "heavy_rain", but "HTTPServer" becomes "httpserver". The letters are unsigned because
// std::isupper and its kin are undefined for negative values.
std::string SnakeCase(std::string_view p_name) {
    std::string snake;
    unsigned char previous = 0;
    for (const unsigned char letter : p_name) {
        if (std::isupper(letter) && std::islower(previous)) {
            snake += '_';
        }
        snake += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return snake;
}

}  // namespace

int detail::ReadEnum(const Node& p_node, std::span<const std::string_view> p_names) {
    if (const std::optional<int> value = FindEnumerator(p_names, p_node.AsString())) {
        return *value;
    }
    std::vector<std::string> choices;
    for (const std::string_view name : p_names) {
        // An empty name marks a value that content cannot choose, so the message leaves it out.
        if (!name.empty()) {
            choices.push_back(SnakeCase(name));
        }
    }
    p_node.Fail(fmt::format("expected one of {}; found \"{}\"", Join(choices, ", "), p_node.AsString()));
}

Object& detail::ResolveReference(const Node& p_node, const Scope& p_scope) {
    return p_scope.Resolve(p_node.AsString(), p_node.Where());
}

void detail::FailMissingComponent(const Node& p_node, const std::type_info& p_wanted) {
    p_node.Fail(fmt::format("expected a {} on \"{}\"", ShortTypeName(p_wanted), p_node.AsString()));
}

// The span is only a view of the node's items, so it must not outlive them.
std::span<const Node> detail::ItemsOfSize(const Node& p_node, std::size_t p_size) {
    if (p_node.Items().size() != p_size) {
        p_node.Fail(fmt::format("expected a list of {}", p_size));
    }
    return p_node.Items();
}

// Null means "keep the old reference": the original is dead, or it was not among the things
// copied. A dead original's slot is not even looked up.
Tracked* detail::FindCopy(Lifetime p_original, const CopyMap& p_copies) {
    const auto found = p_original.IsAlive() ? p_copies.find(p_original.slot) : p_copies.end();
    return found == p_copies.end() ? nullptr : found->second;
}

void ReadValue(const Node& p_node, bool& p_value, const Scope&) {
    p_value = p_node.AsBool();
}

void ReadValue(const Node& p_node, float& p_value, const Scope&) {
    p_value = p_node.AsFloat();
}

void ReadValue(const Node& p_node, double& p_value, const Scope&) {
    p_value = p_node.AsDouble();
}

void ReadValue(const Node& p_node, int& p_value, const Scope&) {
    p_value = p_node.AsInt();
}

void ReadValue(const Node& p_node, std::string& p_value, const Scope&) {
    // A node that tests false gives an empty string without AsString being called.
    p_value = p_node ? p_node.AsString() : std::string();
}

void ReadValue(const Node& p_node, Vec2& p_value, const Scope&) {
    p_value = p_node.AsVec2();
}

void ReadValue(const Node& p_node, Vec3& p_value, const Scope&) {
    p_value = p_node.AsVec3();
}

void ReadValue(const Node& p_node, Vec4& p_value, const Scope&) {
    p_value = p_node.AsVec4();
}

void ReadValue(const Node& p_node, Color& p_value, const Scope&) {
    p_value = p_node.AsColor();
}

void ReadValue(const Node& p_node, Rect& p_value, const Scope&) {
    const Vec4 numbers = p_node.AsVec4();
    p_value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const Node& p_node, Node& p_value, const Scope&) {
    p_value = p_node;
}

}  // namespace engine
