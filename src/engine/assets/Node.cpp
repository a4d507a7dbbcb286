#include "engine/assets/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// An alias can name the value that it stands in, or repeat a large one without end.
constexpr int kDeepestNesting = 100;
constexpr int kMostValues = 1'000'000;

class YamlConverter {
public:
    explicit YamlConverter(std::string_view p_file) : m_file(p_file) {}

    Node Convert(const YAML::Node& p_yaml, int p_line, int p_depth) {
        // The parser places an empty value at whatever follows it.
        const Location where{m_file, p_yaml.IsNull() ? p_line : p_yaml.Mark().line + 1};
        if (p_depth > kDeepestNesting || ++m_count > kMostValues) {
            throw ContentError(where, "the values are nested too deeply, or repeated too often");
        }
        if (p_yaml.IsScalar()) {
            return Node::Scalar(p_yaml.Scalar(), where);
        }
        if (p_yaml.IsSequence()) {
            std::vector<Node> items;
            for (const YAML::Node& item : p_yaml) {
                items.push_back(Convert(item, where.line, p_depth + 1));
            }
            return Node::List(std::move(items), where);
        }
        return p_yaml.IsMap() ? ConvertMap(p_yaml, where, p_depth) : Node::Null(where);
    }

private:
    Node ConvertMap(const YAML::Node& p_yaml, const Location& p_where, int p_depth) {
        std::vector<Node::Entry> entries;
        for (const auto& entry : p_yaml) {
            const Location keyWhere{m_file, entry.first.Mark().line + 1};
            if (!entry.first.IsScalar()) {
                throw ContentError(keyWhere, "expected a name as the key");
            }
            const std::string& key = entry.first.Scalar();
            if (std::ranges::find(entries, key, &Node::Entry::key) != entries.end()) {
                throw ContentError(keyWhere, fmt::format("\"{}\" is given twice", key));
            }
            entries.push_back({key, Convert(entry.second, keyWhere.line, p_depth + 1)});
        }
        return Node::Map(std::move(entries), p_where);
    }

    std::string_view m_file;
    int m_count = 0;
};

std::optional<Color> ParseHexColor(std::string_view p_text) {
    if (!p_text.starts_with('#') || (p_text.size() != 7 && p_text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = p_text.data() + p_text.size();
    if (std::from_chars(p_text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (p_text.size() == 7) {
        bits = bits << 8 | 0xffu;
    }
    const auto channel = [bits](int p_shift) { return static_cast<float>(bits >> p_shift & 0xffu) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

Location Location::In(std::string_view p_file, int p_line) {
    static auto* names = new std::set<std::string, std::less<>>();
    return {*names->emplace(p_file).first, p_line};
}

std::string Location::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file);
}

ContentError::ContentError(const Location& p_where, std::string_view p_message)
    : std::runtime_error(p_where.file.empty() ? std::string(p_message)
                                              : fmt::format("{}: {}", p_where.ToString(), p_message)) {}

Node Node::Null(Location p_where) {
    Node node;
    node.m_where = p_where;
    return node;
}

Node Node::Scalar(std::string p_text, Location p_where) {
    Node node = Null(p_where);
    node.m_kind = Kind::Scalar;
    node.m_value = std::make_shared<const std::string>(std::move(p_text));
    return node;
}

Node Node::List(std::vector<Node> p_items, Location p_where) {
    Node node = Null(p_where);
    node.m_kind = Kind::List;
    node.m_value = std::make_shared<const std::vector<Node>>(std::move(p_items));
    return node;
}

Node Node::Map(std::vector<Entry> p_entries, Location p_where) {
    Node node = Null(p_where);
    node.m_kind = Kind::Map;
    node.m_value = std::make_shared<const std::vector<Entry>>(std::move(p_entries));
    return node;
}

Node Node::Parse(const std::string& p_yaml, std::string_view p_fileName) {
    const std::string_view file = Location::In(p_fileName).file;
    try {
        return YamlConverter(file).Convert(YAML::Load(p_yaml), 1, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError({file, std::max(1, error.mark.line + 1)}, error.msg);
    }
}

const std::string& Node::AsString() const {
    if (!IsScalar()) {
        FailExpecting("a text");
    }
    return *static_cast<const std::string*>(m_value.get());
}

bool Node::AsBool() const {
    if (!IsScalar() || (AsString() != "true" && AsString() != "false")) {
        FailExpecting("true or false");
    }
    return AsString() == "true";
}

int Node::AsInt() const {
    const long long value = AsInt64();
    if (!std::in_range<int>(value)) {
        FailExpecting("a smaller whole number");
    }
    return static_cast<int>(value);
}

long long Node::AsInt64() const {
    const std::optional<long long> value = IsScalar() ? ParseInt64(AsString()) : std::nullopt;
    if (!value) {
        FailExpecting("a whole number");
    }
    return *value;
}

float Node::AsFloat() const {
    const std::optional<float> value = IsScalar() ? ParseFloat(AsString()) : std::nullopt;
    if (!value || !std::isfinite(*value)) {
        FailExpecting("a number");
    }
    return *value;
}

double Node::AsDouble() const {
    const std::optional<double> value = IsScalar() ? ParseDouble(AsString()) : std::nullopt;
    if (!value || !std::isfinite(*value)) {
        FailExpecting("a number");
    }
    return *value;
}

void Node::ReadNumbers(std::span<float> p_numbers) const {
    if (IsScalar()) {
        std::ranges::fill(p_numbers, AsFloat());
    } else if (IsList() && Items().size() == p_numbers.size()) {
        std::ranges::transform(Items(), p_numbers.begin(), &Node::AsFloat);
    } else {
        FailExpecting(fmt::format("a list of {} numbers", p_numbers.size()));
    }
}

Vec2 Node::AsVec2() const {
    std::array<float, 2> numbers;
    ReadNumbers(numbers);
    return {numbers[0], numbers[1]};
}

Vec3 Node::AsVec3() const {
    std::array<float, 3> numbers;
    ReadNumbers(numbers);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec4 Node::AsVec4() const {
    std::array<float, 4> numbers;
    ReadNumbers(numbers);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color Node::AsColor() const {
    if (const std::optional<Color> color = IsScalar() ? ParseHexColor(AsString()) : std::nullopt) {
        return *color;
    }
    const std::span<const Node> items = IsList() ? Items() : std::span<const Node>();
    if (items.size() == 2) {
        return items[0].AsColor().WithAlpha(items[1].AsFloat());
    }
    if (items.size() != 3 && items.size() != 4) {
        FailExpecting("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, [r, g, b, a] or [colour, alpha]");
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1.0f};
}

std::span<const Node> Node::Items() const {
    if (IsNull()) {
        return {};
    }
    if (!IsList()) {
        FailExpecting("a list");
    }
    return *static_cast<const std::vector<Node>*>(m_value.get());
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) {
        return {};
    }
    if (!IsMap()) {
        FailExpecting("a map of names and values");
    }
    return *static_cast<const std::vector<Entry>*>(m_value.get());
}

const Node& Node::operator[](std::string_view p_key) const {
    static const Node absent;
    const std::span<const Entry> entries = Entries();
    const auto found = std::ranges::find(entries, p_key, &Entry::key);
    return found == entries.end() ? absent : found->value;
}

const Node& Node::Require(std::string_view p_key) const {
    const Node& value = (*this)[p_key];
    if (!value) {
        Fail(fmt::format("\"{}\" is missing", p_key));
    }
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> p_keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(p_keys, entry.key) == p_keys.end()) {
            entry.value.Fail(
                fmt::format("unknown key \"{}\"; expected one of: {}", entry.key, fmt::join(p_keys, ", ")));
        }
    }
}

Node Node::Without(std::string_view p_key) const {
    std::vector<Entry> entries;
    std::ranges::copy_if(Entries(), std::back_inserter(entries),
                         [p_key](const Entry& p_entry) { return p_entry.key != p_key; });
    return Map(std::move(entries), m_where);
}

Node Node::MergedWith(const Node& p_override) const {
    if (!IsMap() || !p_override.IsMap()) {
        return p_override;
    }
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    for (const Entry& entry : p_override.Entries()) {
        const auto found = std::ranges::find(entries, entry.key, &Entry::key);
        if (found == entries.end()) {
            entries.push_back(entry);
        } else {
            found->value = found->value.MergedWith(entry.value);
        }
    }
    return Map(std::move(entries), p_override.m_where);
}

void Node::Fail(std::string_view p_message) const {
    throw ContentError(m_where, p_message);
}

void Node::FailExpecting(std::string_view p_expected) const {
    std::string found = "nothing";
    if (IsScalar()) {
        found = fmt::format("\"{}\"", AsString());
    } else if (!IsNull()) {
        found = IsList() ? fmt::format("a list of {}", Items().size()) : "a map";
    }
    Fail(fmt::format("expected {}, found {}", p_expected, found));
}

}  // namespace engine
