/*
 * Lists the current race's marks with a tick beside each achieved one, and plays the reminder's
 * way out. The list is filled shortly after each enabling and again whenever RefreshInCareer is
 * called. It reads the same mark objects that the controller updates and changes none of them.
 */
#include "campaigns/driver/marks/PradellsMarkInGame.h"

#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

/// Lets the marks' controller start first.
constexpr float kRefreshDelaySeconds = 0.2f;

}  // namespace

void PradellsMarkInGame::Describe(engine::Schema<PradellsMarkInGame>& p_schema) {
    p_schema.Field("pradells_marks_text", &PradellsMarkInGame::m_pradellsMarksText).Required();
    p_schema.Field("pradells_marks_checks", &PradellsMarkInGame::m_pradellsMarksChecks).Required();
}

engine::Handle<PradellsMarkInGame> PradellsMarkInGame::Instance() {
    return engine::FindInScenes<PradellsMarkInGame>(engine::Search::IncludeInactive);
}

void PradellsMarkInGame::OnEnable() {
    // Filled too early, the ticks could show flags from before the controller's reset. Binding the
    // call to this object ties it to the component.
    engine::CallLater(kRefreshDelaySeconds, {this, &PradellsMarkInGame::SetPradellsMarks});
}

// Static, so callers need no handle; outside a career chapter, or without the list in the scene,
// it does nothing.
void PradellsMarkInGame::RefreshInCareer() {
    if (CurrentGameMode().IsCareerChapter()) {
        if (const engine::Handle<PradellsMarkInGame> marks = Instance()) {
            marks->SetPradellsMarks();
        }
    }
}

void PradellsMarkInGame::SetPradellsMarks() {
    const std::shared_ptr<RaceTimelineEvent> race = MarvekReferences::Instance()->GetCurrentCareerEvent();
    // The race is tested before its size is read, so without one the rows stay as they are.
    for (std::size_t row = 0; race && row < race->PradellsMarkEvents.size(); ++row) {
        const PradellsMarks::PradellsMarkEvent& mark = *race->PradellsMarkEvents[row];
        // Row and mark share an index, so both lists need at least as many entries as the race has
        // marks; at() throws otherwise. Surplus rows are left untouched.
        m_pradellsMarksText.at(row)->SetText(TextLocalization::Localize(mark.LocalizationKey));
        // Reads the stored flag without testing the rule, so a refresh can never achieve a mark.
        m_pradellsMarksChecks.at(row)->SetActive(mark.WasAchieved());
    }
}

void PradellsMarkOnCountDown::Describe(engine::Schema<PradellsMarkOnCountDown>& p_schema) {
    p_schema.Field("out_animation", &PradellsMarkOnCountDown::m_outAnimation).Required();
    p_schema.Method("CallOutAnimationToPradellsMarkReminderUI",
                    &PradellsMarkOnCountDown::CallOutAnimationToPradellsMarkReminderUI);
}

void PradellsMarkOnCountDown::CallOutAnimationToPradellsMarkReminderUI() {
    m_outAnimation->Play("pradellsMarksOut");
}

}  // namespace velmora
