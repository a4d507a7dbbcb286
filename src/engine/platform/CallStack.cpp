/*
 * Lists the calling thread's stack as text, at most 48 calls deep.
 */
#include "engine/platform/CallStack.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

std::string CallStack() {
    constexpr int kMostCalls = 48;
    std::array<void*, kMostCalls> addresses{};
    const int count = ::backtrace(addresses.data(), kMostCalls);
    const auto release = [](char** p_lines) { std::free(p_lines); };
    // The lines share one allocation, so freeing the outer pointer frees them all. If it is null,
    // the span is empty and so is the text.
    const std::unique_ptr<char*, decltype(release)> lines(::backtrace_symbols(addresses.data(), count));

    std::string text;
    for (const std::string_view line : std::span(lines.get(), lines ? static_cast<std::size_t>(count) : 0)) {
        // The folders are dropped, since they may hold the player's name.
        text.append(line.substr(line.rfind('/') + 1)).push_back('\n');
    }
    return text;
}

}  // namespace engine
