#pragma once

namespace engine {
class CheckReport;
}

namespace velmora {

/// Reports each sound id that the code, a car or a content file uses and the sound library lacks.
void CheckSoundIds(engine::CheckReport& p_report);

}  // namespace velmora
