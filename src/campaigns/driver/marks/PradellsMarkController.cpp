/*
 * Connects the race to its marks. OnStart takes the current race's marks and prepares their state;
 * after that the static calls reach them through s_instance, to pass on events, to check at laps
 * and to finish. A mark that becomes achieved raises a shared event, and the handler here queues
 * its text and wakes the banner.
 */
#include "campaigns/driver/marks/PradellsMarkController.h"

#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/marks/MarvekPradellsMarkCompletedViewModel.h"
#include "engine/scene/TypeInfo.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora::PradellsMarks {

namespace {

void Log(std::string_view p_text) {
    engine::LogInfo("[PradellMarkController] {}", p_text);
}

}  // namespace

void PradellsMarkController::OnStart() {
    if (StaticData::SelectedGameMode() != GameModeType::MarvekCareer) {
        // Leaving before s_instance is set is what turns the static calls into no-ops.
        SetEnabled(false);
        return;
    }
    s_instance = this;
    // The queue is static and outlives a race, so texts left over from the last one must go.
    LocalizationKeysToShow.clear();
    PradellsMarkEvent::PradellsMarkAchieved.Add(this, &PradellsMarkController::OnMarkAchieved);
    if (const std::shared_ptr<RaceTimelineEvent> race = MarvekReferences::Instance()->GetCurrentCareerEvent()) {
        // The pointers are copied but the marks are shared, so whoever reads the race's marks sees
        // the state kept here.
        m_events = race->PradellsMarkEvents;
    }
    for (const std::shared_ptr<PradellsMarkEvent>& mark : m_events) {
        // Must come first, because it also clears the achieved flag that the profile may set next.
        // That setter raises no event, so old marks are not announced again.
        mark->ResetCurrentValueToZero();
        if (UserProfilePersistence::Instance().HasAchievedTheMark(mark->UniqueID)) {
            mark->SetAsAchievedBeforeRaceStart();
        }
        if (auto* startMark = dynamic_cast<PerfectStartPradellsMark*>(mark.get())) {
            // The reset left 0, which is the value of Perfect; an Exact rule for a perfect start
            // would hold without any start event.
            startMark->SetStartingValue();
        }
    }
}

void PradellsMarkController::Route(const std::type_info& p_markType, const PradellsMarkEventData& p_eventData) {
    const std::string markName = engine::ShortTypeName(p_markType);
    Log("Event <b>CAPTURED</b>: PradellsMarks." + markName);
    for (const std::shared_ptr<PradellsMarkEvent>& entry : m_events) {
        PradellsMarkEvent& mark = *entry;
        if (typeid(mark) != p_markType) {
            continue;
        }
        Log("Event <b>REGISTERED</b>: " + markName);
        mark.RegisterEvent(p_eventData);
        // Lap marks wait for OnLapChange, and marks for the end wait for FinishedRace.
        if (!mark.OnlyCheckAtTheEnd && !dynamic_cast<PradellsMarkEventWithLapRule*>(&mark)) {
            mark.CheckForMarkAchieved();
            Log(fmt::format("Event <b>CHECKED FOR ACHIEVED</b>: {} ACHIEVED: {}", markName,
                            mark.WasAchieved() ? "True" : "False"));
        }
    }
}

// The flag matters for upper limits: a rule of Less than 3 holds at a count of 0, so without
// OnlyCheckAtTheEnd the first check would achieve it.
void PradellsMarkController::CheckMarks(bool p_thoseForTheEnd) const {
    for (const std::shared_ptr<PradellsMarkEvent>& mark : m_events) {
        if (mark->OnlyCheckAtTheEnd == p_thoseForTheEnd) {
            mark->CheckForMarkAchieved();
        }
    }
}

void PradellsMarkController::OnLapChange() {
    if (s_instance) {
        s_instance->CheckMarks(false);
    }
}

void PradellsMarkController::FinishedRace() {
    if (!s_instance) {
        return;
    }
    // Comes before the saving loop, so marks decided at the finish are stored with their final
    // state.
    s_instance->CheckMarks(true);
    Log("Saving Pradells Mark to Persistent Storage");
    for (const std::shared_ptr<PradellsMarkEvent>& mark : s_instance->m_events) {
        UserProfilePersistence::Instance().SaveMarvekPradellsMarkItem(*mark);
    }
}

void PradellsMarkController::OnMarkAchieved(PradellsMarkEvent& p_mark) {
    // Queued before the activation, since the banner switches itself off on finding the queue
    // empty.
    LocalizationKeysToShow.push_back(p_mark.LocalizationKey);
    if (const auto banner = MarvekPradellsMarkCompletedViewModel::Instance()) {
        banner->GetObject().SetActive(true);
    }
}

}  // namespace velmora::PradellsMarks
