/*
 * Keeps unknown members in a shared, constant JSON object, with null standing for none.
 */
#include "progression/items/UnknownFields.h"

#include <nlohmann/json.hpp>

namespace velmora {

UnknownFields::UnknownFields(Members p_members) {
    if (!p_members.empty()) {
        m_members = std::make_shared<const Members>(std::move(p_members));
    }
}

void UnknownFields::TakeMissing(const UnknownFields& p_other) {
    if (!p_other.m_members || p_other.m_members == m_members) {
        return;
    }
    // Merges into a copy, because other records may share the current members.
    Members members = m_members ? *m_members : Members::object();
    for (const auto& [key, value] : p_other.m_members->items()) {
        if (!members.contains(key)) {
            members[key] = value;
        }
    }
    *this = UnknownFields(std::move(members));
}

}  // namespace velmora
