#pragma once

#include <string>
#include <string_view>

#include "engine/base/Random.h"

namespace velmora::soak {

/// Damages a text in a few places. Most changes swap one value of JSON, YAML or CSV for an awkward one, since broken
/// syntax never gets past the parser. `p_donor` is another input to take pieces from.
std::string Mutate(std::string p_text, std::string_view p_donor, engine::Random& p_random);

}  // namespace velmora::soak
