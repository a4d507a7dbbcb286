/*
 * Turns the data of one cup into a Cup, its cities and its races, each with the place it was read
 * from. The schema stores the id and the cities as raw nodes, and OnLoaded works through them from
 * the outside in: the cup first, then each city, then that city's races. The order matters because
 * values are handed down: a city starts with its cup's cost, a race with its city's prize. Laps,
 * coins, length and pictures come from the race's track.
 */
#include "progression/items/CupContent.h"

#include "engine/scene/Schema.h"
#include "progression/items/TrackSummary.h"

namespace velmora {

namespace {

constexpr float kMetresPerCurveUnit = 10.0f;

template <class T>
void ReadIfGiven(const engine::Node& p_node, T& p_value) {
    // A missing node leaves p_value alone, so callers set the default before the call.
    if (p_node) {
        engine::ReadValue(p_node, p_value);
    }
}

void Identify(GameItem& p_item, const engine::Node& p_id, std::string_view p_namePrefix) {
    p_item.ItemId = p_id.AsString();
    // The name is the key of the item's text: the city "02_chile" becomes "city_02_chile".
    p_item.ItemName = std::string(p_namePrefix) + p_item.ItemId;
    p_item.Source = p_id.Where();
}

void DeriveFromTrack(Race& p_race) {
    // No failure here: the race keeps its defaults, and the world tour check reports the missing
    // track.
    if (!HasTrack(p_race.ItemId)) {
        return;
    }
    const TrackSummary track = DescribeTrack(p_race.ItemId);
    p_race.NumberOfLaps = track.NumberOfLaps;
    p_race.NumberOfCoins = track.NumberOfCoins;
    // A length of 250 curve units becomes 2500 metres.
    p_race.RaceDistance = track.Length * kMetresPerCurveUnit;
    for (const engine::Vec2& point : track.Outline) {
        p_race.MinimapPoints.emplace_back(point, 0.0f);
    }
    p_race.DayTexture = track.DayTexture;
    p_race.NightTexture = track.NightTexture;
    p_race.AlphaTexture = track.AlphaTexture;
    p_race.Animation = p_race.AuthoredAnimation = track.Animation;
}

/// The races' ids as far as they can be told, for reading their tracks ahead; whatever is amiss is refused later.
std::vector<std::string> RaceIdsOf(const engine::Node& p_cities) {
    std::vector<std::string> ids;
    for (const engine::Node& city : p_cities.IsList() ? p_cities.Items() : std::span<const engine::Node>()) {
        const engine::Node& races = city.IsMap() ? city["races"] : engine::Node();
        for (const engine::Node& entry : races.IsList() ? races.Items() : std::span<const engine::Node>()) {
            // Takes both forms that ReadRace accepts. Entries of another shape are skipped, as
            // this list only says what to read ahead.
            const engine::Node& id = entry.IsMap() ? entry["id"] : entry;
            if (id.IsScalar()) {
                ids.push_back(id.AsString());
            }
        }
    }
    return ids;
}

/// A race is its id alone, or a map that departs from its city's defaults.
Race ReadRace(const engine::Node& p_entry, const City& p_city, int p_cityTokenPrize) {
    Race race;
    Identify(race, p_entry.IsMap() ? p_entry.Require("id") : p_entry, "race_");
    race.CityId = p_city.ItemId;
    race.CupId = p_city.CupId;
    race.TokenPrize = p_cityTokenPrize;
    if (p_entry.IsMap()) {
        p_entry.AllowKeys({"id", "token_prize", "is_race_mirrored", "uses_formula1_grid"});
        ReadIfGiven(p_entry["token_prize"], race.TokenPrize);
        ReadIfGiven(p_entry["is_race_mirrored"], race.IsRaceMirrored);
        ReadIfGiven(p_entry["uses_formula1_grid"], race.UsesFormula1Grid);
    }
    // Comes after Identify, since the track is found by the race's id.
    DeriveFromTrack(race);
    return race;
}

}  // namespace

void CupContent::Describe(engine::Schema<CupContent>& p_schema) {
    p_schema.Field("id", &CupContent::m_id).Required();
    p_schema.Field("token_cost", &CupContent::m_tokenCost);
    p_schema.Field("prize_car", &CupContent::m_prizeCar);
    p_schema.Field("cities", &CupContent::m_cities).Required();
}

void CupContent::OnLoaded(const engine::Node& /*p_source*/) {
    Identify(Header, m_id, "cup_");
    Header.TokenCost = m_tokenCost;
    Header.PrizeCar = m_prizeCar;
    // Needs a name: as a temporary it would be gone before the loop that reads the races.
    const TracksReadAhead reading(RaceIdsOf(m_cities));
    for (const engine::Node& city : m_cities.Items()) {
        ReadCity(city);
    }
}

void CupContent::ReadCity(const engine::Node& p_city) {
    p_city.AllowKeys({"id", "token_cost", "token_prize", "is_bonus", "is_special", "prize_car", "races"});
    // The reference holds only until Cities grows again, which doesn't happen within this call.
    City& city = Cities.emplace_back();
    Identify(city, p_city.Require("id"), "city_");
    city.CupId = Header.ItemId;
    // The cup's cost is the default: in a cup at 30, a city without a token_cost also costs 30.
    city.TokenCost = Header.TokenCost;
    ReadIfGiven(p_city["token_cost"], city.TokenCost);
    ReadIfGiven(p_city["is_bonus"], city.IsBonus);
    ReadIfGiven(p_city["is_special"], city.IsSpecial);
    ReadIfGiven(p_city["prize_car"], city.PrizeCar);
    Header.AddCity(city.ItemId);

    // With no prize for the city or the race this stays 0, which CheckRace reports as below 5.
    int tokenPrize = 0;
    ReadIfGiven(p_city["token_prize"], tokenPrize);
    for (const engine::Node& entry : p_city["races"].Items()) {
        city.AddRace(Races.emplace_back(ReadRace(entry, city, tokenPrize)).ItemId);
    }
}

}  // namespace velmora
