/*
 * Turns a group's settings and seed into a list of rivals, and writes the settings out as JSON.
 * One field list, `DescribeGroup`, serves both schemas and the writer, so a field added there
 * reaches content and JSON together. `Randomize` refills `Enemies` from the shared random
 * generator, and `MakeRivals` runs it for several groups and joins the results. After a change of
 * settings the old rivals stay in `Enemies` until `Randomize` runs again.
 */
#include "road/spline/SplineEnemies.h"

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"

namespace velmora {

namespace {

/// Stands in for a schema, and writes down each field that is described to it.
class GroupWriter {
public:
    explicit GroupWriter(const RivalGroup& p_group) : m_group(p_group) {}

    // The member may come from `RivalHabits` as well as from `RivalGroup`, and its type picks the
    // `Write` overload. Answering the writer itself lets `Positive` follow, as it does on a
    // schema.
    GroupWriter& Field(const char* p_name, auto p_member) {
        Write(p_name, m_group.*p_member);
        return *this;
    }
    void Positive() {}
    const nlohmann::ordered_json& Json() const { return m_json; }

private:
    // Takes whatever JSON can hold directly; the overloads for exact types win over it. Keys keep
    // the order of the calls.
    void Write(const char* p_name, const auto& p_value) { m_json[p_name] = p_value; }
    void Write(const char* p_name, const engine::Vec2& p_range) { m_json[p_name] = {p_range.x, p_range.y}; }
    void Write(const char* p_name, const engine::Color& p_color) {
        m_json[p_name] = {p_color.r, p_color.g, p_color.b, p_color.a};
    }
    // Writes no key at all, so `first_car_custom_model` is absent from the text.
    void Write(const char* /*p_name*/, const engine::Handle<engine::Object>& /*p_template*/) {}

    const RivalGroup& m_group;
    nlohmann::ordered_json m_json;
};

/// This one list describes a group as a plain value and as a component, and writes it out.
void DescribeGroup(auto& p_schema) {
    p_schema.Field("first_car_custom_model_name", &RivalGroup::FirstCarCustomModelName);
    p_schema.Field("marvek_pilot_name", &RivalGroup::MarvekPilotName);
    p_schema.Field("championship_marvek_pilot", &RivalGroup::ChampionshipMarvekPilot);
    p_schema.Field("first_car_custom_model", &RivalGroup::FirstCarCustomModel);
    p_schema.Field("group_name", &RivalGroup::GroupName);
    p_schema.Field("group_color", &RivalGroup::GroupColor);
    p_schema.Field("amount", &RivalGroup::Amount);
    p_schema.Field("speed_factor", &RivalGroup::SpeedFactor);
    p_schema.Field("resulting_speed", &RivalGroup::ResultingSpeed);
    p_schema.Field("acceleration", &RivalGroup::Acceleration).Positive();
    p_schema.Field("hover_factor", &RivalGroup::HoverFactor);
    p_schema.Field("obstruct_passage", &RivalGroup::ObstructPassage);
    p_schema.Field("seed", &RivalGroup::Seed);
    p_schema.Field("avoid_frontal_collision", &RivalGroup::AvoidFrontalCollision);
    p_schema.Field("number_of_lane_occupations", &RivalGroup::NumberOfLaneOccupations);
    p_schema.Field("number_of_nitros", &RivalGroup::NumberOfNitros);
    p_schema.Field("activate_track_balance", &RivalGroup::ActivateTrackBalance);
    p_schema.Field("track_balance_distance", &RivalGroup::TrackBalanceDistance);
    p_schema.Field("track_balance_buff_factor", &RivalGroup::TrackBalanceBuffFactor);
    p_schema.Field("activate_lap_balance", &RivalGroup::ActivateLapBalance);
    p_schema.Field("balanced_lap_count", &RivalGroup::BalancedLapCount);
    p_schema.Field("lap_balance_buff_factor", &RivalGroup::LapBalanceBuffFactor);
}

// A range from 0.8 to 1.2 and a random value of 0.25 give 0.9. A range with equal ends still uses
// up one random value.
float Draw(engine::Vec2 p_range) {
    return engine::Lerp(p_range.x, p_range.y, engine::Random::Shared().Value());
}

}  // namespace

void RivalGroup::Describe(engine::Schema<RivalGroup>& p_schema) {
    DescribeGroup(p_schema);
}

std::string RivalGroup::GetJson(bool p_pretty) const {
    GroupWriter writer(*this);
    DescribeGroup(writer);
    return writer.Json().dump(p_pretty ? 4 : -1);
}

void SplineEnemies::Describe(engine::Schema<SplineEnemies>& p_schema) {
    p_schema.Base<SplineElement>();
    DescribeGroup(p_schema);
}

void SplineEnemies::Randomize() {
    // This restarts the shared generator, so it also changes what any later user of it draws. A
    // negative seed wraps to a large unsigned number, the same one each time.
    engine::Random::Shared().Seed(static_cast<std::uint64_t>(Seed));
    ResetList();
    for (int index = 0; index < Amount; ++index) {
        SplineEnemyInfo& rival = Enemies.emplace_back();
        // Copies the `RivalHabits` part alone; the ranges are drawn from below.
        static_cast<RivalHabits&>(rival) = *this;
        if (index == 0) {
            AssignFirstCar(rival);
        }
        rival.GroupName = GroupName;
        rival.GroupColor = GroupColor;
        // Counts from 0 in each group, so groups of 3 and 2 rivals joined by `MakeRivals` have the
        // ids 0, 1, 2, 0, 1.
        rival.CarId = index;
        // The order of these four draws is part of what a seed means. Swapping two or adding one
        // changes the rivals of existing races.
        rival.Speed = Draw(SpeedFactor);
        rival.Acceleration = Draw(Acceleration);
        rival.HoverFactor = Draw(HoverFactor);
        rival.ObstructPassage = Draw(ObstructPassage);
    }
}

void SplineEnemies::AssignFirstCar(SplineEnemyInfo& p_rival) {
    const GameMode& mode = CurrentGameMode();
    mode.AssignPilot(p_rival, *this);
    if (mode.RivalsKeepTheirModels()) {
        // This comes after the pilot is assigned, so the group's model has the last word here,
        // even when it is empty.
        p_rival.CustomModel = FirstCarCustomModel;
    }
}

std::vector<SplineEnemyInfo> MakeRivals(std::span<const engine::Handle<SplineEnemies>> p_groups) {
    std::vector<SplineEnemyInfo> rivals;
    for (const auto& group : p_groups) {
        group->Randomize();
        rivals.insert(rivals.end(), group->Enemies.begin(), group->Enemies.end());
    }
    return rivals;
}

std::vector<engine::Handle<SplineEnemies>> ResizeRivalGroups(engine::Object& p_holder, std::size_t p_count) {
    std::vector<engine::Handle<SplineEnemies>> groups = p_holder.GetAll<SplineEnemies>();
    engine::LogInfo("Current SplineEnemies {}", groups.size());
    engine::LogInfo("To apply SplineEnemies {}", p_count);
    // Both sizes are made signed first; going from 3 groups to 1 logs -2, where unsigned sizes
    // would wrap.
    engine::LogInfo("Diff: {}", static_cast<std::ptrdiff_t>(p_count) - std::ssize(groups));

    if (groups.size() < p_count) {
        engine::LogInfo("Adding Spline Enemies");
    }
    while (groups.size() < p_count) {
        groups.emplace_back(p_holder.Add<SplineEnemies>());
    }
    while (groups.size() > p_count) {
        engine::LogInfo("Removing Spline Enemies");
        // The front goes first, so reducing 4 groups to 2 keeps the third and fourth. The list is
        // shortened by hand, since it is what ends the loop.
        engine::Destroy(*groups.front());
        groups.erase(groups.begin());
    }
    return groups;
}

}  // namespace velmora
