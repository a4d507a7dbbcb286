/*
 * Expands scene and template descriptions into trees of `ObjectPlan`, with the templates, repeats
 * and conditions worked out. `AddObjects` turns a description into any number of plans, and
 * `PlanOne` makes one of them: it starts from the plan of the template in "use", if there is one,
 * and `Change` lays the object's own keys, children and "set" on top. `UseTemplate` calls
 * `PlanOne` in turn for the template's file, so the two recurse until a file uses no other. Parsed
 * template files are shared by all plans through `g_templateFiles`.
 */
#include "engine/assets/Templates.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Parameters.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// Uses may be nested 32 deep; the 33rd is taken for a template that leads back to itself.
constexpr int kDeepestUse = 32;
constexpr int kMostRepeats = 1000;

// Planning keeps references to these nodes while nested templates add more files. A `std::map`
// leaves its elements in place on insertion, so those references stay valid.
std::map<std::string, Node, std::less<>> g_templateFiles;

const Node& TemplateFile(std::string_view p_name, const Location& p_askedFrom) {
    auto found = g_templateFiles.find(p_name);
    if (found == g_templateFiles.end()) {
        const std::optional<AssetFile> file = Assets::Find(kTemplateFiles, p_name);
        if (!file) {
            throw ContentError(p_askedFrom, fmt::format("there is no template \"{}\"", p_name));
        }
        // Only a file that was found and parsed is kept; after a failure the next call looks for
        // it again.
        found = g_templateFiles.emplace(p_name, Assets::ParseFile(*file)).first;
    }
    return found->second;
}

bool IsOneOf(std::string_view p_key, std::initializer_list<std::string_view> p_keys) {
    return std::ranges::find(p_keys, p_key) != p_keys.end();
}

// Keeps the order in which keys first appear. A null for a key that is already there changes
// nothing, so an object that writes a component with no fields keeps the fields its template gave
// it.
void MergeEntry(std::vector<Node::Entry>& p_entries, const std::string& p_key, const Node& p_value) {
    const auto found = std::ranges::find(p_entries, p_key, &Node::Entry::key);
    if (found == p_entries.end()) {
        p_entries.push_back({p_key, p_value});
    } else if (p_value) {
        found->value = found->value.MergedWith(p_value);
    }
}

// Takes the first child with the right name at each level and does not go back to try another.
ObjectPlan* FindBelow(ObjectPlan& p_plan, std::span<const std::string> p_names) {
    ObjectPlan* plan = &p_plan;
    for (const std::string& name : p_names) {
        const auto child = std::ranges::find(plan->children, name, &ObjectPlan::name);
        if (child == plan->children.end()) {
            return nullptr;
        }
        plan = &*child;
    }
    return plan;
}

// The path may begin at any depth: "arm/hand" is tried from this object, then from its children,
// and so on down. The search ends at a match, so nothing beneath the object it started from is
// looked at.
void CollectMatches(ObjectPlan& p_plan, std::span<const std::string> p_names, std::vector<ObjectPlan*>& p_matches) {
    if (ObjectPlan* match = FindBelow(p_plan, p_names)) {
        p_matches.push_back(match);
        return;
    }
    for (ObjectPlan& child : p_plan.children) {
        CollectMatches(child, p_names, p_matches);
    }
}

// The result points into a `children` vector, so it holds only until objects are added to that
// vector.
ObjectPlan& FindToChange(ObjectPlan& p_plan, const std::string& p_path, const Location& p_where) {
    std::vector<ObjectPlan*> matches;
    CollectMatches(p_plan, Split(p_path, '/'), matches);
    if (matches.size() != 1) {
        throw ContentError(p_where, fmt::format("\"{}\" has {} \"{}\" to set", p_plan.name,
                                                matches.empty() ? "no" : "more than one", p_path));
    }
    return *matches[0];
}

// Serves one call from outside. `m_depth` is not lowered when an error is thrown, so a planner
// must not be used again after one.
class Planner {
public:
    void AddObjects(const Node& p_description, const Parameters& p_parameters, std::vector<ObjectPlan>& p_plans) {
        if (Parameters::IsReference(p_description)) {
            // The value may be a list, a single description or a null, so it goes through the same
            // choice again; a null adds nothing.
            AddObjects(p_parameters.Apply(p_description), p_parameters, p_plans);
        } else if (p_description.IsList()) {
            for (const Node& item : p_description.Items()) {
                AddObjects(item, p_parameters, p_plans);
            }
        } else if (p_description) {
            for (const Node& values : Repetitions(p_description, p_parameters)) {
                const Parameters parameters(values, &p_parameters);
                // The condition is judged separately for each copy, with that copy's names known,
                // so it can depend on `$index` or `$item`.
                if (IsWanted(p_description["if"], parameters)) {
                    p_plans.push_back(PlanOne(p_description, parameters));
                }
            }
        }
    }

    ObjectPlan UseTemplate(std::string_view p_name, const Node& p_arguments, const Location& p_askedFrom) {
        if (++m_depth > kDeepestUse) {
            throw ContentError(p_askedFrom, fmt::format("the template \"{}\" uses itself", p_name));
        }
        const Node& file = TemplateFile(p_name, p_askedFrom);
        // The outer scope is the theme and not the caller's, so a template sees nothing of the
        // place that uses it beyond its arguments.
        const Parameters parameters(FillParameters(p_name, file["params"], p_arguments), &Parameters::Theme());
        ObjectPlan plan = PlanOne(file.Without("params"), parameters);
        if (!file["name"]) {
            // "ui/button" gives "button". Without a slash, `rfind` returns `npos`, which wraps to
            // 0 when 1 is added, and the whole name is taken. A name inherited from a template
            // that this file uses is replaced as well.
            plan.name = p_name.substr(p_name.rfind('/') + 1);
        }
        --m_depth;
        return plan;
    }

private:
    static bool IsWanted(const Node& p_condition, const Parameters& p_parameters) {
        const Node value = p_parameters.Apply(p_condition);
        // A missing "if" means yes. One that is written but comes out as null or "false" means no;
        // other values, "0" among them, mean yes.
        return !p_condition || (value && !(value.IsScalar() && value.AsString() == "false"));
    }

    /// The extra parameters of each copy; one empty set for an object that is not repeated.
    static std::vector<Node> Repetitions(const Node& p_description, const Parameters& p_parameters) {
        if (!p_description["each"] && !p_description["repeat"]) {
            return {Node()};
        }
        const Node each = p_parameters.Apply(p_description["each"]);
        const Node repeat = p_parameters.Apply(p_description["repeat"]);
        // "each" wins when both have a value. When both come out as null, `Items` is empty and
        // there are no copies; a negative "repeat" gives none either.
        const int count = repeat && !each ? repeat.AsInt() : static_cast<int>(each.Items().size());
        if (count > kMostRepeats) {
            p_description.Fail(fmt::format("expected at most {} repeats", kMostRepeats));
        }
        std::vector<Node> repetitions;
        for (int index = 0; index < count; ++index) {
            const Node item = each ? each.Items()[static_cast<std::size_t>(index)] : Node();
            const Node values = Node::Map({{"index", Node::Scalar(std::to_string(index), p_description.Where())},
                                           {"number", Node::Scalar(std::to_string(index + 1), p_description.Where())},
                                           {"item", item}});
            // With "repeat: 2" the copies get index 0 and 1, and number 1 and 2. The keys of an
            // item that is a map become names of their own: for {x: 5} both `$x` and `$item.x` are
            // 5, and an item's own "index" replaces the counter.
            repetitions.push_back(item.IsMap() ? values.MergedWith(item) : values);
        }
        return repetitions;
    }

    /// Objects that are handed to a template must be repeated, or left out, while their own `$names` are known.
    static Node Unrolled(const Node& p_node, const Parameters& p_parameters) {
        if (p_node.IsMap()) {
            std::vector<Node::Entry> entries;
            for (const Node::Entry& entry : p_node.Entries()) {
                entries.push_back({entry.key, Unrolled(entry.value, p_parameters)});
            }
            return Node::Map(std::move(entries), p_node.Where());
        }
        if (!p_node.IsList()) {
            return p_node;
        }
        std::vector<Node> items;
        for (const Node& item : p_node.Items()) {
            if (!item.IsMap() || !(item["each"] || item["repeat"] || item["if"])) {
                // References in such an item stay unresolved here; `PlanOne` applies the caller's
                // names to the whole result afterwards.
                items.push_back(Unrolled(item, p_parameters));
                continue;
            }
            for (const Node& values : Repetitions(item, p_parameters)) {
                const Parameters parameters(values, &p_parameters);
                if (IsWanted(item["if"], parameters)) {
                    // The three keys are removed because they have been dealt with; otherwise the
                    // template would repeat or test the object again.
                    const Node once = item.Without("each").Without("repeat").Without("if");
                    // The inner lists are unrolled before the names are replaced, since a nested
                    // repeat has an `$index` of its own that is not known out here.
                    items.push_back(parameters.Apply(Unrolled(once, parameters)));
                }
            }
        }
        return Node::List(std::move(items), p_node.Where());
    }

    /// A default may use the parameters before it.
    static Node FillParameters(std::string_view p_template, const Node& p_declared, const Node& p_arguments) {
        const std::span<const Node::Entry> declared = p_declared.Entries();
        for (const Node::Entry& argument : p_arguments.Entries()) {
            if (std::ranges::find(declared, argument.key, &Node::Entry::key) == declared.end()) {
                argument.value.Fail(
                    fmt::format("the template \"{}\" has no parameter \"{}\"", p_template, argument.key));
            }
        }
        const std::span<const Node::Entry> given = p_arguments.Entries();
        std::vector<Node::Entry> values;
        for (const Node::Entry& parameter : declared) {
            const auto argument = std::ranges::find(given, parameter.key, &Node::Entry::key);
            // A null that was written as an argument counts as given and hides the default. An
            // argument such as `$tint` whose value is null has already been dropped by `Apply`, so
            // there the default is used.
            values.push_back(
                {parameter.key, argument != given.end()
                                    ? argument->value
                                    : Parameters(Node::Map(values), &Parameters::Theme()).Apply(parameter.value)});
        }
        return Node::Map(std::move(values));
    }

    ObjectPlan PlanOne(const Node& p_description, const Parameters& p_parameters) {
        ObjectPlan plan;
        // A "use" that comes out as null means no template, and a "with" beside it is then an
        // error.
        if (const Node use = p_parameters.Apply(p_description["use"])) {
            const Node arguments = p_parameters.Apply(Unrolled(p_description["with"], p_parameters));
            plan = UseTemplate(use.AsString(), arguments, use.Where());
        } else if (p_description["with"]) {
            p_description["with"].Fail("\"with\" needs a template to \"use\"");
        }
        // Replaces the place inside the template's file with that of the object that uses it.
        plan.where = p_description.Where();
        Change(plan, p_description, p_parameters);
        return plan;
    }

    void Change(ObjectPlan& p_plan, const Node& p_description, const Parameters& p_parameters) {
        std::vector<Node::Entry> own;
        // These keys are left out before the names are replaced: "children" and "set" may hold
        // repeats whose `$index` is not known yet, and looking it up here would throw.
        std::ranges::copy_if(p_description.Entries(), std::back_inserter(own), [](const Node::Entry& p_entry) {
            return !IsOneOf(p_entry.key, {"use", "with", "if", "each", "repeat", "children", "set"});
        });
        const Node applied = p_parameters.Apply(Node::Map(std::move(own), p_description.Where()));
        for (const auto& [key, value] : applied.Entries()) {
            if (key == "name") {
                p_plan.name = value.AsString();
            } else if (IsOneOf(key, {"active", "layer", "position", "rotation", "scale"})) {
                MergeEntry(p_plan.settings, key, value);
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                MergeEntry(p_plan.components, key, value);
            } else {
                value.Fail(
                    fmt::format("unknown key \"{}\"; expected a component, or one of: name, active, layer, "
                                "position, rotation, scale, children, use, with, set, if, repeat, each",
                                key));
            }
        }
        // The object's children are added after the template's, and before "set" is handled, so
        // that "set" can reach both.
        AddObjects(p_description["children"], p_parameters, p_plan.children);

        const Node changes = Resolved(p_description["set"], p_parameters);
        for (const auto& [path, change] : changes.Entries()) {
            // A change is treated like an object's own keys, so it can add children and hold a
            // "set" of its own. The recursion adds only below the object that was found, which
            // therefore stays where it is.
            Change(FindToChange(p_plan, p_parameters.ApplyToText(path, change.Where()), change.Where()),
                   Resolved(change, p_parameters), p_parameters);
        }
    }

    /// Follows a `$name`, but leaves what is written in place for later, when its own repeats are known.
    static Node Resolved(const Node& p_node, const Parameters& p_parameters) {
        return Parameters::IsReference(p_node) ? p_parameters.Apply(p_node) : p_node;
    }

    int m_depth = 0;
};

}  // namespace

std::vector<ObjectPlan> PlanObjects(const Node& p_descriptions) {
    std::vector<ObjectPlan> plans;
    Planner().AddObjects(p_descriptions, Parameters::Theme(), plans);
    return plans;
}

ObjectPlan PlanTemplate(std::string_view p_name, const Location& p_askedFrom) {
    return Planner().UseTemplate(p_name, {}, p_askedFrom);
}

bool TemplateHasParameters(std::string_view p_name) {
    // Any "params" that is not null counts, even an empty map. An unknown template throws, with no
    // place in the message.
    return static_cast<bool>(TemplateFile(p_name, {})["params"]);
}

void ReadTemplatesAhead() {
    std::vector<AssetFile> files;
    for (const std::string& name : Assets::List(kTemplateFiles)) {
        if (!g_templateFiles.contains(name)) {
            if (std::optional<AssetFile> file = Assets::Find(kTemplateFiles, name)) {
                files.push_back(*std::move(file));
            }
        }
    }
    // Nothing enters `g_templateFiles` here; `TemplateFile` still parses a file when it is first
    // needed.
    Assets::ReadAhead(std::move(files));
}

void ForgetTemplateFiles() {
    // Must not run while a plan is being made, since `UseTemplate` holds a reference into the map.
    g_templateFiles.clear();
}

}  // namespace engine
