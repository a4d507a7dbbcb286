/*
 * Replaces `$name` references in YAML nodes with values found by walking a chain of scopes from
 * the innermost out to the theme. `Apply` rebuilds lists and maps recursively, hands a lone
 * reference to `LookUp`, which may give back a list or a map, and sends other texts that hold a
 * "$" through `Interpolate`. The scope without an outer one is treated as the theme, which is read
 * on first use and kept until `ForgetTheme`. A scope holds a plain pointer to its outer one, which
 * must therefore outlive it.
 */
#include "engine/assets/Parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::optional<Parameters> g_theme;

bool IsNameCharacter(unsigned char p_character) {
    return std::isalnum(p_character) || p_character == '_' || p_character == '.';
}

Parameters ReadTheme() {
    std::vector<Node::Entry> entries;
    if (const std::optional<AssetFile> file = Assets::Find({"", ".yaml"}, "theme")) {
        const Node written = Node::Parse(file->ReadBytes(), file->Where().file);
        for (const Node::Entry& entry : written.Entries()) {
            // The entries read so far are the only scope here, so a theme value can use just the
            // ones written above it; a name from further down fails as unknown.
            entries.push_back({entry.key, Parameters(Node::Map(entries), nullptr).Apply(entry.value)});
        }
    }
    return {Node::Map(std::move(entries)), nullptr};
}

}  // namespace

const Parameters& Parameters::Theme() {
    if (!g_theme) {
        g_theme = ReadTheme();
    }
    return *g_theme;
}

void Parameters::ForgetTheme() {
    // This ends every reference that `Theme` gave out, so no `Parameters` that has the theme as
    // its outer scope may be used afterwards.
    g_theme.reset();
}

bool Parameters::IsReference(const Node& p_node) {
    if (!p_node.IsScalar()) {
        return false;
    }
    const std::string_view text = p_node.AsString();
    // A text such as "$5" counts as a reference to "5". A literal one is written "$$5", which
    // fails this test and becomes "$5" in `Interpolate`.
    return text.size() > 1 && text[0] == '$' && std::ranges::all_of(text.substr(1), IsNameCharacter);
}

Node Parameters::Apply(const Node& p_node) const {
    if (IsReference(p_node)) {
        return LookUp(std::string_view(p_node.AsString()).substr(1), p_node.Where());
    }
    if (p_node.IsScalar() && Contains(p_node.AsString(), "$")) {
        return Node::Scalar(Interpolate(p_node.AsString(), p_node.Where()), p_node.Where());
    }
    if (p_node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : p_node.Items()) {
            // An item that turns into a null is dropped, so an unset parameter leaves no gap; a
            // null that was written in the list stays.
            if (Node value = Apply(item); value || !item) {
                items.push_back(std::move(value));
            }
        }
        return Node::List(std::move(items), p_node.Where());
    }
    return p_node.IsMap() ? ApplyToMap(p_node) : p_node;
}

std::string Parameters::ApplyToText(const std::string& p_text, const Location& p_where) const {
    return Contains(p_text, "$") ? Apply(Node::Scalar(p_text, p_where)).AsString() : p_text;
}

Node Parameters::ApplyToMap(const Node& p_map) const {
    // Gathers what "<<" brings in. A later merge wins over an earlier one, and the map's own
    // entries win over them all, wherever "<<" stands among them.
    Node beneath;
    std::vector<Node::Entry> entries;
    for (const Node::Entry& entry : p_map.Entries()) {
        Node value = Apply(entry.value);
        const Node key = Apply(Node::Scalar(entry.key, entry.value.Where()));
        if (!key || (!value && entry.value)) {
            continue;
        }
        if (entry.key != "<<") {
            entries.push_back({key.AsString(), std::move(value)});
            continue;
        }
        for (const Node& merged : value.IsList() ? value.Items() : std::span<const Node>(&value, 1)) {
            if (!merged.IsMap()) {
                entry.value.Fail("expected a map, or a list of maps, after \"<<\"");
            }
            beneath = beneath.MergedWith(merged);
        }
    }
    return beneath.MergedWith(Node::Map(std::move(entries), p_map.Where()));
}

Node Parameters::LookUp(std::string_view p_path, const Location& p_where) const {
    const std::vector<std::string> names = Split(p_path, '.');
    for (const Parameters* level = this; level; level = level->m_outer) {
        const std::span<const Node::Entry> entries = level->m_values.Entries();
        const auto found = std::ranges::find(entries, names[0], &Node::Entry::key);
        if (found == entries.end()) {
            continue;
        }
        // The innermost scope that has the first name decides, even when its value is null; the
        // rest of the path is not looked for further out.
        Node value = found->value;
        for (const std::string& name : std::span(names).subspan(1)) {
            if (value && !value.IsMap()) {
                throw ContentError(p_where,
                                   fmt::format("${} is not a map; within a text, write ${{{}}}", names[0], names[0]));
            }
            // The copy is made first because `value[name]` is a reference that may lie inside the
            // map `value` is about to let go of.
            value = Node(value[name]);
            // A parameter's map may leave a key out; a key that the theme lacks is a misspelling.
            if (!value && !level->m_outer) {
                throw ContentError(p_where, fmt::format("the theme has no ${}", p_path));
            }
        }
        // A null takes the place of the reference, so that a later error points to where the name
        // was used.
        return value ? value : Node::Null(p_where);
    }
    throw ContentError(p_where, fmt::format("${} is neither a parameter nor in the theme", names[0]));
}

std::string Parameters::Interpolate(std::string_view p_text, const Location& p_where) const {
    std::string text;
    while (!p_text.empty()) {
        const std::size_t close = p_text.starts_with("${") ? p_text.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const Node value = LookUp(p_text.substr(2, close - 2), p_where);
            text += value ? value.AsString() : std::string();
            p_text.remove_prefix(close + 1);
        } else {
            text += p_text[0];
            // "$$" puts out one "$" and skips both, so "$${x}" becomes "${x}" without a look-up. A
            // single "$" inside a longer text stays as it is.
            p_text.remove_prefix(p_text.starts_with("$$") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace engine
