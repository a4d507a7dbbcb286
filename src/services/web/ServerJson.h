#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace velmora {

/// Throws a `std::exception` for a text that is no JSON, or is nested so deeply that copying it would overflow the
/// stack.
nlohmann::json ParseServerJson(std::string_view p_text);

}  // namespace velmora
