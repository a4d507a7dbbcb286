/*
 * Tests UI widgets by loading small scenes written as text, driving them by steps, touches or
 * named calls, and reading back positions, sizes, warnings and painted vertices. The carousel
 * tests share one fixture: it loads the scene, then records the name of each page that a snap
 * enters. Since the expected values are worked out from the numbers in the scene text, changing a
 * size, speed or offset there means changing the expectations with it.
 */
#include "core/util/CallManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Canvas.h"
#include "support/MenuTest.h"
#include "ui/widgets/ScrollRectSnap.h"
#include "ui/widgets/SkewModifier.h"
#include "ui/widgets/UIAnimationComponent.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so the recorded arrivals start empty every time.
class WidgetsTest : public MenuTest {
protected:
    // The text goes through `fmt::format`, so braces meant for the scene are doubled, and the one
    // single pair takes `p_targets`. The listener is added once the scene is loaded, so it records
    // only snaps after that.
    ScrollRectSnap& LoadCarousel(std::string_view p_targets) {
        LoadScene(fmt::format(R"(
- name: carousel
  Canvas: {{}}
  Image: {{}}
  ScrollView: {{content: pages, movement: unrestricted}}
  ScrollRectSnap: {{snap_speed: 1600, snap_towards_direction: true, snap_targets: {}}}
  children: [{{name: pages, Box: {{}}}}])",
                              p_targets));
        ScrollRectSnap& carousel = *Find("carousel").Get<ScrollRectSnap>();
        carousel.OnSnapEnter.Add([this](const auto* p_target) { m_arrivals.push_back(p_target->Name); });
        return carousel;
    }

    // Moves in two equal parts at a constant height: 0.5 to 0.6 passes through 0.55. The wait
    // after the release gives a snap time to finish.
    void Drag(float p_from, float p_to) {
        Drive(fmt::format("touch {} 0.5 down\ntouch {} 0.5 move\ntouch {} 0.5 move\ntouch {} 0.5 up\nwait 4", p_from,
                          (p_from + p_to) / 2, p_to, p_to));
    }

    static float ContentX() { return Find("pages").Get<engine::Box>()->At().x; }

    // Listed out of positional order on purpose of coverage: from the first page on, the content
    // goes to 0 (a), -800 (b) and -1600 (c).
    static constexpr std::string_view kThreePages =
        "[{name: c, position: [-1600, 0]}, {name: a, position: [0, 0]}, {name: b, position: [-800, 0]}]";
    std::vector<std::string> m_arrivals;
};

TEST_F(WidgetsTest, ASnapSlowsEvenlyToAStopOnItsTarget) {
    ScrollRectSnap& carousel = LoadCarousel(kThreePages);
    EXPECT_FALSE(carousel.SnapLeftCheck());
    EXPECT_TRUE(carousel.SnapRightCheck());
    Step(30);
    // Slowing evenly from 1600 to rest over 800 units takes 2 * 800 / 1600 = 1 second. Half of
    // that time covers three quarters of the way, 600.
    EXPECT_NEAR(ContentX(), -600.0f, 1.0f);
    Step(32);
    EXPECT_EQ(ContentX(), -800.0f);

    // Drops earlier warnings, so that the next check sees only those of the call below.
    TakeWarnings();
    carousel.InstantSnapTo(7);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("unavailable location")));
    EXPECT_THAT(m_arrivals, ElementsAre("b", "a"));
}

TEST_F(WidgetsTest, ADragTurnsThePageButNotPastTheFirst) {
    LoadCarousel(kThreePages);
    Drag(0.5f, 0.6f);
    EXPECT_EQ(ContentX(), 0.0f);
    EXPECT_TRUE(m_arrivals.empty());
    Drag(0.5f, 0.48f);
    // Asserted rather than expected, because `front()` on an empty vector is undefined.
    ASSERT_EQ(m_arrivals.size(), 1u);
    EXPECT_NE(m_arrivals.front(), "a");
}

TEST_F(WidgetsTest, AnEmptyCarouselAndABoxWithoutWidthStayAsTheyAre) {
    ScrollRectSnap& carousel = LoadCarousel("[]");
    carousel.InstantSnapTo(0);
    carousel.SnapRight();
    Drag(0.5f, 0.4f);
    EXPECT_TRUE(m_arrivals.empty());

    LoadScene(R"(
- {name: reference, Box: {size: 300}}
- {name: picture, Box: {size: [200, 100]}, CroppedStretchHelper: {reference_transform: reference}}
- {name: line, Box: {size: [0, 100]}, CroppedStretchHelper: {reference_transform: reference}})");
    Step();
    // The width grows from 200 to 300, a factor of 1.5, and the height follows from 100 to 150. A
    // width of 0 gives no such factor, so the line keeps its size.
    EXPECT_EQ(Find("picture").Get<engine::Box>()->Size(), engine::Vec2(300.0f, 150.0f));
    EXPECT_EQ(Find("line").Get<engine::Box>()->Size(), engine::Vec2(0.0f, 100.0f));
}

TEST_F(WidgetsTest, NamedCallsHideABannerUnlessItIsCalledBack) {
    const engine::Scene& scene = LoadScene(R"(
- name: banner
  UIAnimationComponent: {}
  ClipPlayer: {clips: {slide: {tracks: {position.x: {0: 0, 0.5: 100}}}}}
- {name: _call_out, active: false, EventTrigger: {on_submit: {banner.PlayBackward1xAndDeactivate: slide}}}
- {name: _call_in, EventTrigger: {on_click: {banner.PlayForward2xAndStopDeactivation: slide}}})");
    const CallManager calls(scene.Root());
    calls.Call("_call_out");
    calls.Call("_call_in");
    calls.Call("_call_unknown");
    // Twice the length of the 0.5 second clip, so a deactivation that was still pending would show
    // by now.
    StepSeconds(1.0f);
    EXPECT_TRUE(Find("banner").IsActiveSelf());
    calls.Call("_call_out");
    StepSeconds(0.4f);
    EXPECT_TRUE(Find("banner").IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(Find("banner").IsActiveSelf());
}

TEST_F(WidgetsTest, AMeshIsPaintedInItsBoxAndCutOnlyIfItAsks) {
    LoadScene(R"(
- name: canvas
  Canvas: {}
  children:
    - Box: {size: 50}
      name: window
      Mask: {}
      children:
        - {name: cut, scale: 100, UISetMesh: {mesh: quad, color: [1, 0, 0], use_rect_clipping: true}}
        - {name: whole, scale: 100, UISetMesh: {mesh: quad}}
        - {name: empty, UISetMesh: {}})");
    engine::Painter painter;
    painter.Begin({1920.0f, 1080.0f});
    Find("canvas").Get<engine::Canvas>()->Paint(painter);

    // The red one is cut to the window, the white one reaches out of it; both in one call.
    ASSERT_EQ(painter.Batches().size(), 1u);
    engine::Vec2 redReach(0.0f);
    engine::Vec2 whiteReach(0.0f);
    for (const engine::Vertex2D& corner : painter.Vertices()) {
        // Green tells the two meshes apart: it is 0 in the red tint and not in the white one.
        engine::Vec2& reach = corner.Tint.g == 0.0f ? redReach : whiteReach;
        reach = glm::max(reach, glm::abs(corner.Position - engine::Vec2(960.0f, 540.0f)));
    }
    EXPECT_EQ(redReach, engine::Vec2(25.0f));
    EXPECT_EQ(whiteReach, engine::Vec2(50.0f));
}

TEST_F(WidgetsTest, ASkewMovesTheEdgesAndNotTheMiddle) {
    LoadScene("- {name: plate, Image: {}, SkewModifier: {offset_x: 10}}");
    const auto skewedX = [](engine::Vec2 p_point, engine::Vec2 p_size) {
        std::vector<engine::CanvasVertex> vertices{{p_point, {}, {}}};
        Find("plate").Get<Fenwold::UI::Extension::SkewModifier>()->ModifyMesh(vertices, p_size);
        return vertices.front().Position.x;
    };
    // The shift runs from +10 at y 0 through 0 at half the height to -10 at the full height, hence
    // 100 becomes 90. With a height of 0 there is no such proportion, and x stays.
    EXPECT_EQ(skewedX({0, 0}, {100, 50}), 10.0f);
    EXPECT_EQ(skewedX({0, 25}, {100, 50}), 0.0f);
    EXPECT_EQ(skewedX({100, 50}, {100, 50}), 90.0f);
    EXPECT_EQ(skewedX({100, 0}, {100, 0}), 100.0f);
}

}  // namespace
}  // namespace velmora
