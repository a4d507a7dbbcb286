#include "soak/fuzz/Coverage.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kSlots = 1 << 16;
constexpr std::uint8_t kMostHits = 128;

// Plain arrays: a standard container's functions may be the watched copies, which would call back here.
std::uint8_t g_hits[kSlots];
/// One bit for each power of two of hits that the branch has had.
std::uint8_t g_seen[kSlots];
std::uintptr_t g_previousBlock = 0;
int g_branchesSeen = 0;

}  // namespace

/// The compiler calls this at the start of each basic block of a watched file.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    // Relative to this function, so that a run does not depend on where the program was loaded.
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                                 reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc);
    std::uint8_t& hits = g_hits[(block ^ g_previousBlock) % kSlots];
    hits += hits < kMostHits ? 1 : 0;
    g_previousBlock = block * 31;
}

namespace velmora::soak::Coverage {

void BeginInput() {
    std::memset(g_hits, 0, sizeof(g_hits));
    g_previousBlock = 0;
}

__attribute__((no_sanitize("address", "undefined"))) bool FoundSomethingNew() {
    bool found = false;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (g_hits[slot] == 0) {
            continue;
        }
        const std::uint8_t magnitude = std::bit_floor(g_hits[slot]);
        g_branchesSeen += g_seen[slot] == 0 ? 1 : 0;
        found |= (g_seen[slot] & magnitude) == 0;
        g_seen[slot] |= magnitude;
    }
    return found;
}

int BranchesSeen() {
    return g_branchesSeen;
}

}  // namespace velmora::soak::Coverage
