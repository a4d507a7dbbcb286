#pragma once

namespace velmora::soak {

/// Which branches the readers take. Only the sanitizer build reports any (see cmake/Fuzzing.cmake); without that, the
/// fuzzer would mutate blindly, so it tries no more than each reader's fewest inputs.
namespace Coverage {

#ifdef VELMORA_GUIDED_FUZZING
inline constexpr bool kIsGuided = true;
#else
inline constexpr bool kIsGuided = false;
#endif

void BeginInput();
/// Whether this input took a branch that none has taken before, or as many times as none has.
bool FoundSomethingNew();
int BranchesSeen();

}  // namespace Coverage

}  // namespace velmora::soak
