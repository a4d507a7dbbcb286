/*
 * Turns YAML text into a tree of nodes that remember their file and line, and reads typed values
 * out of it. Node::Parse feeds the parser's events to a DocumentBuilder, which keeps a stack of
 * open collections and adds each to its parent once it closes. Nodes hold their content through
 * shared pointers to const data, so copies and aliases share it, and Without and MergedWith make
 * new maps. The As functions convert on demand and report a mismatch as a ContentError at the
 * node's place.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// A few aliases can repeat a value without end.
constexpr std::size_t kDeepestNesting = 100;
// Counts values with aliases spelled out. Since no stored value exceeds this, adding one to its
// parent stays far below the limit of an int.
constexpr int kMostValues = 1'000'000;

/// Builds the one document of a file from the parser's events.
class DocumentBuilder : public YAML::EventHandler {
public:
    explicit DocumentBuilder(std::string_view p_file) : m_file(p_file), m_root(Node::Null({p_file, 1})) {}

    const Node& Root() const { return m_root; }

private:
    /// A value, with its size once every alias in it is spelled out.
    struct Value {
        Node node;
        // A scalar counts 1 and a collection 1 plus its contents, keys included, so both [a, b]
        // and {a: 1} count 3.
        int count = 1;
        // 0 for a scalar or an empty collection, 1 for a list of scalars.
        std::size_t depth = 0;
    };

    struct OpenCollection {
        Location where;
        YAML::anchor_t anchor = YAML::NullAnchor;
        bool isMap = false;
        Value value;  // its node is made last
        Node key;     // waiting for its value
        std::vector<Node> items;
        std::vector<Node::Entry> entries;
    };

    // The parser takes whatever can't continue a document, such as a line that is indented too little, for the next.
    void OnDocumentStart(const YAML::Mark& p_mark) override {
        // The flag outlives a single document because Parse uses one builder for the whole file.
        if (std::exchange(m_hasStarted, true)) {
            throw ContentError(At(p_mark), "expected the end of the file; check the indentation and the brackets");
        }
    }

    void OnDocumentEnd() override {}

    // The parser places an empty value at whatever follows it.
    void OnNull(const YAML::Mark&, YAML::anchor_t p_anchor) override {
        // In a map this is the line of the key that has no value, in a list the line where the
        // list starts.
        Location where = m_root.Where();
        if (!m_open.empty()) {
            where = m_open.back().key ? m_open.back().key.Where() : m_open.back().where;
        }
        Add({Node::Null(where)}, p_anchor);
    }

    void OnAlias(const YAML::Mark& p_mark, YAML::anchor_t p_anchor) override {
        // A collection is stored under its anchor only when it closes, so an alias inside it finds
        // nothing.
        const auto found = m_anchored.find(p_anchor);
        if (found == m_anchored.end()) {
            throw ContentError(At(p_mark), "an alias can't name the value that it stands in");
        }
        // The node keeps the place where it was anchored, so a fault in it points there and not at
        // the alias.
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& p_mark, const std::string&, YAML::anchor_t p_anchor,
                  const std::string& p_text) override {
        // The tag is ignored, so a scalar stays text until an As function converts it, and "5" in
        // quotes still reads as a number.
        Add({Node::Scalar(p_text, At(p_mark))}, p_anchor);
    }

    void OnSequenceStart(const YAML::Mark& p_mark, const std::string&, YAML::anchor_t p_anchor,
                         YAML::EmitterStyle::value) override {
        Open({At(p_mark), p_anchor, false});
    }

    void OnMapStart(const YAML::Mark& p_mark, const std::string&, YAML::anchor_t p_anchor,
                    YAML::EmitterStyle::value) override {
        Open({At(p_mark), p_anchor, true});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // The parser counts lines from 0.
    Location At(const YAML::Mark& p_mark) const { return {m_file, p_mark.line + 1}; }

    void Open(OpenCollection p_collection) {
        m_open.push_back(std::move(p_collection));
        CheckSize();
    }

    void Close() {
        // Taken off the stack before Add, which would otherwise put the collection into itself.
        OpenCollection closed = std::move(m_open.back());
        m_open.pop_back();
        closed.value.node = closed.isMap ? Node::Map(std::move(closed.entries), closed.where)
                                         : Node::List(std::move(closed.items), closed.where);
        Add(closed.value, closed.anchor);
    }

    // Hands a finished value to the innermost open collection, or makes it the root if none is
    // open. In a map, calls alternate between key and value, and the pending key tells which one
    // is due.
    void Add(const Value& p_value, YAML::anchor_t p_anchor) {
        if (p_anchor != YAML::NullAnchor) {
            m_anchored[p_anchor] = p_value;
        }
        if (m_open.empty()) {
            m_root = p_value.node;
            return;
        }
        OpenCollection& parent = m_open.back();
        parent.value.count += p_value.count;
        parent.value.depth = std::max(parent.value.depth, p_value.depth + 1);
        CheckSize();
        if (!parent.isMap) {
            parent.items.push_back(p_value.node);
        } else if (parent.key) {
            // Emptying the key makes the next value count as a key again.
            parent.entries.push_back({std::exchange(parent.key, {}).AsString(), p_value.node});
        } else {
            CheckKey(p_value.node, parent.entries);
            parent.key = p_value.node;
        }
    }

    void CheckSize() const {
        const OpenCollection& innermost = m_open.back();
        // Adds the levels still open to the depth inside the innermost one. 99 nested lists around
        // a scalar give 99 + 1 = 100 and pass; one more list fails.
        if (m_open.size() + innermost.value.depth > kDeepestNesting || innermost.value.count > kMostValues) {
            throw ContentError(innermost.where, "the values are nested too deeply, or repeated too often");
        }
    }

    static void CheckKey(const Node& p_key, std::span<const Node::Entry> p_earlier) {
        if (!p_key.IsScalar()) {
            p_key.Fail("expected a name as the key");
        }
        if (std::ranges::find(p_earlier, p_key.AsString(), &Node::Entry::key) != p_earlier.end()) {
            p_key.Fail(fmt::format("\"{}\" is given twice", p_key.AsString()));
        }
    }

    std::string_view m_file;
    Node m_root;
    bool m_hasStarted = false;
    std::vector<OpenCollection> m_open;
    std::map<YAML::anchor_t, Value> m_anchored;
};

// "#ff8000" becomes 0xff8000ff once the opaque alpha is appended, which gives red 1, green
// 128/255, blue 0 and alpha 1.
std::optional<Color> ParseHexColor(std::string_view p_text) {
    if (!p_text.starts_with('#') || (p_text.size() != 7 && p_text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = p_text.data() + p_text.size();
    // Stopping before the end means that a character is no hex digit. At most 8 digits remain
    // here, so the 32 bits can't overflow.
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
    // Files may be read on worker threads.
    static auto* names = new std::set<std::string, std::less<>>();
    static std::mutex guard;
    const std::scoped_lock lock(guard);
    return {*names->emplace(p_file).first, p_line};
}

std::string Location::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file);
}

// The text from what() includes the place if a file is known; place and bare message are also kept
// apart.
ContentError::ContentError(const Location& p_where, std::string_view p_message)
    : std::runtime_error(p_where.file.empty() ? std::string(p_message)
                                              : fmt::format("{}: {}", p_where.ToString(), p_message)),
      m_where(p_where),
      m_message(p_message) {}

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
        std::istringstream text(p_yaml);
        YAML::Parser parser(text);
        DocumentBuilder builder(file);
        // Goes on after the first document so that leftover text reaches OnDocumentStart and is
        // refused instead of being ignored.
        while (parser.HandleNextDocument(builder)) {
        }
        return builder.Root();
    } catch (const YAML::Exception& error) {
        throw ContentError({file, std::max(1, error.mark.line + 1)}, error.msg);
    }
}

const std::string& Node::AsString() const {
    if (!IsScalar()) {
        FailExpecting("a text");
    }
    // The stored pointer has no type of its own, so the kind must be checked before each such
    // cast. The reference lasts as long as some node shares the text.
    return *static_cast<const std::string*>(m_value.get());
}

bool Node::AsBool() const {
    // Only these exact spellings count; "yes" and "True" are refused.
    if (!IsScalar() || (AsString() != "true" && AsString() != "false")) {
        FailExpecting("true or false");
    }
    return AsString() == "true";
}

int Node::AsInt() const {
    const long long value = AsInt64();
    // With a 32-bit int, 3000000000 parses as a whole number but is refused here instead of
    // wrapping.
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
    // Refuses infinity and NaN, so callers get finite numbers only.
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

// A single number fills all places, so 2 read as a Vec3 gives (2, 2, 2). Otherwise the list must
// have exactly as many items as the span. It writes every number or throws, which is why callers
// can pass an unfilled array.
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
    // Text that is no hex colour falls through with no items and ends in the error below.
    if (const std::optional<Color> color = IsScalar() ? ParseHexColor(AsString()) : std::nullopt) {
        return *color;
    }
    const std::span<const Node> items = IsList() ? Items() : std::span<const Node>();
    if (items.size() == 2) {
        // The first item is a colour in any accepted form, so ["#ff8000", 0.5] is that orange at
        // half alpha.
        return items[0].AsColor().WithAlpha(items[1].AsFloat());
    }
    if (items.size() != 3 && items.size() != 4) {
        FailExpecting("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, [r, g, b, a] or [colour, alpha]");
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items.size() == 4 ? items[3].AsFloat() : 1.0f};
}

std::span<const Node> Node::Items() const {
    // A key without a value reads as an empty list. The span points into the shared data, so a
    // node that holds it must outlive its use.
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
    // Being null, it has no entries either, so lookups can be chained through missing keys. It has
    // no place, so an error raised on it names no file.
    static const Node absent;
    const std::span<const Entry> entries = Entries();
    const auto found = std::ranges::find(entries, p_key, &Entry::key);
    return found == entries.end() ? absent : found->value;
}

const Node& Node::Require(std::string_view p_key) const {
    const Node& value = (*this)[p_key];
    if (!value) {
        // Blames the map, because the absent node has no place to report.
        Fail(fmt::format("\"{}\" is missing", p_key));
    }
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> p_keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(p_keys, entry.key) == p_keys.end()) {
            // An entry keeps no place for its key, so the value's is used. For a key with an empty
            // value that is the key's own line.
            entry.value.Fail(
                fmt::format("unknown key \"{}\"; expected one of: {}", entry.key, fmt::join(p_keys, ", ")));
        }
    }
}

// Keeps the map's place for later errors. A null node comes back as an empty map.
Node Node::Without(std::string_view p_key) const {
    std::vector<Entry> entries;
    std::ranges::copy_if(Entries(), std::back_inserter(entries),
                         [p_key](const Entry& p_entry) { return p_entry.key != p_key; });
    return Map(std::move(entries), m_where);
}

// Maps merge key by key at every depth, and anything else is replaced whole, lists included. {a:
// {x: 1, y: 2}, b: 1} with {a: {y: 3}, c: 4} gives {a: {x: 1, y: 3}, b: 1, c: 4}. An override that
// is null also replaces what was there.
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
    // The map takes the override's place, while inherited values keep theirs, so a fault in one
    // points at the base's file.
    return Map(std::move(entries), p_override.m_where);
}

void Node::Fail(std::string_view p_message) const {
    throw ContentError(m_where, p_message);
}

// Describes what is there by its kind: AsInt on [1, 2] reports "expected a whole number, found a
// list of 2".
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
