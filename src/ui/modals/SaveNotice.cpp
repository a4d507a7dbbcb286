#include "ui/modals/SaveNotice.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/storage/SaveStatus.h"

namespace velmora {

void SaveNotice::Describe(engine::Schema<SaveNotice>& p_schema) {
    p_schema.Field("banner", &SaveNotice::m_banner).Required();
    p_schema.Field("reason", &SaveNotice::m_reason).Required();
}

void SaveNotice::OnCreate() {
    SaveStatus::onChanged.Add(this, &SaveNotice::Refresh);
    TextLocalization::OnLocalize.Add(this, &SaveNotice::Refresh);
    Refresh();
}

void SaveNotice::Refresh() {
    const SaveProblem problem = SaveStatus::Problem();
    m_banner->SetActive(problem != SaveProblem::None);
    if (problem != SaveProblem::None) {
        m_reason->SetText(TextLocalization::Localize(SaveStatus::TextKey(problem)));
    }
}

}  // namespace velmora
