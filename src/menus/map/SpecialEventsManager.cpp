/*
 * Shows a map button for each special event that is currently on, and opens the event's city when
 * it is clicked. On creation the manager finds the buttons, gives each its data from the container
 * asset and hides them all. CheckActiveEvents then switches them by date and by the current cup,
 * so it has to run after creation and again whenever either may have changed. A click goes through
 * the same SetupTracks as other cities.
 */
#include "menus/map/SpecialEventsManager.h"

#include "core/roots/GxMap.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/WorldMapView.h"
#include "progression/items/GameItemContainer.h"

namespace velmora {

void SimpleDateTime::Describe(engine::Schema<SimpleDateTime>& p_schema) {
    p_schema.Field("day", &SimpleDateTime::Day).Required();
    p_schema.Field("month", &SimpleDateTime::Month).Required();
    p_schema.Field("year", &SimpleDateTime::Year).Required();
}

// A day past the end of its month rolls over, so 31 February 2023 becomes 3 March. A month outside
// 1 to 12 has no defined result.
engine::LocalTime SimpleDateTime::GetDateTime() const {
    return std::chrono::local_days(std::chrono::year(Year) / Month / Day);
}

void SpecialEventData::Describe(engine::Schema<SpecialEventData>& p_schema) {
    p_schema.Field("name", &SpecialEventData::EventName);
    p_schema.Field("event_id", &SpecialEventData::EventId).Required();
    p_schema.Field("event_city_id", &SpecialEventData::EventCityId).Required();
    p_schema.Field("has_active_period", &SpecialEventData::HasActivePeriod);
    p_schema.Field("start_date", &SpecialEventData::StartDate);
    p_schema.Field("end_date", &SpecialEventData::EndDate);
    p_schema.Field("is_attached_to_cup", &SpecialEventData::IsAttachedToCup);
    p_schema.Field("parent_cup_id", &SpecialEventData::ParentCupId);
}

void SpecialEventsContainer::Describe(engine::Schema<SpecialEventsContainer>& p_schema) {
    p_schema.Field("all_special_events", &SpecialEventsContainer::AllSpecialEvents);
}

// The pointer leads into AllSpecialEvents, so it is valid only while the container lives and the
// list is unchanged.
const SpecialEventData* SpecialEventsContainer::GetEventData(SpecialEventData::Id p_id) const {
    const auto found = std::ranges::find(AllSpecialEvents, p_id, &SpecialEventData::EventId);
    return found == AllSpecialEvents.end() ? nullptr : &*found;
}

void SpecialEventsContainer::Check(engine::CheckReport& p_report) const {
    const GameItemContainer& items = GameItemContainer::WorldTourInstance();
    for (const SpecialEventData& event : AllSpecialEvents) {
        if (!items.GetCityById(event.EventCityId)) {
            p_report.Add(Where(), fmt::format("there is no city \"{}\"", event.EventCityId));
        }
        // The cup id matters only for an attached event, so it may stay empty for the others.
        if (event.IsAttachedToCup && !items.GetGameItem<Cup>(event.ParentCupId)) {
            p_report.Add(Where(), fmt::format("there is no cup \"{}\"", event.ParentCupId));
        }
    }
}

void SpecialEventView::Describe(engine::Schema<SpecialEventView>& p_schema) {
    p_schema.Field("event_id", &SpecialEventView::m_eventId);
    p_schema.Field("on_open", &SpecialEventView::m_onOpen);
    p_schema.Method("OnClick", &SpecialEventView::OnClick);
}

void SpecialEventView::Initialize(const SpecialEventData& p_data) {
    // Keeps a copy, since the manager holds the container only while OnCreate runs.
    m_eventData = p_data;
    m_targetCity = GameItemContainer::Instance().GetCityById(p_data.EventCityId);
}

void SpecialEventView::OnClick() {
    // A city that was not found is null here; SetupTracks then returns false and nothing opens.
    if (GxMap::Instance()->WorldMap()->RaceSelection()->SetupTracks(m_targetCity)) {
        m_onOpen.Invoke();
    }
}

void SpecialEventsManager::OnCreate() {
    // Includes inactive buttons, which content may have switched off already.
    m_allEvents = engine::FindAllInScenes<SpecialEventView>(engine::Search::IncludeInactive);
    const auto container = engine::Assets::TryLoad<SpecialEventsContainer>("SpecialEventsContainer");
    if (!container) {
        engine::LogError("[SpecialEventsManager] Error: cannot find SpecialEventsContainer asset in Resources.");
        return;
    }
    for (const engine::Handle<SpecialEventView>& button : m_allEvents) {
        if (const SpecialEventData* data = container->GetEventData(button->EventId())) {
            button->Initialize(*data);
        }
        // Also hides a button whose event is not in the container. It has no data, so
        // CheckActiveEvents passes over it and it stays hidden.
        button->GetObject().SetActive(false);
    }
}

// Without dates, an event is on only while its own cup is shown. With dates and no cup, the period
// alone decides; with both, both must hold.
bool SpecialEventsManager::CheckIsEventActive(const SpecialEventData& p_data, std::string_view p_currentCupId) {
    const bool isOnItsCup = p_data.IsAttachedToCup && p_data.ParentCupId == p_currentCupId;
    if (!p_data.HasActivePeriod) {
        return isOnItsCup;
    }
    const engine::LocalTime now = engine::WallClock::LocalNow();
    // Both ends are midnights and both count. From 5 to 8 March, the event is on for all of the
    // 7th and at 00:00 on the 8th, but not after that.
    const bool isInPeriod = p_data.StartDate.GetDateTime() <= now && now <= p_data.EndDate.GetDateTime();
    return isInPeriod && (isOnItsCup || !p_data.IsAttachedToCup);
}

void SpecialEventsManager::CheckActiveEvents(std::string_view p_currentCupId) {
    for (const engine::Handle<SpecialEventView>& button : m_allEvents) {
        if (const std::optional<SpecialEventData>& data = button->EventData()) {
            button->GetObject().SetActive(CheckIsEventActive(*data, p_currentCupId));
        }
    }
}

}  // namespace velmora
