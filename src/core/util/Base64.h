#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
namespace velmora::Base64 {

std::string Encode(std::string_view p_bytes);
/// White space around the text is ignored. Nothing for a text that is not Base64.
std::optional<std::string> Decode(std::string_view p_text);

}  // namespace velmora::Base64
