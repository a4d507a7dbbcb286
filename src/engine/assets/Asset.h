#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Node.h"

namespace engine {

class CheckReport;
template <class T>
class Schema;

/// Where the assets of a type are kept.
struct AssetKind {
    std::string_view folder;
    /// Added to a name to give its file; empty when names carry their own ("hud/fuel.svg").
    std::string_view extension;
    /// Whether `Assets::ReleaseUnused` may drop one that nobody holds.
    bool releasable = false;
};

/// Base of everything that is loaded by name and shared through `std::shared_ptr`.
///
/// By default an asset is a YAML file in content/data whose `type:` names a registered class and whose other keys are
/// that class's described fields; a field may also hold such a map in place of a name. A class with its own folder
/// hides `kKind`, and one with its own format has `static std::shared_ptr<T> Load(const AssetFile&)`.
class Asset {
public:
    static constexpr AssetKind kKind{"data", ".yaml"};

    virtual ~Asset() = default;

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_name; }
    void SetName(std::string p_name) { m_name = std::move(p_name); }
    const Location& Where() const { return m_where; }
    void SetWhere(const Location& p_where) { m_where = p_where; }

    /// Runs once the described fields are filled. Refuse bad values here with `p_source.Fail`.
    virtual void OnLoaded(const Node& /*p_source*/) {}
    /// For velmora-check: rules that are too slow or too far-reaching for `OnLoaded`.
    virtual void Check(CheckReport& /*p_report*/) const {}

private:
    std::string m_name;
    Location m_where;
};

}  // namespace engine
