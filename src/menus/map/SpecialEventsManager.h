#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Time.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace velmora {

struct City;

/// A day of the calendar, in whatever time zone the player is in.
struct SimpleDateTime {
    static void Describe(engine::Schema<SimpleDateTime>& p_schema);

    /// That day at 00:00.
    engine::LocalTime GetDateTime() const;

    int Day = 1;
    int Month = 1;
    int Year = 1970;
};

/// An extra city that the map offers between two dates, on one cup's page, or both.
struct SpecialEventData {
    enum class Id { ChineseNewYear };

    static void Describe(engine::Schema<SpecialEventData>& p_schema);

    std::string EventName;
    Id EventId = Id::ChineseNewYear;
    std::string EventCityId;
    bool HasActivePeriod = false;
    SimpleDateTime StartDate;
    /// The event ends as this day begins.
    SimpleDateTime EndDate;
    bool IsAttachedToCup = false;
    std::string ParentCupId;
};

/// Every special event; the asset "SpecialEventsContainer".
struct SpecialEventsContainer : engine::Asset {
    static void Describe(engine::Schema<SpecialEventsContainer>& p_schema);

    /// The first with this id, or null.
    const SpecialEventData* GetEventData(SpecialEventData::Id p_id) const;

    void Check(engine::CheckReport& p_report) const override;

    std::vector<SpecialEventData> AllSpecialEvents;
};

/// An event's button on the map.
class SpecialEventView : public engine::Component {
public:
    static void Describe(engine::Schema<SpecialEventView>& p_schema);

    void Initialize(const SpecialEventData& p_data);
    /// Fills the race cards and makes the calls `on_open`, unless the event's city does not exist.
    void OnClick();

    SpecialEventData::Id EventId() const { return m_eventId; }
    const std::optional<SpecialEventData>& EventData() const { return m_eventData; }

private:
    SpecialEventData::Id m_eventId = SpecialEventData::Id::ChineseNewYear;
    engine::Action m_onOpen;
    std::optional<SpecialEventData> m_eventData;
    std::shared_ptr<City> m_targetCity;
};

/// Shows the buttons of the events that are on.
class SpecialEventsManager : public engine::Component {
public:
    void CheckActiveEvents(std::string_view p_currentCupId);

    /// An event that has neither dates nor a cup is never on.
    static bool CheckIsEventActive(const SpecialEventData& p_data, std::string_view p_currentCupId);

private:
    void OnCreate() override;

    std::vector<engine::Handle<SpecialEventView>> m_allEvents;
};

}  // namespace velmora
