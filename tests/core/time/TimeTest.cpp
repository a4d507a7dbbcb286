/*
 * Checks the pausable game clock and how an animation's speed is frozen and given back around a
 * pause, with listeners hearing of each change.
 */
#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using TimeTest = GameTest;

constexpr std::string_view kSpinner = R"(
- name: spinner
  ClipPlayer: {play: spin, clips: {spin: {wrap: loop, tracks: {rotation.y: {0: 0, 1: 360}}}}}
  TimeDependentAnimation: {any_animation: true})";

float SpinSpeed() {
    return engine::FindInScenes<engine::ClipPlayer>()->Find("spin")->Speed();
}

TEST_F(TimeTest, TheGameClockLeavesPausesOut) {
    std::vector<bool> notices;
    TimeManager::AddPauseListener([&](bool p_paused) { notices.push_back(p_paused); });
    Step(60);
    const float beforePause = TimeManager::time();
    TimeManager::Pause(true);
    // Pausing twice gives one notice and needs one Unpause.
    TimeManager::Pause(true);
    Step(180);
    EXPECT_EQ(TimeManager::deltaTime(), 0.0f);
    TimeManager::Unpause();
    Step(60);
    EXPECT_NEAR(TimeManager::time(), beforePause + 1.0f, 1e-3f);
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(TimeTest, AClipGetsBackOnlyASpeedThatWasSaved) {
    // The spinner is loaded during the pause and has saved no speed, so the Unpause must leave its
    // own speed of 1 alone.
    TimeManager::Pause(true);
    LoadScene(kSpinner);
    TimeManager::Unpause();
    EXPECT_EQ(SpinSpeed(), 1.0f);

    TimeManager::Pause(true);
    EXPECT_EQ(SpinSpeed(), 0.0f);
    TimeManager::Reset();  // tells nobody, so the next pause finds the clip still frozen
    // Saving the frozen speed of 0 here would leave the clip standing still after the Unpause.
    TimeManager::Pause(true);
    TimeManager::Unpause();
    EXPECT_EQ(SpinSpeed(), 1.0f);
}

}  // namespace
}  // namespace velmora
