#pragma once

#include <string_view>

#include "engine/assets/Node.h"

namespace engine {

/// The `$names` that a piece of content can use: its own, then those of what surrounds it, and last the theme's.
class Parameters {
public:
    Parameters(Node p_values, const Parameters* p_outer) : m_values(std::move(p_values)), m_outer(p_outer) {}

    /// The keys of content/theme.yaml.
    static const Parameters& Theme();
    static void ForgetTheme();

    /// The value with every `$name` replaced and every `<<` merged; see docs/content.md.
    Node Apply(const Node& p_node) const;
    /// The text with every `$name` replaced, as for a key.
    std::string ApplyToText(const std::string& p_text, const Location& p_where) const;
    /// Whether this is exactly one `$name`.
    static bool IsReference(const Node& p_node);

private:
    Node LookUp(std::string_view p_path, const Location& p_where) const;
    std::string Interpolate(std::string_view p_text, const Location& p_where) const;
    Node ApplyToMap(const Node& p_map) const;

    Node m_values;
    const Parameters* m_outer;
};

}  // namespace engine
