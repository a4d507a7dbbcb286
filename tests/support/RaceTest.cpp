/*
 * Brings the game to a chosen stage of a race by drive scripts, then works on its live objects
 * directly.
 */
#include "support/RaceTest.h"

#include "progression/profile/UserProfilePersistence.h"
#include "race/rivals/EnemyCar.h"
#include "race/rivals/EnemyCarManager.h"
#include "road/curve/CurvePosition.h"

namespace velmora {

void RaceTest::LoadRace(std::string_view p_raceId) {
    if (!UserProfilePersistence::Instance().GetUserProfile()) {
        Launch();
    }
    Drive(fmt::format("race {}\nuntil race grid", p_raceId));
}

void RaceTest::StartRace(std::string_view p_raceId) {
    LoadRace(p_raceId);
    Drive("until race racing");
}

void RaceTest::UseRivals(int p_count) {
    // fmt turns doubled braces into single ones: a count of 3 gives `[{amount: 3, ...}]`. Both
    // numbers of each pair are equal.
    WriteContent("data/rivals/novice.yaml", fmt::format(R"(
type: RivalPreset
reference_player_speed: 380
groups: [{{amount: {}, speed_factor: [0.5, 0.5], acceleration: [6, 6], hover_factor: [0, 0], obstruct_passage: [0, 0]}}]
)",
                                                        p_count));
}

void RaceTest::SkipToFinish() {
    constexpr float kLeap = 20.0f;  // curve units
    while (!Game().HasGameFinished()) {
        // Asking again after each leap spares the test from knowing the track's length or its
        // laps.
        Player().Evaluator()->HandleOffsetChange(kLeap);
    }
}

EnemyCar& RaceTest::Rival(int p_gridSlot) {
    return *GxApplication::Instance()->EnemyCars()->EnemyCars()[static_cast<std::size_t>(p_gridSlot)];
}

}  // namespace velmora
