#pragma once

namespace velmora::soak {

/// Which branches the readers take. Only the sanitizer build reports any (see cmake/Fuzzing.cmake); without that, the
/// fuzzer mutates blindly.
namespace Coverage {

void BeginInput();
/// Whether this input took a branch that none has taken before, or as many times as none has.
bool FoundSomethingNew();
int BranchesSeen();

}  // namespace Coverage

}  // namespace velmora::soak
