#pragma once

#include <cstddef>

namespace velmora::bench {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

}  // namespace velmora::bench
