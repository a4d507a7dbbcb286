/*
 * Gives every tracked object a slot and a generation, by which handles tell whether it is alive.
 * Expiring raises the slot's generation, so all copies of the old `Lifetime` read as dead at once,
 * with no list of handles to visit.
 */
#include "engine/base/Handle.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, since statics that hold handles are destroyed in no particular order.
SlotTable& Slots() {
    static SlotTable* table = new SlotTable();
    return *table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        // Generations start at 1, because 0 marks a `Lifetime` that names nothing.
        table.generations.push_back(1);
        // Growing the vector may move its data, so the pointer that `IsAlive` reads has to be
        // renewed.
        Lifetime::s_generations = table.generations.data();
    }
    m_lifetime.slot = table.freeSlots.back();
    m_lifetime.generation = table.generations[m_lifetime.slot];
    table.freeSlots.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor may follow an earlier `Expire`; without this test the slot would be freed
    // twice and shared by two objects.
    if (m_lifetime.IsAlive()) {
        SlotTable& table = Slots();
        // A slot whose generations have run out is retired.
        if (++table.generations[m_lifetime.slot] != 0) {
            table.freeSlots.push_back(m_lifetime.slot);
        }
    }
}

void ThrowEmptyHandle(const char* p_where) {
    std::string_view type(p_where);
    if (const std::size_t start = type.find("T = "); start != std::string_view::npos) {
        type = type.substr(start + 4, type.rfind(']') - start - 4);
    }
    throw EmptyHandleError(fmt::format("an empty handle to a {} was used", type));
}

}  // namespace engine
