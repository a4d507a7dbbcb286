/*
 * Shows one banner for two kinds of news, a save that fails and saved progress that couldn't be
 * read. Save status, language and the timed notice all lead to Refresh, which works out the whole
 * banner from the current state, so the order in which they change doesn't matter.
 */
#include "ui/modals/SaveNotice.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/storage/SaveStatus.h"

namespace velmora {

void SaveNotice::Describe(engine::Schema<SaveNotice>& p_schema) {
    p_schema.Field("banner", &SaveNotice::m_banner).Required();
    p_schema.Field("title", &SaveNotice::m_title).Required();
    p_schema.Field("reason", &SaveNotice::m_reason).Required();
    p_schema.Field("advice", &SaveNotice::m_advice).Required();
    p_schema.Field("unread_seconds", &SaveNotice::m_unreadSeconds);
}

void SaveNotice::OnCreate() {
    SaveStatus::onChanged.Add(this, &SaveNotice::Refresh);
    TextLocalization::OnLocalize.Add(this, &SaveNotice::Refresh);
    if (SaveStatus::HasUnreadProgress()) {
        // Marked before the notice starts, so that a SaveNotice created later doesn't tell it
        // again.
        SaveStatus::MarkUnreadProgressTold();
        Start(TellOfUnreadProgress());
    }
    Refresh();
}

// A save that fails says so first: it is the news that the player can act on.
void SaveNotice::Refresh() {
    const SaveProblem problem = SaveStatus::Problem();
    m_banner->SetActive(problem != SaveProblem::None || m_tellingOfUnread);
    if (problem != SaveProblem::None) {
        // A failing save covers the unread notice but doesn't stop its time: if it clears after 5
        // of the 8 seconds, the unread text shows for the last 3.
        Show("saves_notice_title", SaveStatus::TextKey(problem), "saves_notice_retry");
    } else if (m_tellingOfUnread) {
        Show("saves_unread_title", "saves_unread_reason", "saves_unread_advice");
    }
}

void SaveNotice::Show(std::string_view p_title, std::string_view p_reason, std::string_view p_advice) {
    // The keys are looked up on each Refresh, so a change of language reaches a banner that is up.
    m_title->SetText(TextLocalization::Localize(p_title));
    m_reason->SetText(TextLocalization::Localize(p_reason));
    m_advice->SetText(TextLocalization::Localize(p_advice));
}

engine::Routine SaveNotice::TellOfUnreadProgress() {
    m_tellingOfUnread = true;
    Refresh();
    co_await engine::Seconds(m_unreadSeconds);
    m_tellingOfUnread = false;
    Refresh();
}

}  // namespace velmora
