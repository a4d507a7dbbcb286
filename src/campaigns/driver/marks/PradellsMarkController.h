#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "engine/scene/Component.h"

namespace velmora::PradellsMarks {

/// Runs the marks of a career race. In any other race there is no instance, and its calls do nothing.
class PradellsMarkController : public engine::Component {
public:
    static engine::Handle<PradellsMarkController> Instance() { return s_instance; }
    static bool NotInMarvekGameMode() { return !s_instance; }

    /// The texts that wait for the banner.
    static inline std::vector<std::string> LocalizationKeysToShow;

    /// Hands the event to the race's marks of exactly this class.
    template <class Mark>
    static void RegisterEvent(const PradellsMarkEventData& p_eventData = {}) {
        if (s_instance) {
            s_instance->Route(typeid(Mark), p_eventData);
        }
    }
    static void OnLapChange();
    /// Decides the remaining marks, and writes all of them into the profile without committing it.
    static void FinishedRace();

    const std::vector<std::shared_ptr<PradellsMarkEvent>>& Events() const { return m_events; }

protected:
    void OnStart() override;

private:
    void Route(const std::type_info& p_markType, const PradellsMarkEventData& p_eventData);
    void CheckMarks(bool p_thoseForTheEnd) const;
    void OnMarkAchieved(PradellsMarkEvent& p_mark);

    static inline engine::Handle<PradellsMarkController> s_instance;

    std::vector<std::shared_ptr<PradellsMarkEvent>> m_events;
};

}  // namespace velmora::PradellsMarks
