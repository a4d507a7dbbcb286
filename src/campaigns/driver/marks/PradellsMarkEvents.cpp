/*
 * Decides when a mark is achieved. RegisterEvent brings a mark's value up to date, and
 * WasMarkAchieved later compares it with the target under the mark's rule. Success passes through
 * Achieve, which latches the flag and raises the shared event once until the next reset.
 * Subclasses differ in how they read an event, and some in their target or in a further condition
 * on the lap.
 */
#include "campaigns/driver/marks/PradellsMarkEvents.h"

#include "engine/scene/Schema.h"

namespace velmora::PradellsMarks {

bool Satisfies(int p_value, AchieveRule p_rule, int p_target) {
    switch (p_rule) {
        case AchieveRule::None:
            // Serves the lap rule, where no rule means any lap; for the value, WasMarkAchieved
            // rules this case out beforehand.
            return true;
        case AchieveRule::Exact:
            return p_value == p_target;
        case AchieveRule::ExactOrMore:
            return p_value >= p_target;
        case AchieveRule::Less:
            return p_value < p_target;
        case AchieveRule::ExactOrLess:
            return p_value <= p_target;
    }
    engine::LogError("Returning default, something wrong");
    return false;
}

void PradellsMarkEvent::Describe(engine::Schema<PradellsMarkEvent>& p_schema) {
    p_schema.Field("unique_id", &PradellsMarkEvent::UniqueID).Required();
    p_schema.Field("rule", &PradellsMarkEvent::Rule);
    p_schema.Field("target_value", &PradellsMarkEvent::TargetValue);
    p_schema.Field("only_check_at_the_end", &PradellsMarkEvent::OnlyCheckAtTheEnd);
    p_schema.Field("localization_key", &PradellsMarkEvent::LocalizationKey);
}

bool PradellsMarkEvent::WasMarkAchieved() {
    if (!m_wasAchieved) {
        // Subclasses may derive the target from their own fields, so it is refreshed right before
        // the test and overrides the asset's number.
        SetTargetValue();
        if (Rule != AchieveRule::None && Satisfies(CurrentValue, Rule, TargetValue)) {
            Achieve();
        }
    }
    return m_wasAchieved;
}

void PradellsMarkEvent::ResetCurrentValueToZero() {
    CurrentValue = 0;
    m_wasAchieved = false;
}

void PradellsMarkEvent::Achieve() {
    // The flag is set before the event is raised, so listeners already see the mark as achieved.
    // One achieved before the race raises nothing, even when a subclass calls this directly.
    if (!std::exchange(m_wasAchieved, true)) {
        engine::LogInfo("[PradellsMarkEvent] <b>ACHIEVED</b> PradellsMarks.{}", engine::ShortTypeName(typeid(*this)));
        PradellsMarkAchieved.Raise(*this);
    }
}

void PradellsMarkEventWithLapRule::Describe(engine::Schema<PradellsMarkEventWithLapRule>& p_schema) {
    p_schema.Base<PradellsMarkEvent>();
    p_schema.Field("lap_rule", &PradellsMarkEventWithLapRule::LapRule);
    p_schema.Field("lap_target", &PradellsMarkEventWithLapRule::LapTarget);
}

void PradellsMarkEventWithLapRule::RegisterEvent(const PradellsMarkEventData& p_eventData) {
    const auto& lap = dynamic_cast<const UsesInLapEventData&>(p_eventData);
    m_currentLap = lap.CurrentMarvekLap;
    // Replaces the value instead of adding to it: the event carries the uses as a total.
    CurrentValue = lap.NumberOfUses;
}

bool PradellsMarkEventWithLapRule::WasMarkAchieved() {
    // The flag is asked first, so a mark won on lap 2 under an Exact lap rule stays won on lap 3,
    // where IsCorrectLap is false.
    return WasAchieved() || (IsCorrectLap() && PradellsMarkEvent::WasMarkAchieved());
}

bool PradellsMarkEventWithLapRule::IsCorrectLap() const {
    return Satisfies(m_currentLap, LapRule, LapTarget);
}

void FinishingPlacePradellsMark::RegisterEvent(const PradellsMarkEventData& p_eventData) {
    // Position 0 becomes place 1, so ExactOrLess with a target of 3 accepts positions 0 to 2.
    CurrentValue = dynamic_cast<const FinishingPlaceEventData&>(p_eventData).FinishingPosition + 1;
}

void CollisionPradellsMark::RegisterEvent(const PradellsMarkEventData& p_eventData) {
    CurrentValue = dynamic_cast<const CollisionEventData&>(p_eventData).NumberOfCollisions;
}

void PerfectStartPradellsMark::Describe(engine::Schema<PerfectStartPradellsMark>& p_schema) {
    p_schema.Base<PradellsMarkEvent>();
    p_schema.Field("start_type", &PerfectStartPradellsMark::Type);  // "type" names an asset's class
}

void PerfectStartPradellsMark::RegisterEvent(const PradellsMarkEventData& p_eventData) {
    // Compared as numbers: Perfect is 0, NonPerfect 1, Fail 2. ExactOrLess with NonPerfect
    // therefore accepts a perfect start too.
    CurrentValue = static_cast<int>(dynamic_cast<const PerfectStartEventData&>(p_eventData).StartType);
}

void RecommendedUpgradeCardPradellsMark::RegisterEvent(const PradellsMarkEventData& p_eventData) {
    // Card 0 becomes 1, to match a target counted from 1.
    CurrentValue = dynamic_cast<const RecommendedUpgradeCardEventData&>(p_eventData).UpgradeSelected + 1;
}

}  // namespace velmora::PradellsMarks
