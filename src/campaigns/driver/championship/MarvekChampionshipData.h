#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace velmora {

struct RaceTimelineEvent;

/// Saves hold these numbers.
enum class ChampionshipDifficulty { None, Easy, Medium, Hard };

/// The races from which a championship of one difficulty is drawn.
struct MarvekChampionshipTracksHolder : engine::Asset {
    static void Describe(engine::Schema<MarvekChampionshipTracksHolder>& p_schema);

    int RacesAmount = 0;
    /// More than `RacesAmount`, so that there is one to spare.
    std::vector<std::shared_ptr<RaceTimelineEvent>> Races;

    /// A season's races, in which a second home circuit is replaced by the spare race.
    std::vector<std::shared_ptr<RaceTimelineEvent>> GetRandomizedRaces() const;

    void OnLoaded(const engine::Node& p_source) override;
};

/// The chances of each weather, by a race's place in the season.
struct MarvekChampionshipWeatherDatabase : engine::Asset {
    struct Weather {
        static void Describe(engine::Schema<Weather>& p_schema);

        std::string WeatherAnimation;
        int Chance = 0;  // percent
    };

    /// A draw is a number below this.
    static constexpr int kDrawCount = 100;

    static void Describe(engine::Schema<MarvekChampionshipWeatherDatabase>& p_schema);

    /// One list for each race slot.
    std::vector<std::vector<Weather>> Tracks;

    /// The animation that a draw picks for a slot. Throws a `ContentError` when the chances don't reach that far.
    const std::string& GetRandomWeatherFromIndex(int p_track, int p_randomWeatherIndex) const;
    const std::string& GetRandomizedWeather(int p_track) const;
};

}  // namespace velmora
