/*
 * Draws the races of a championship season and picks a weather for a place in it. The holder
 * shuffles its list of races and takes the first ones, with one spare race for a second home
 * circuit. The weather table turns a number below kDrawCount into an animation by adding up the
 * chances in the order they are listed. Both depend on rules for their content: more races than a
 * season uses, and chances that add up to at least 100.
 */
#include "campaigns/driver/championship/MarvekChampionshipData.h"

#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "core/util/ShuffleBag.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

// Goes by a part of the race's id, so any id that contains one of these names counts as a home
// race.
bool IsHomeCircuit(const RaceTimelineEvent& p_race) {
    return engine::Contains(p_race.RaceName, "interlagos") || engine::Contains(p_race.RaceName, "jacarepagua");
}

}  // namespace

void MarvekChampionshipTracksHolder::Describe(engine::Schema<MarvekChampionshipTracksHolder>& p_schema) {
    p_schema.Field("races_amount", &MarvekChampionshipTracksHolder::RacesAmount).Required();
    p_schema.Field("races", &MarvekChampionshipTracksHolder::Races).Required();
}

void MarvekChampionshipTracksHolder::OnLoaded(const engine::Node& p_source) {
    // Empty entries go first, so that the count below covers real races and the code that reads
    // the list finds no null in it.
    std::erase(Races, nullptr);
    if (std::ssize(Races) <= RacesAmount) {
        p_source.Fail("a championship needs more races than races_amount, to have one to spare");
    }
}

// Gives each race a random key and sorts by it. The sort is stable, so races with equal keys keep
// their listed order.
std::vector<std::shared_ptr<RaceTimelineEvent>> MarvekChampionshipTracksHolder::GetRandomizedRaces() const {
    std::vector<std::pair<int, std::shared_ptr<RaceTimelineEvent>>> shuffled;
    for (const std::shared_ptr<RaceTimelineEvent>& race : Races) {
        shuffled.emplace_back(engine::Random::Shared().Range(0, static_cast<int>(Races.size())), race);
    }
    std::ranges::stable_sort(shuffled, {}, [](const auto& p_keyed) { return p_keyed.first; });

    // A negative amount gives an empty season instead of wrapping round to a huge unsigned number.
    const auto amount = static_cast<std::size_t>(std::max(RacesAmount, 0));
    std::vector<std::shared_ptr<RaceTimelineEvent>> selected;
    bool hasHomeRace = false;
    for (std::size_t slot = 0; slot < amount; ++slot) {
        // The exchange runs only for a home circuit: the first one sets the flag and stays, a
        // second finds it set. With 6 races and home circuits at places 1 and 4, place 4 gets the
        // race at index 6, the first one outside the season. OnLoaded makes sure that this index
        // exists.
        const bool isSecondHomeRace = IsHomeCircuit(*shuffled.at(slot).second) && std::exchange(hasHomeRace, true);
        selected.push_back(shuffled.at(isSecondHomeRace ? amount : slot).second);
    }
    return selected;
}

void MarvekChampionshipWeatherDatabase::Weather::Describe(engine::Schema<Weather>& p_schema) {
    p_schema.Field("weather_animation", &Weather::WeatherAnimation).Required();
    p_schema.Field("chance", &Weather::Chance).Required();
}

void MarvekChampionshipWeatherDatabase::Describe(engine::Schema<MarvekChampionshipWeatherDatabase>& p_schema) {
    p_schema.Field("tracks", &MarvekChampionshipWeatherDatabase::Tracks).Required();
}

// Adds up the chances until the sum passes the draw. With chances of 50, 30 and 20, draw 79 gives
// the second weather, because 79 < 80, and draw 80 the third. A weather with chance 0 is never
// picked. The result refers to the text in the table, so it lasts no longer than the table's
// entry.
const std::string& MarvekChampionshipWeatherDatabase::GetRandomWeatherFromIndex(int p_track,
                                                                                int p_randomWeatherIndex) const {
    int chancesSoFar = 0;
    for (const Weather& weather : Tracks.at(static_cast<std::size_t>(p_track))) {
        chancesSoFar += weather.Chance;
        if (p_randomWeatherIndex < chancesSoFar) {
            return weather.WeatherAnimation;
        }
    }
    throw engine::ContentError(Where(), fmt::format("the chances of track {} add up to less than 100", p_track + 1));
}

// Makes a new draw at each call, so two calls for one place can differ. To get the same weather
// again, keep a draw and pass it to GetRandomWeatherFromIndex.
const std::string& MarvekChampionshipWeatherDatabase::GetRandomizedWeather(int p_track) const {
    engine::LogInfo("{}", p_track);
    ReseedFromClock();
    const int draw = engine::Random::Shared().Range(0, kDrawCount);
    const std::string& animation = GetRandomWeatherFromIndex(p_track, draw);
    engine::LogInfo("[Weather Randomizer] Randomized for track: {} RandNumber{} {}", p_track, draw, animation);
    return animation;
}

}  // namespace velmora
