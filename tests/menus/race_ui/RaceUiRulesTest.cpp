/*
 * Checks the small rules behind the HUD, the minimap and the results by calling them directly with
 * values at their limits, without running a race. Most are static functions that turn numbers into
 * a fill, a suffix, a rectangle or an outline; the swipe keeps state between its calls, and the
 * times are written into text components.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "menus/race_ui/hud/HudController.h"
#include "menus/race_ui/hud/HudView.h"
#include "menus/race_ui/hud/MinimapController.h"
#include "menus/race_ui/hud/NitroSwipe.h"
#include "menus/race_ui/results/ResultsComponent.h"
#include "menus/race_ui/results/UpgradeRewardsComponent.h"
#include "progression/items/GameItems.h"
#include "progression/items/UpgradeType.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using engine::Vec2;
using RaceUiRulesTest = GameTest;

TEST_F(RaceUiRulesTest, OrdinalsAreTranslatedUpToTwentyAndEnglishBeyond) {
    // The suffixes up to twenty are translated texts, so the game has to be launched for them.
    Launch();
    // Zero has no suffix and comes back as the number itself. Beyond twenty the last two digits
    // decide: 111 ends in 11 and takes "th", while 122 ends in 22 and takes "nd".
    const std::pair<int, const char*> cases[] = {{0, "0"},   {2, "nd"},   {11, "th"},  {20, "th"}, {21, "st"},
                                                 {23, "rd"}, {111, "th"}, {112, "th"}, {122, "nd"}};
    for (const auto& [number, suffix] : cases) {
        EXPECT_EQ(HudController::GetOrdinal(number), suffix) << number;
    }
}

TEST_F(RaceUiRulesTest, GaugesMoveInWholeSteps) {
    EXPECT_FLOAT_EQ(HudView::RevCounterFill(1.0f), 1.0f);
    // The gauge has 17 steps and rounds down: 0.99 * 17 is 16.83, so 16 are lit. A value beyond
    // the range, such as 1.07, empties it.
    EXPECT_FLOAT_EQ(HudView::RevCounterFill(0.99f), 16.0f / 17.0f);
    EXPECT_FLOAT_EQ(HudView::RevCounterFill(1.07f), 0.0f);
    // Fuel rounds up to tenths, so a last drop of 0.01 still shows one step. 0.3f lies slightly
    // above 0.3 and must not slip to 0.4 by that error.
    for (const auto& [fuel, fill] : {std::pair(0.0f, 0.0f), {0.01f, 0.1f}, {0.3f, 0.3f}, {0.5f, 0.5f}, {0.51f, 0.6f}}) {
        EXPECT_FLOAT_EQ(HudView::FuelGaugeFill(fuel), fill) << fuel;
    }
}

TEST_F(RaceUiRulesTest, TimesRoundToMillisecondsAndDropHours) {
    engine::Object& holder = engine::Object::Create("time");
    const TimeFields fields{holder.Add<engine::Text>(), holder.Add<engine::Text>(), holder.Add<engine::Text>()};
    const std::pair<double, const char*> cases[] = {
        {83.459, "01'23''45"}, {59.9996, "01'00''00"}, {3725.0, "02'05''00"}, {-1.0, "--'--''--"}};
    // 83.459 seconds are 1 minute and 23.459, whose hundredths are cut to 45, not rounded to 46.
    // 59.9996 rounds to 60.000 first and so carries into the minutes. 3725 loses its hour, and a
    // negative time shows dashes.
    for (const auto& [seconds, shown] : cases) {
        fields.Show(seconds);
        EXPECT_EQ(fields.Minutes->GetText() + fields.Seconds->GetText() + fields.Hundredths->GetText(), shown);
    }
}

TEST_F(RaceUiRulesTest, OnlyAQuickFlickUpwardsIsASwipe) {
    // Twenty steps of this many pixels; at 96 dots an inch, two centimetres are 76 pixels.
    const std::tuple<Vec2, float, bool> cases[] = {{{0, 30}, 0.0f, true},    {{0, 10}, 96.0f, false},
                                                   {{0, 30}, 400.0f, false}, {{30, 30}, 96.0f, false},
                                                   {{0, -30}, 96.0f, false}, {{-20, 30}, 96.0f, true}};
    for (const auto& [movement, dotsPerInch, isSwipe] : cases) {
        SwipeWindow window;
        bool fired = false;
        for (float step = 1; step <= 20; ++step) {
            // Track takes the finger's position, not its last move, hence the multiplication.
            // Steps of 30 pixels cover 76 pixels in three steps, steps of 10 need eight, which is
            // too slow. At 400 dots an inch two centimetres are 315 pixels, too far even for steps
            // of 30. A density of 0 must not rule a swipe out.
            fired |= window.Track(movement * step, engine::kStepSeconds, {}, dotsPerInch);
        }
        EXPECT_EQ(fired, isSwipe) << movement.x << ", " << movement.y << " at " << dotsPerInch;
    }
}

TEST_F(RaceUiRulesTest, TheMinimapTakesEverySixthNodeAndSkipsATrackTooSmallToDraw) {
    std::vector<Vec2> nodes(12, Vec2(0.0f));
    nodes[5] = {120, 0};
    nodes[11] = {0, 120};
    const std::vector<Vec2> outline = MinimapView::MakeOutline(nodes);
    // Nodes 5 and 11 are taken, and the first point is repeated to close the loop. Here each
    // coordinate becomes 10 minus the node's: (120, 0) turns into (-110, 10).
    EXPECT_EQ(outline, (std::vector<Vec2>{{-110, 10}, {10, -110}, {-110, 10}}));
    EXPECT_NEAR(MinimapView::CalculateScale(outline).value(), 3.185f, 0.001f);

    // Five nodes give no point at all, and six give one point without any extent. Both must yield
    // no scale instead of a division by zero.
    EXPECT_FALSE(MinimapView::CalculateScale(MinimapView::MakeOutline(std::span(nodes).first(5))));
    EXPECT_FALSE(MinimapView::CalculateScale(MinimapView::MakeOutline(std::span(nodes).first(6))));
}

TEST_F(RaceUiRulesTest, APictureIsCroppedToACentredSquare) {
    // The square's side is the shorter edge: 100 of 400 pixels is a width of 0.25, and half of the
    // remaining 0.75 is the left margin. A picture without a size is taken whole.
    EXPECT_EQ(FacebookScoreComponent::CenteredSquare({400, 100}), (engine::Rect{0.375f, 0.0f, 0.25f, 1.0f}));
    EXPECT_EQ(FacebookScoreComponent::CenteredSquare({100, 200}), (engine::Rect{0.0f, 0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(FacebookScoreComponent::CenteredSquare({0, 0}), (engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(RaceUiRulesTest, AnUpgradeNamesEachKindOfBonusOnce) {
    Upgrade upgrade;
    // Duration and uses both belong to the nitro, so its key appears once, at the place of the
    // first of them.
    upgrade.UpgradeNumbers = {{UpgradeType::NitroDuration}, {UpgradeType::MaxFuel}, {UpgradeType::NitroUses}};
    EXPECT_EQ(UpgradeBigButtonComponent::BonusKeys(upgrade),
              (std::vector<std::string_view>{"plus_nitro", "plus_fuel"}));
}

}  // namespace
}  // namespace velmora
