#pragma once

namespace engine {
class CheckReport;
}

namespace velmora {

struct MarvekReferences;

/// The rules that the career's screens and races put on its chapters, races, marks and cards.
void CheckCareerContent(const MarvekReferences& p_references, engine::CheckReport& p_report);

}  // namespace velmora
