#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace velmora {

/// The members of a stored record that a newer version of the game wrote and this one doesn't know. They are kept as
/// they were read, and written back after the known ones, so that a player who goes back to the newer version finds
/// them again. A copy shares them; they are never changed in place.
class UnknownFields {
public:
    /// A JSON object.
    using Members = nlohmann::ordered_json;

    UnknownFields() = default;
    explicit UnknownFields(Members p_members);

    /// Null when there are none.
    const Members* Get() const { return m_members.get(); }
    /// Adds the members of the other copy of the record that these lack; where both have one, this copy's stays.
    void TakeMissing(const UnknownFields& p_other);

private:
    std::shared_ptr<const Members> m_members;
};

}  // namespace velmora
