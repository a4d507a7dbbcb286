#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t g_count = 0;

}  // namespace

std::size_t velmora::bench::AllocationCount() {
    return g_count;
}

// The array and non-throwing forms go through these. Under AddressSanitizer the sanitizer's own forms stay, as it
// frees what its libraries allocate with them: there the count stays 0, and no figure of such a build is a measure.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t p_size) {
    ++g_count;
    if (void* memory = std::malloc(p_size > 0 ? p_size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* p_memory) noexcept {
    std::free(p_memory);
}

void operator delete(void* p_memory, std::size_t) noexcept {
    std::free(p_memory);
}
#endif
