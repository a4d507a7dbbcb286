/*
 * Reads, copies and animates a plain data member through the functions of its `ValueType`, which
 * take bare addresses, so each call first adds the member's byte offset to the owner's address.
 */
#include "engine/scene/Schema.h"

namespace engine::detail {

// The offset counts from the start of the described class, so an owner must be that class's own
// address.
DataField::DataField(std::string_view p_name, const ValueType& p_type, std::ptrdiff_t p_offset)
    : FieldInfo(p_name, p_type), m_offset(p_offset) {}

void DataField::Read(void* p_owner, const Node& p_node, const Scope& p_scope) const {
    Type().read(static_cast<std::byte*>(p_owner) + m_offset, p_node, p_scope);
}

void DataField::Copy(void* p_to, const void* p_from, const CopyMap& p_copies) const {
    Type().copy(static_cast<std::byte*>(p_to) + m_offset, static_cast<const std::byte*>(p_from) + m_offset, p_copies);
}

void DataField::GetNumbers(const void* p_owner, float* p_numbers) const {
    Type().toNumbers(static_cast<const std::byte*>(p_owner) + m_offset, p_numbers);
}

void DataField::SetNumbers(void* p_owner, const float* p_numbers) const {
    Type().fromNumbers(static_cast<std::byte*>(p_owner) + m_offset, p_numbers);
}

}  // namespace engine::detail
