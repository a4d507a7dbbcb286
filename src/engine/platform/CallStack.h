#pragma once

#include <string>

namespace engine {

/// The calls in progress, innermost first, one a line: "velmora(+0x1a2b)", which addr2line turns into a name.
std::string CallStack();

}  // namespace engine
