/*
 * Cuts enumerator names out of function signatures and looks names up among them. A name's place
 * in the list stands for its value, shifted by `kFirstNamedEnumValue`.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine::detail {
namespace {

std::string Plain(std::string_view p_name) {
    std::string plain;
    // Read as unsigned, since `std::tolower` is undefined for a negative `char`.
    for (const unsigned char letter : p_name) {
        if (letter != '_') {
            plain += static_cast<char>(std::tolower(letter));
        }
    }
    return plain;
}

}  // namespace

// The signature ends in "Value = Weather::Rain]", or in "Value = (Weather)7]" for a value without a name.
std::string_view EnumeratorInSignature(std::string_view p_signature) {
    p_signature.remove_suffix(1);
    // Cuts after whichever of the three characters comes last, leaving "Rain", "7" or "-1"; the
    // last two mark a value without a name.
    const std::string_view name = p_signature.substr(p_signature.find_last_of(": )") + 1);
    return name.empty() || name[0] == '-' || std::isdigit(static_cast<unsigned char>(name[0])) ? std::string_view()
                                                                                               : name;
}

std::optional<int> FindEnumerator(std::span<const std::string_view> p_names, std::string_view p_name) {
    const std::string wanted = Plain(p_name);
    const auto found = std::ranges::find_if(
        p_names, [&](std::string_view p_candidate) { return !p_candidate.empty() && Plain(p_candidate) == wanted; });
    if (found == p_names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - p_names.begin()) + kFirstNamedEnumValue;
}

}  // namespace engine::detail
