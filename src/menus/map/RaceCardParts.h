#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "menus/race_ui/RaceTexts.h"
#include "road/weather/RaceConditions.h"

namespace engine {
class Text;
}

// The pieces that a race's card is made of. Each is a record of references into the card.
namespace velmora {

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

/// A card's trophies, of which a place shows at most one. Any may be left out.
struct TrophyIcons {
    enum class ETrophyColor { None, Gold, Silver, Bronze };

    static void Describe(engine::Schema<TrophyIcons>& p_schema);

    /// A win with a pro score shows `ProGold` in place of `Gold`.
    void Show(int p_position, bool p_proScore = false) const;

    engine::Handle<engine::Object> ProGold;
    engine::Handle<engine::Object> Gold;
    engine::Handle<engine::Object> Silver;
    engine::Handle<engine::Object> Bronze;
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
    TrophyIcons Trophies;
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

}  // namespace velmora
