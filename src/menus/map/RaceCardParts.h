#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/race_ui/RaceTexts.h"
#include "road/weather/RaceConditions.h"

namespace engine {
class Box;
class Polyline;
class Text;
}  // namespace engine

// The pieces that a race's card is made of. Each is a record of references into the card.
namespace velmora {

struct Race;

/// Laps and length, in the unit that the player prefers.
struct RaceInformation {
    static void Describe(engine::Schema<RaceInformation>& p_schema);

    void SetRaceInformation(int p_laps, float p_metres) const;

    engine::Handle<engine::Text> NumberOfLaps;
    engine::Handle<engine::Text> TrackLength;
    engine::Handle<engine::Text> LengthUnit;
};

/// The tokens won out of those there are, on a plain bar or on a pro score's.
struct ScoreInformation {
    struct ScoreSection {
        static void Describe(engine::Schema<ScoreSection>& p_schema);

        engine::Handle<engine::Object> Parent;
        engine::Handle<engine::Text> CoinCount;
        engine::Handle<engine::Text> MaxCount;
    };

    static void Describe(engine::Schema<ScoreInformation>& p_schema);

    void SetScore(bool p_proScore, int p_count, int p_maximum) const;

    ScoreSection NormalScoreBar;
    ScoreSection ProScoreBar;
};

/// The best place, its trophy and the best time.
struct BestInformation {
    enum class EQualification { NotQualified, Qualified, First };

    /// One look of the place.
    struct Square {
        static void Describe(engine::Schema<Square>& p_schema);

        engine::Handle<engine::Object> Bar;
        PositionFields Fields;
    };

    static void Describe(engine::Schema<BestInformation>& p_schema);

    /// A position of 0 means never finished.
    static EQualification QualificationOf(int p_position, int p_qualificationPosition);
    void SetBestInformation(int p_position, double p_bestTime, bool p_proScore, int p_qualificationPosition) const;

    std::array<Square, 3> Squares;  // in the order of `EQualification`
    TimeFields BestTime;
    engine::Handle<engine::Object> ProGold;
    std::array<engine::Handle<engine::Object>, 3> Trophies;  // gold, silver, bronze
};

/// The icons of the time of day and the weather. Any may be left out.
struct ConditionIcons {
    static void Describe(engine::Schema<ConditionIcons>& p_schema);

    void SetConditions(const RaceConditions& p_conditions) const;

    engine::Handle<engine::Object> DayIcon;
    engine::Handle<engine::Object> SunsetIcon;
    engine::Handle<engine::Object> NightIcon;
    engine::Handle<engine::Object> CloudyIcon;
    engine::Handle<engine::Object> RainIcon;
    engine::Handle<engine::Object> SnowIcon;
};

/// The road from above, with a mark at its finish line.
struct TrackOutline {
    static void Describe(engine::Schema<TrackOutline>& p_schema);

    /// The points turned about z and scaled to fill 300 by 190 units about the origin. None for a flat outline.
    static std::vector<engine::Vec2> Fit(std::span<const engine::Vec3> p_points, float p_degrees);
    void Show(const Race& p_race) const;

    engine::Handle<engine::Polyline> Line;
    /// Optional; anchored to the middle of the line's box.
    engine::Handle<engine::Box> FinishMark;
};

}  // namespace velmora
