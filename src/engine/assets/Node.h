#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A place in a content file.
struct Location {
    std::string_view file;  // interned: valid for the whole run
    int line = 0;

    /// From any thread.
    static Location In(std::string_view p_file, int p_line = 0);
    /// "content/scenes/title.yaml:12".
    std::string ToString() const;
};

/// A fault in the content. `what()` is "file:line: what was expected".
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& p_where, std::string_view p_message);

    const Location& Where() const { return m_where; }
    /// What was expected, without the place.
    const std::string& Message() const { return m_message; }

private:
    Location m_where;
    std::string m_message;
};

/// A value of a YAML file that knows where it was written. It is immutable and cheap to copy.
/// Every accessor throws a `ContentError` when the value has another shape.
class Node {
public:
    struct Entry;

    /// A null.
    Node() = default;
    static Node Null(Location p_where);
    static Node Scalar(std::string p_text, Location p_where = {});
    static Node List(std::vector<Node> p_items, Location p_where = {});
    static Node Map(std::vector<Entry> p_entries, Location p_where = {});

    /// Plain YAML, with no `$name` replaced; content files are read through `Assets::ReadYaml`.
    static Node Parse(const std::string& p_yaml, std::string_view p_fileName);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }
    const Location& Where() const { return m_where; }

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    long long AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A list of that many numbers, or one number for all of them.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a] from 0 to 1, or [colour, alpha].
    Color AsColor() const;

    /// A null has no items and no entries.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    /// A null when the key is absent.
    const Node& operator[](std::string_view p_key) const;
    const Node& Require(std::string_view p_key) const;
    /// Fails on any other key, so that a misspelling is never ignored.
    void AllowKeys(std::initializer_list<std::string_view> p_keys) const;
    Node Without(std::string_view p_key) const;
    /// Maps are merged key by key, at every depth; anything else is replaced.
    Node MergedWith(const Node& p_override) const;

    [[noreturn]] void Fail(std::string_view p_message) const;

private:
    enum class Kind { Null, Scalar, List, Map };

    [[noreturn]] void FailExpecting(std::string_view p_expected) const;
    void ReadNumbers(std::span<float> p_numbers) const;

    Kind m_kind = Kind::Null;
    Location m_where;
    std::shared_ptr<const void> m_value;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace engine
