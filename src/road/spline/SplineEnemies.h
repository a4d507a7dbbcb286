#pragma once

#include "road/spline/RaceData.h"
#include "road/spline/SplineElements.h"

namespace velmora {

/// The settings of a group of rivals. It is a plain value, so groups can be listed in data and copied by assignment.
struct RivalGroup : RivalHabits {
    static void Describe(engine::Schema<RivalGroup>& p_schema);

    RivalGroup() {
        TrackBalanceBuffFactor = 1.0f;
        LapBalanceBuffFactor = 1.0f;
    }

    /// The group's first car may have its own model or pilot.
    std::string FirstCarCustomModelName;
    std::string MarvekPilotName;
    std::string ChampionshipMarvekPilot;
    engine::Handle<engine::Object> FirstCarCustomModel;
    std::string GroupName;
    engine::Color GroupColor{0.5f, 0.5f, 0.5f, 1.0f};
    int Amount = 0;
    /// Ranges, from x to y, from which each rival draws its own value.
    engine::Vec2 SpeedFactor{};
    engine::Vec2 Acceleration{};
    engine::Vec2 HoverFactor{};
    engine::Vec2 ObstructPassage{};
    /// A note of what `SpeedFactor` comes to, for whoever edits the group.
    engine::Vec2 ResultingSpeed{};
    int Seed = 0;

    /// The settings under their names in content, which can read the text back. The model goes by its name alone.
    std::string GetJson(bool p_pretty) const;
};

/// A group of rivals, on a race's spline root or on a challenge.
class SplineEnemies : public SplineElement, public RivalGroup {
public:
    static constexpr float ReferencePlayerSpeed = 380.0f;  // km/h

    static void Describe(engine::Schema<SplineEnemies>& p_schema);

    std::vector<SplineEnemyInfo> Enemies;

    /// Makes the rivals anew; the same seed gives the same rivals.
    void Randomize();
    void ResetList() { Enemies.clear(); }
    void SetGroup(const RivalGroup& p_group) { static_cast<RivalGroup&>(*this) = p_group; }

private:
    void AssignFirstCar(SplineEnemyInfo& p_rival);
};

/// Makes each group's rivals anew, and answers them all in order.
std::vector<SplineEnemyInfo> MakeRivals(std::span<const engine::Handle<SplineEnemies>> p_groups);

/// Adds groups to the object, or removes its first ones, until it has this many. Answers them.
std::vector<engine::Handle<SplineEnemies>> ResizeRivalGroups(engine::Object& p_holder, std::size_t p_count);

}  // namespace velmora
