/*
 * Builds small canvases from YAML and checks where boxes land, what pointers do to controls, and
 * which pixels the renderer draws. Show loads the objects on a 1920 by 1080 screen, where a canvas
 * unit is a pixel; touches are then fed in one step at a time, and events are gathered as words in
 * one log whose text is compared whole. The drawing tests capture the screen and compare it with
 * colours worked out from geometry, or with a second drawing of the same thing. Canvas points
 * count y upwards from the bottom, captured pixels downwards from the top, so those tests turn y
 * over.
 */
#include "engine/canvas/Canvas.h"

#include <gtest/gtest.h>

#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CanvasTest : public EngineTest {
protected:
    /// Puts the objects under a canvas on a screen whose pixels are canvas units.
    void Show(std::string_view p_children) {
        Screen::Resize(1920, 1080);
        LoadScene(fmt::format("- name: canvas\n  Canvas: {{}}\n  children: [{}]", p_children));
        Step();
    }

    template <class T>
    static T& The(std::string_view p_path) {
        // Finds inactive objects too, so a test can reach one in order to show it. The path must
        // name an object that has the component, since nothing is checked before it is
        // dereferenced.
        return *FindObject(p_path, Search::IncludeInactive)->Get<T>();
    }

    static void ExpectArea(std::string_view p_path, const Rect& p_expected) {
        const Rect area = The<Box>(p_path).ScreenArea();
        // The tolerance is shared by the error in position and the error in size.
        EXPECT_LT(glm::distance(area.Min(), p_expected.Min()) + glm::distance(area.Size(), p_expected.Size()), 0.1f)
            << p_path << " is at " << area.x << ", " << area.y << ", " << area.width << " by " << area.height;
    }

    void Touch(TouchPhase p_phase, Vec2 p_point, int p_finger = 0) {
        InputFeed::SetTouch(p_finger, p_phase, p_point);
        // A step for every phase, so that a press and its release are never fed within the same
        // one.
        Step();
    }

    void Tap(Vec2 p_point) {
        Touch(TouchPhase::Began, p_point);
        Touch(TouchPhase::Ended, p_point);
    }

    /// Writes the object's name and a word into `m_log` on each such event.
    void Watch(const std::string& p_name, UiEvent p_event, const std::string& p_word) {
        // The name and word are copied into the callback, which outlives this call. A click on
        // "play" adds "play click;" to the log.
        The<EventTrigger>(p_name).On(p_event).Add({[=, this] { m_log += p_name + " " + p_word + ";"; }});
    }

    std::string m_log;
};

const Vec2 kMiddle{960.0f, 540.0f};

TEST_F(CanvasTest, BoxesKeepToTheirAnchorsAtAnyAspect) {
    Show(R"({name: corner, Box: {anchor: top_right, at: [-64, -32], size: [200, 100]}},
            {name: strip, Box: {anchor: bottom_edge, size: [0, 80], margin: [40, 0]}},
            {name: turned, rotation: [0, 0, 90], scale: 2, position: [10, 0, 0], Box: {size: [200, 100]}})");
    // The right edge is at 1920 - 64 = 1856 and the top at 1080 - 32 = 1048, less the size of 200
    // by 100. The turned box is 400 by 200 after scaling, and the quarter turn swaps the two
    // around its middle at (970, 540).
    ExpectArea("corner", {1656, 948, 200, 100});
    ExpectArea("strip", {40, 0, 1840, 80});
    ExpectArea("turned", {870, 340, 200, 400});

    Screen::Resize(960, 720);
    // The scale is the smaller of the two ratios to 1920 by 1080: here 0.5 rather than 0.67, and
    // for 5040 by 2160 it is 2 rather than 2.63. The wider screen gives its extra room to the
    // stretched strip.
    ExpectArea("corner", {828, 654, 100, 50});
    Screen::Resize(5040, 2160);
    ExpectArea("strip", {80, 0, 4880, 160});
}

TEST_F(CanvasTest, AStretchedBoxWithAStepTakesWholeStepsAndKeepsToItsPivot) {
    Show(R"({name: list, Box: {anchor: stretch, margin: [100, 70], step: [0, 100], pivot: [0.5, 1]}},
            {name: low, Box: {anchor: left_edge, margin: [0, 10], step: [0, 300], pivot: [0, 0]}},
            {name: tiny, Box: {anchor: bottom_edge, size: [0, 50], margin: [0, 0], step: [0, 400]}})");
    ExpectArea("list", {100, 70 + 40, 1720, 900});  // 940 high without the step: the top stays
    // Of the 1060 units between the margins three steps of 300 fit, and the pivot at the bottom
    // keeps the lower edge at 10.
    ExpectArea("low", {0, 10, 0, 900});
    ExpectArea("tiny", {0, 0, 1920, 50});  // along an axis that does not stretch the step does nothing

    Screen::Resize(1440, 1080);  // 1440 canvas units high, and 1300 of them are whole steps
    // The scale is 0.75, so the 1300 units become 975 pixels and the lower margin of 70 becomes
    // 52.5.
    ExpectArea("list", {75, 52.5f, 1290, 975});
}

TEST_F(CanvasTest, LayoutsCloseUpAroundInactiveChildrenAndFitThem) {
    Show(R"({name: row, Box: {anchor: bottom_left, fit: both}, Layout: {spacing: 10, padding: 5}, children: [
                {name: a, Box: {size: [100, 40]}}, {name: b, Box: {size: [50, 20]}}]},
            {name: grid, Box: {anchor: bottom_left, size: 200}, Layout: {direction: grid, columns: 2, align: top_left},
             children: [{repeat: 3, name: "cell${number}", Box: {size: 50}}]})");
    // The width is 5 + 100 + 10 + 50 + 5 = 170, and the height is the tallest child's 40 plus the
    // padding. The smaller child is centred across the row, hence its y of 15.
    ExpectArea("row", {0, 0, 170, 50});
    ExpectArea("b", {115, 15, 50, 20});
    // Two columns put the third cell at the start of the second row, 100 below the grid's top at
    // 200.
    ExpectArea("cell3", {0, 100, 50, 50});

    FindObject("a")->SetActive(false);
    // With its neighbour gone the row shrinks to 60 by 30, so the remaining child moves in both
    // directions.
    ExpectArea("b", {5, 5, 50, 20});
}

TEST_F(CanvasTest, OnlyControlsAndBackdropsStopThePointer) {
    Show(R"({name: button, Box: {size: 200}, Image: {}, Button: {}},
            {name: decoration, Image: {}},
            {name: window, Box: {anchor: bottom_left, size: 100}, Mask: {}, children: [
                {name: cut, Box: {anchor: bottom_left, size: 300}, Image: {blocks_pointer: true}}]},
            {name: backdrop, active: false, Image: {blocks_pointer: true}, Group: {}})");
    // The decoration comes later and lies over the button, but a plain image lets the pointer
    // through.
    EXPECT_EQ(CanvasProbe::HitAt(kMiddle), FindObject("button"));
    EXPECT_EQ(CanvasProbe::HitAt({50, 50}), FindObject("cut"));
    // This point is inside the cut image's own box but outside its parent's mask, which limits
    // pointer hits as well as drawing.
    EXPECT_FALSE(CanvasProbe::HitAt({200, 200}));

    The<Group>("backdrop").GetObject().SetActive(true);
    EXPECT_EQ(CanvasProbe::AimAt("button").Problem, "canvas/button is covered by canvas/backdrop");
    // The group's setting outweighs its image, which still asks to block the pointer.
    The<Group>("backdrop").SetBlocksPointer(false);
    EXPECT_EQ(CanvasProbe::AimAt("button").Point, kMiddle);
}

TEST_F(CanvasTest, AClickNeedsItsReleaseOnTheSameUsableControl) {
    Show("{name: play, Box: {size: 200}, Button: {}, EventTrigger: {}, children: [{name: face, Image: {}}]}");
    Watch("play", UiEvent::PointerUp, "up");
    Watch("play", UiEvent::PointerClick, "click");

    Tap(kMiddle);
    Touch(TouchPhase::Began, kMiddle);
    Touch(TouchPhase::Ended, {10, 10});
    The<Button>("play").SetInteractable(false);
    Tap(kMiddle);
    // The first tap gives an up and a click. The release at (10, 10) and the tap on the disabled
    // button give an up each: the end of a press is still reported where no click follows.
    EXPECT_EQ(m_log, "play up;play click;play up;play up;");
}

TEST_F(CanvasTest, GoingToTheBackgroundLetsGoOfAButtonWithoutClickingIt) {
    Show("{name: erase, Box: {size: 200}, Image: {}, EventTrigger: {}}");
    Watch("erase", UiEvent::PointerUp, "up");
    Watch("erase", UiEvent::PointerClick, "click");
    InputFeed::MoveMouse(kMiddle);
    InputFeed::SetMouseButton(true);
    // The mouse and a finger now hold the same object, so losing focus has to report two releases.
    Touch(TouchPhase::Began, kMiddle);

    App().SetFocused(false);
    Step();
    // The exchange empties the log, so the next comparison sees the events after the return alone.
    EXPECT_EQ(std::exchange(m_log, {}), "erase up;erase up;");

    App().SetFocused(true);
    Tap(kMiddle);
    // A single up and click show that neither of the earlier presses is still pending.
    EXPECT_EQ(m_log, "erase up;erase click;");
}

TEST_F(CanvasTest, FingersHoldButtonsIndependently) {
    Show(R"({name: left, Box: {anchor: left_edge, size: 400}, Image: {}, EventTrigger: {}},
            {name: right, Box: {anchor: right_edge, size: 400}, Image: {}, EventTrigger: {}})");
    for (const char* name : {"left", "right"}) {
        Watch(name, UiEvent::PointerDown, "down");
        Watch(name, UiEvent::PointerUp, "up");
    }
    Touch(TouchPhase::Began, {100, 100}, 0);
    Touch(TouchPhase::Began, {1800, 100}, 1);
    // Finger 0 lifts over the right button, yet the release goes to the left one, where its press
    // began. Finger 1 is still down, so the right button reports no release.
    Touch(TouchPhase::Ended, {1800, 100}, 0);
    EXPECT_EQ(m_log, "left down;right down;left up;");
}

TEST_F(CanvasTest, DraggingAListScrollsItInsteadOfClickingAndItSpringsBack) {
    Show(R"({name: list, ScrollView: {content: strip}, children: [
                {name: strip, Box: {anchor: left_edge, size: 2920}, Image: {}, EventTrigger: {}}]})");
    Watch("strip", UiEvent::PointerClick, "click");
    ScrollView& list = The<ScrollView>("list");

    Touch(TouchPhase::Began, {1500, 500});
    // Eleven moves of 50 cover 550 pixels. The first of them starts the drag without scrolling,
    // and the other 500 are half of the 1000 by which the strip is wider than the screen.
    for (float x = 1450; x >= 950; x -= 50) {
        Touch(TouchPhase::Moved, {x, 500});
    }
    EXPECT_NEAR(list.HorizontalPosition(), 0.5f, 0.001f);
    Touch(TouchPhase::Ended, {950, 500});
    EXPECT_LT(list.Velocity().x, -1000.0f);
    StepSeconds(3.0f);
    // The remaining speed carries the strip past its end, and it comes to rest at 1920 - 2920 =
    // -1000.
    EXPECT_NEAR(list.Content()->At().x, -1000.0f, 0.5f);
    EXPECT_EQ(m_log, "");
}

TEST_F(CanvasTest, AListOverflowsOnlyWhenItIsTallerThanItsView) {
    // Both contents have the same name, so a list must find its own child and not the other's.
    Show(R"({name: long, Box: {size: [400, 300]}, ScrollView: {content: rows, horizontal: false, vertical: true},
             children: [{name: rows, Box: {anchor: top_edge, size: [0, 900]}}]},
            {name: short, Box: {size: [400, 300]}, ScrollView: {content: rows, horizontal: false, vertical: true},
             children: [{name: rows, Box: {anchor: top_edge, size: [0, 200]}}]})");
    EXPECT_TRUE(The<ScrollView>("long").OverflowsVertically());
    EXPECT_FALSE(The<ScrollView>("short").OverflowsVertically());
}

TEST_F(CanvasTest, AGroupKeepsOneToggleOnAndOneControlLooksFocused) {
    Show(R"({name: group, ToggleGroup: {}, Layout: {}, children: [
                {each: [a, b], name: $item, Box: {size: 200}, Image: {}, Toggle: {group: .., focus_marker: ring},
                 children: [{name: ring}]}]})");
    // The row of two 200 wide boxes is centred, which puts their middles at x 860 and 1060. The
    // second tap on b would turn it off if the group allowed none to be on.
    Tap({860, 540});
    Tap({1060, 540});
    Tap({1060, 540});
    EXPECT_FALSE(The<Toggle>("a").IsOn());
    EXPECT_TRUE(The<Toggle>("b").IsOn());

    The<Toggle>("b").Select();
    The<Toggle>("a").Select();
    // Taking the highlight from b must not disturb a, which was selected last. FindObject skips
    // inactive objects here, so a hidden ring is not found.
    The<Toggle>("b").SetHighlighted(false);
    EXPECT_TRUE(FindObject("a/ring"));
    EXPECT_FALSE(FindObject("b/ring"));
}

TEST_F(CanvasTest, TheProbeReadsOnlyWhatCanBeSeen) {
    Show(R"({name: a, Text: {text: "<b>straße</b>", style: {capitals: true}}},
            {name: b, Group: {alpha: 0}, Text: {text: faded}},
            {name: c, Box: {at: [3000, 0]}, Text: {text: away}},
            {name: d, active: false, Text: {text: inactive}})");
    ASSERT_EQ(CanvasProbe::VisibleTexts().size(), 1u);
    // The markup is gone and the capitals are applied, so the probe gives the text as it is shown.
    EXPECT_TRUE(CanvasProbe::VisibleTexts().front().starts_with("STRA"));
}

TEST_F(CanvasTest, ShapesPicturesAndTextReachTheScreen) {
    WriteContent("images/halves.svg", R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/>
        <rect y="4" width="8" height="4" fill="#00f"/></svg>)");
    Show(R"({name: ground, Image: {color: "#000000"}},
            {name: picture, Box: {anchor: bottom_left, size: 400}, Image: {image: halves.svg, fill: 0.5}},
            {name: leaning, Box: {anchor: top_left, size: 400}, Image: {color: "#00ff00", slant: 0.5}},
            {name: window, Box: {anchor: top_right, size: 200}, Mask: {}, Group: {alpha: 0.5}, children: [
                {name: cut, Box: {size: 1000}, Image: {}}]},
            {name: letter, Box: {size: 600}, Text: {text: I, size: 600, color: "#ffff00"}})");
    Display display("test");
    const Pixels screen = display.GetRenderer().Capture(480, 270);

    // The fill of 0.5 leaves the picture's left half, hence black at (300, 300). The slant shifts
    // rows by half their distance from the box's middle: at y 1060 the right edge is at 490, so
    // (450, 1060) is green, and at y 700 it is at 310, so (380, 700) is not. White at half alpha
    // over black gives 0.5.
    const std::pair<Vec2, Vec3> expected[] = {
        {{100, 300}, {1, 0, 0}},  {{100, 100}, {0, 0, 1}},    {{300, 300}, {0, 0, 0}},   {{450, 1060}, {0, 1, 0}},
        {{380, 700}, {0, 0, 0}},  {{1800, 1000}, Vec3(0.5f)}, {{1650, 1000}, {0, 0, 0}}, {{960, 540}, {1, 1, 0}},
        {{1100, 540}, {0, 0, 0}}, {{960, 800}, {0, 0, 0}}};
    for (const auto& [point, color] : expected) {
        // The capture is a quarter of the canvas size, and its rows count from the top.
        const Color seen = screen.At(FloorToInt(point.x / 4), FloorToInt((1080 - point.y) / 4));
        EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), color), 0.05f) << point.x << ", " << point.y;
    }
}

TEST_F(CanvasTest, AClosedLineJoinsWhereItStartedAsAtItsOtherBends) {
    // A ring of sixteen corners, closed and open, which a quarter turn brings onto itself: the join at its first corner
    // should look like the corner a quarter of the way round. An open line has ends to round, which cost triangles.
    const auto ring = [](std::string_view p_name) {
        const bool isClosed = p_name == "closed";
        std::string points;
        // The closed ring repeats its first corner as a seventeenth point, and the remainder makes
        // the two exactly equal. The open one stops at the sixteenth and leaves a gap.
        for (int corner = 0; corner < (isClosed ? 17 : 16); ++corner) {
            const float angle = 2.0f * kPi * static_cast<float>(corner % 16) / 16.0f;
            points +=
                fmt::format("{}[{}, {}]", corner == 0 ? "" : ", ", 300.0f * std::cos(angle), 300.0f * std::sin(angle));
        }
        return fmt::format(R"({{name: {}, active: {}, Box: {{size: 800}}, Polyline: {{points: [{}], width: 40,
                                outline: 12, color: "#ffd040", outline_color: "#1c1f3d"}}}})",
                           p_name, isClosed, points);
    };
    Show(R"({name: ground, Image: {color: "#f4e8d0"}}, )" + ring("closed") + ", " + ring("open"));
    Display display("test");
    const Pixels screen = display.GetRenderer().Capture(480, 270);
    // Read before the next capture, because the count belongs to the latest one.
    const int closedTriangles = display.GetRenderer().Triangles();
    FindObject("closed")->SetActive(false);
    FindObject("open", Search::IncludeInactive)->SetActive(true);
    display.GetRenderer().Capture(480, 270);
    EXPECT_LT(closedTriangles, display.GetRenderer().Triangles());

    // The sums of squares of 40 pixels centred on the first corner, and on the fifth, which is straight above the
    // middle.
    const auto sum = [&](glm::ivec2 p_center) {
        Vec3 total(0.0f);
        for (int y = p_center.y - 20; y < p_center.y + 20; ++y) {
            for (int x = p_center.x - 20; x < p_center.x + 20; ++x) {
                const Color seen = screen.At(x, y);
                total += Vec3(seen.r, seen.g, seen.b);
            }
        }
        return total;
    };
    // The radius of 300 is 75 pixels at a quarter of the size. A quarter turn maps one square onto
    // the other, so the sums can be compared although the pixels lie in a different order.
    const Vec3 join = sum({240 + 75, 135});
    const Vec3 bend = sum({240, 135 - 75});
    EXPECT_LT(glm::distance(join, bend), 0.005f * glm::length(bend))
        << join.r << " " << join.g << " " << join.b << " against " << bend.r << " " << bend.g << " " << bend.b;
}

TEST_F(CanvasTest, AFineLineIsDrawnWithFewerCornersAndStaysWithinAPixelOfItsPoints) {
    // A circle of two thousand points, a screen pixel to a unit: away from its smoothed edges, every pixel is where
    // the true circle puts it, though far fewer corners are drawn than it has.
    constexpr int kPoints = 2000;
    constexpr float kRadius = 400.0f;
    constexpr float kWidth = 20.0f;
    std::string points;
    // The last point wraps around to angle zero, so it equals the first exactly and the line
    // closes.
    for (int point = 0; point <= kPoints; ++point) {
        const float angle = 2.0f * kPi * static_cast<float>(point % kPoints) / kPoints;
        points +=
            fmt::format("{}[{}, {}]", point == 0 ? "" : ", ", kRadius * std::cos(angle), kRadius * std::sin(angle));
    }
    Show(R"({name: ground, Image: {color: "#000000"}}, {Box: {size: 1000}, Polyline: {points: [)" + points +
         R"(], width: 20, color: "#ffffff"}})");
    Display display("test");
    const Pixels screen = display.GetRenderer().Capture(1920, 1080);
    // A quad for each of the 2000 segments would already take 4000 triangles.
    EXPECT_LT(display.GetRenderer().Triangles(), kPoints);

    int wrong = 0;
    for (int y = 0; y < 1080; ++y) {
        for (int x = 0; x < 1920; ++x) {
            // Measured from the pixel's middle to the circle along the radius; the line covers
            // whatever is within half its width of it.
            const float offCenter = std::abs(glm::distance(Vec2(x + 0.5f, 1080 - y - 0.5f), kMiddle) - kRadius);
            // Pixels within one of either edge are left out, since smoothing may give them any
            // shade.
            if (std::abs(offCenter - kWidth / 2.0f) > 1.0f) {
                const float expected = offCenter < kWidth / 2.0f ? 1.0f : 0.0f;
                wrong += std::abs(screen.At(x, y).g - expected) > 0.05f ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(CanvasTest, OutlinedShapesAndLoopsAreSmoothedOverAPixelAtEachEdgeAndSolidBetween) {
    // Rings around the middle of the screen, a pixel to a unit, for borders and lines of one quad a side and for those
    // too wide for that. Each pixel is expected to mix the rings that a pixel-wide square around its middle would
    // cover, and away from the edges it has its ring's colour. The corners of a shape's curve lie on the circle, and
    // its sides up to a sixth of a pixel within; a line's may stray by 0.4 pixels. Each channel is compared.
    struct Ring {
        float Inner;
        float Outer;
        Vec3 Color;
    };
    const Vec3 fill(1.0f, 0xd0 / 255.0f, 0x40 / 255.0f);
    const Vec3 ink(0x1c / 255.0f, 0x1f / 255.0f, 0x3d / 255.0f);
    const Vec3 ground(1.0f);
    // A radius of half the size turns the box into a disc. Its outline lies inside the box, so an
    // outline of 12 fills the ring from 288 to 300.
    const auto disc = [](float p_outline) {
        return fmt::format(R"({{Box: {{size: 600}}, Image: {{color: "#ffd040", radius: 300, outline: {},
                               outline_color: "#1c1f3d"}}}})",
                           p_outline);
    };
    // The line's width is centred on the radius of 250 and the outline is added on both sides:
    // width 20 covers 240 to 260, and the ink reaches from 234 to 266.
    const auto loop = [](float p_width) {
        std::string points;
        for (int point = 0; point <= 64; ++point) {
            const float angle = 2.0f * kPi * static_cast<float>(point % 64) / 64.0f;
            points +=
                fmt::format("{}[{}, {}]", point == 0 ? "" : ", ", 250.0f * std::cos(angle), 250.0f * std::sin(angle));
        }
        return fmt::format(R"({{Box: {{size: 800}}, Polyline: {{points: [{}], width: {}, outline: 6, color: "#ffd040",
                               outline_color: "#1c1f3d"}}}})",
                           points, p_width);
    };
    const struct {
        std::string Shape;
        std::vector<Ring> Rings;
        float EdgeTolerance;
        int MostTriangles;
    } kCases[] = {
        // About a hundred corners: a fill without faded edges under its outline, and a border of one quad a side.
        {disc(12.0f), {{0.0f, 288.0f, fill}, {288.0f, 300.0f, ink}}, 0.3f, 400},
        {disc(1.5f), {{0.0f, 298.5f, fill}, {298.5f, 300.0f, ink}}, 0.3f, 600},
        {disc(48.0f), {{0.0f, 252.0f, fill}, {252.0f, 300.0f, ink}}, 0.3f, 700},
        {loop(20.0f), {{234.0f, 240.0f, ink}, {240.0f, 260.0f, fill}, {260.0f, 266.0f, ink}}, 0.4f, 300},
        {loop(80.0f), {{204.0f, 210.0f, ink}, {210.0f, 290.0f, fill}, {290.0f, 296.0f, ink}}, 0.4f, 1000},
    };
    std::string children = R"({name: ground, Image: {color: "#ffffff"}})";
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        // The cases start hidden, so that one capture holds one shape and the triangle count is
        // that shape's.
        children += fmt::format(", {{name: case_{}, active: false, children: [{}]}}", index, kCases[index].Shape);
    }
    Show(children);
    Display display("test");
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        const auto& [shape, rings, edgeTolerance, mostTriangles] = kCases[index];
        FindObject(fmt::format("case_{}", index), Search::IncludeInactive)->SetActive(true);
        const Pixels screen = display.GetRenderer().Capture(1920, 1080);
        FindObject(fmt::format("case_{}", index))->SetActive(false);
        EXPECT_LE(display.GetRenderer().Triangles(), mostTriangles) << shape;

        int wrong = 0;
        // A square of 700 pixels around the middle, which leaves a margin of ground around the
        // largest radius of 300.
        for (int y = 190; y < 890; ++y) {
            for (int x = 610; x < 1310; ++x) {
                const float radius = glm::distance(Vec2(x + 0.5f, 1080 - y - 0.5f), kMiddle);
                Vec3 expected = ground;
                bool isNearEdge = false;
                for (const Ring& ring : rings) {
                    // The share of the pixel's width that lies between the two radii. At radius
                    // 288 in the first case, the fill gets 0.5 - 0 and the ink 1 - 0.5, an even
                    // mix of both.
                    const float covered = Clamp01(ring.Outer - radius + 0.5f) - Clamp01(ring.Inner - radius + 0.5f);
                    // Starting from the ground and adding differences leaves the ground's colour
                    // wherever no ring covers the pixel.
                    expected += (ring.Color - ground) * covered;
                    isNearEdge =
                        isNearEdge || std::abs(radius - ring.Inner) < 1.0f || std::abs(radius - ring.Outer) < 1.0f;
                }
                const Color seen = screen.At(x, y);
                const Vec3 gap = glm::abs(Vec3(seen.r, seen.g, seen.b) - expected);
                const float off = std::max({gap.r, gap.g, gap.b});
                wrong += off > (isNearEdge ? edgeTolerance : 0.05f) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << shape;
    }
}

TEST_F(CanvasTest, AnOutlineAndItsShadowInOneCoatLookAsInTwo) {
    // Above, each text's shadow has its outline's colour, so that the two may be one coat; below, a colour a step away
    // keeps them apart, as three coats blended in turn. The rows are a whole number of pixels apart. A faded outline
    // lets its shadow show through, as two coats do.
    constexpr std::string_view kText = R"({{Box: {{size: [480, 240], at: [{}, {}]}}, Text: {{text: "{}", size: {},
        alpha: {}, color: "#ffd040", style: {{font: display, slant: {}, outline: 0.09, outline_color: "#1c1f3d",
        shadow: [0.03, -0.05], shadow_color: "{}"}}}}}})";
    const struct {
        std::string_view Text;
        float Size;
        float Slant;
        float Alpha;
    } kCases[] = {{"2nd Ag", 22.0f, 0.0f, 1.0f},
                  {"4th Bay", 64.0f, 0.2f, 1.0f},
                  {"27", 200.0f, 0.2f, 1.0f},
                  {"27", 200.0f, 0.2f, 0.5f}};
    std::string children = R"({name: ground, Image: {color: "#f4e8d0"}})";
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        // Four columns of 480 units, centred at -720, -240, 240 and 720, fill the width. In the
        // half-size capture a column is 240 pixels wide and the two rows are 270 apart.
        const float x = (static_cast<float>(index) - 1.5f) * 480.0f;
        for (const auto& [y, shadowColor] : {std::pair(270, "#1c1f3d"), std::pair(-270, "#1c1f3e")}) {
            const auto& shown = kCases[index];
            children += ", " + fmt::format(fmt::runtime(kText), x, y, shown.Text, shown.Size, shown.Alpha, shown.Slant,
                                           shadowColor);
        }
    }
    Show(children);
    Display display("test");
    const Pixels screen = display.GetRenderer().Capture(960, 540);

    // A shadow that is moved as it is rasterised has crisper edges than one whose texels are filtered twice: along an
    // edge they may differ by a quarter of the contrast, and small letters come out a shade lighter.
    const Vec3 ground(0xf4 / 255.0f, 0xe8 / 255.0f, 0xd0 / 255.0f);
    const auto rgb = [](const Color& p_color) { return Vec3(p_color.r, p_color.g, p_color.b); };
    for (std::size_t index = 0; index < std::size(kCases); ++index) {
        // The tolerance is tight for the faded text, where a shadow that fails to show through its
        // outline would change whole areas slightly, and wide for the others, whose edges may
        // differ in crispness.
        const float tolerance = kCases[index].Alpha < 1.0f ? 0.05f : 0.4f;
        int inked = 0;
        int apart = 0;
        std::array<float, 2> ink{};
        for (int y = 0; y < 270; ++y) {
            for (int x = static_cast<int>(index) * 240; x < static_cast<int>(index + 1) * 240; ++x) {
                const Vec3 inOne = rgb(screen.At(x, y));
                // The same pixel of the lower copy, whose shadow has the colour that is one step
                // away.
                const Vec3 inTwo = rgb(screen.At(x, y + 270));
                inked += glm::distance(inOne, ground) > 0.3f ? 1 : 0;
                apart += glm::distance(inOne, inTwo) > tolerance ? 1 : 0;
                ink[0] += glm::distance(inOne, ground);
                ink[1] += glm::distance(inTwo, ground);
            }
        }
        // Makes sure that there is text to compare, as two empty areas would agree perfectly.
        EXPECT_GT(inked, 100) << kCases[index].Text;
        // Whole-number division: 5050 inked pixels allow 50 that differ.
        EXPECT_LE(apart, inked / 100) << kCases[index].Text << " differs in " << apart << " of " << inked << " pixels";
        // The totals catch a text that is lighter or heavier overall, which may stay within the
        // tolerance at every single pixel.
        EXPECT_NEAR(ink[0] / ink[1], 1.0f, 0.05f) << kCases[index].Text;
    }
}

}  // namespace
}  // namespace engine
