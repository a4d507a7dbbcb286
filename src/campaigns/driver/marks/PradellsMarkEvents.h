#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

/// Marks are the goals of the career's races.
namespace velmora::PradellsMarks {

enum class AchieveRule { None, Exact, ExactOrMore, Less, ExactOrLess };
enum class StartType { Perfect, NonPerfect, Fail };

/// Whether a value stands to its target as the rule asks. `None` asks nothing.
bool Satisfies(int p_value, AchieveRule p_rule, int p_target);

/// Something that happened in a race. Each kind of mark takes one kind of these, and throws on any other.
struct PradellsMarkEventData {
    virtual ~PradellsMarkEventData() = default;
};

struct FinishingPlaceEventData : PradellsMarkEventData {
    explicit FinishingPlaceEventData(int p_position = 0) : FinishingPosition(p_position) {}
    /// Counted from 0.
    int FinishingPosition;
};

struct CollisionEventData : PradellsMarkEventData {
    explicit CollisionEventData(int p_collisions = 0) : NumberOfCollisions(p_collisions) {}
    int NumberOfCollisions;
};

struct GetAllBoostCoinsEventData : PradellsMarkEventData {};

struct UsesInLapEventData : PradellsMarkEventData {
    UsesInLapEventData(int p_uses, int p_lap) : NumberOfUses(p_uses), CurrentMarvekLap(p_lap) {}
    int NumberOfUses;
    /// The lap just completed, counted from 1.
    int CurrentMarvekLap;
};

struct PerfectStartEventData : PradellsMarkEventData {
    PradellsMarks::StartType StartType{};
};

struct RecommendedUpgradeCardEventData : PradellsMarkEventData {
    int UpgradeSelected = 0;
};

/// A goal: a rule, and during a race the value that it is tested on. This base counts the events that it is sent.
class PradellsMarkEvent : public engine::Asset {
public:
    static void Describe(engine::Schema<PradellsMarkEvent>& p_schema);

    /// Raised when a mark is achieved for the first time.
    static inline engine::Event<PradellsMarkEvent&> PradellsMarkAchieved;

    /// The key of its saved state.
    std::string UniqueID;
    AchieveRule Rule = AchieveRule::None;
    int TargetValue = 0;
    /// Otherwise it is checked at its events, and at each lap.
    bool OnlyCheckAtTheEnd = false;
    std::string LocalizationKey;
    int CurrentValue = 0;

    virtual void RegisterEvent(const PradellsMarkEventData& /*p_eventData*/) { ++CurrentValue; }
    virtual void SetTargetValue() {}
    /// Tests the rule. Once achieved, a mark stays so for the race.
    virtual bool WasMarkAchieved();
    void CheckForMarkAchieved() { WasMarkAchieved(); }

    bool WasAchieved() const { return m_wasAchieved; }
    void SetAsAchievedBeforeRaceStart() { m_wasAchieved = true; }
    void ResetCurrentValueToZero();

protected:
    PradellsMarkEvent() = default;

    void Achieve();

private:
    bool m_wasAchieved = false;
};

/// A goal for a single lap.
class PradellsMarkEventWithLapRule : public PradellsMarkEvent {
public:
    static void Describe(engine::Schema<PradellsMarkEventWithLapRule>& p_schema);

    /// `None` accepts every lap.
    AchieveRule LapRule = AchieveRule::None;
    int LapTarget = 0;

    void RegisterEvent(const PradellsMarkEventData& p_eventData) override;
    bool WasMarkAchieved() override;
    void SetCurrentLap(int p_lap) { m_currentLap = p_lap; }
    bool IsCorrectLap() const;

protected:
    PradellsMarkEventWithLapRule() = default;

private:
    int m_currentLap = 0;
};

class GetFuelPradellsMark : public PradellsMarkEvent {};
class GetNitrosPradellsMark : public PradellsMarkEvent {};
class NitroUsesPradellsMark : public PradellsMarkEvent {};
class GetFuelInLapPradellsMark : public PradellsMarkEventWithLapRule {};
class GetNitrosInLapPradellsMark : public PradellsMarkEventWithLapRule {};
class NitroUsesInLapPradellsMark : public PradellsMarkEventWithLapRule {};

/// Its value is the place, counted from 1.
class FinishingPlacePradellsMark : public PradellsMarkEvent {
public:
    void RegisterEvent(const PradellsMarkEventData& p_eventData) override;
};

class CollisionPradellsMark : public PradellsMarkEvent {
public:
    void RegisterEvent(const PradellsMarkEventData& p_eventData) override;
};

/// Achieved by its event, whatever its rule.
class GetAllBoostCoinsPradellsMark : public PradellsMarkEvent {
public:
    void RegisterEvent(const PradellsMarkEventData& /*p_eventData*/) override { Achieve(); }
    void SetTargetValue() override { TargetValue = 0; }
};

class PerfectStartPradellsMark : public PradellsMarkEvent {
public:
    static void Describe(engine::Schema<PerfectStartPradellsMark>& p_schema);

    StartType Type = StartType::Perfect;

    void RegisterEvent(const PradellsMarkEventData& p_eventData) override;
    void SetTargetValue() override { TargetValue = static_cast<int>(Type); }
    void SetStartingValue() { CurrentValue = static_cast<int>(StartType::NonPerfect); }
};

/// Its value is the chosen card, counted from 1.
class RecommendedUpgradeCardPradellsMark : public PradellsMarkEvent {
public:
    void RegisterEvent(const PradellsMarkEventData& p_eventData) override;
};

}  // namespace velmora::PradellsMarks
