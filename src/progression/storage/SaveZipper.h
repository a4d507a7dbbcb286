#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Packs a save for a store that takes only short, printable text: gzip, then Base64.
namespace velmora::SaveZipper {

std::string Zip(std::string_view p_text);
/// Double quotes around the packed text are ignored. Nothing for a text that is damaged.
std::optional<std::string> Unzip(std::string_view p_packed);

}  // namespace velmora::SaveZipper
