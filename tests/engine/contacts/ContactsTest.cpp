/*
 * Moves a sphere named coin past a box under a car and checks which trigger calls a component on
 * the car receives. Each position given to the coin is followed by one engine step, so a list of
 * positions is a path sampled once per step. The sensor's log is emptied after each leg, while the
 * coin's place and the contact state carry over into the next. The last test takes no step and
 * compares world sizes directly.
 */
#include "engine/contacts/Collider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Sensor : Component {
    void OnTriggerEnter(Collider& p_other) override { felt.push_back("enter " + p_other.Name()); }
    void OnTriggerStay(Collider& p_other) override { felt.push_back("stay " + p_other.Name()); }
    void OnTriggerExit(Collider& p_other) override { felt.push_back("exit " + p_other.Name()); }

    std::vector<std::string> felt;
};

class Contact : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
- {name: car, ContactBody: , children: [{name: bumper, BoxCollider: {size: 1}}]}
- {name: coin, position: [0, 0, 50], SphereCollider: {radius: 0.5}}
)");
        m_sensor = FindObject("car")->Add<Sensor>();
        m_coin = FindObject("coin");
    }

    // std::exchange hands over the log and leaves it empty, so a call reports what was felt since
    // the previous one. It moves m_coin and so cannot be used once the coin is destroyed.
    std::vector<std::string> MoveCoinThrough(std::initializer_list<Vec3> p_positions) {
        for (const Vec3& position : p_positions) {
            m_coin->SetLocalPosition(position);
            Step();
        }
        return std::exchange(m_sensor->felt, {});
    }

    Handle<Sensor> m_sensor;
    Handle<Object> m_coin;
};

TEST_F(Contact, EntersStaysAndExits) {
    EXPECT_THAT(MoveCoinThrough({{0, 0, 2}, {0, 0, 0.9f}, {0, 0, 0.2f}, {0, 0, -2}}),
                ElementsAre("enter coin", "stay coin", "exit coin"));
    // The nearest edge of the box passes through (0.5, 0.5, 0), about 0.57 away and beyond the
    // radius of 0.5, although the bounds of the two shapes overlap.
    EXPECT_THAT(MoveCoinThrough({{0.9f, 0.9f, 0}}), IsEmpty()) << "a sphere has no corners";
}

TEST_F(Contact, AFastPassIsSweptButATeleportIsNot) {
    // Contact reaches 1.0 from the centre: half the box plus the radius. Both 1.7 and -1.8 lie
    // outside that, so the enter must come from the path between them.
    EXPECT_THAT(MoveCoinThrough({{0, 0, 1.7f}, {0, 0, -1.8f}, {0, 0, -5}}), ElementsAre("enter coin", "exit coin"));
    // The jump from -5 to 250 crosses the box as well, but is too long to count as movement.
    EXPECT_THAT(MoveCoinThrough({{0, 0, 250}, {0, 0, 2}}), IsEmpty());
    m_coin->Get<Collider>()->Teleported();
    EXPECT_THAT(MoveCoinThrough({{0, 0, -2}}), IsEmpty());
}

TEST_F(Contact, TouchesEdgeToEdgeAndPassesThroughFarDownTheRoad) {
    for (const float depth : {0.0f, 3000.0f}) {
        FindObject("car")->SetLocalPosition({0, 0, depth});
        EXPECT_THAT(MoveCoinThrough({{0, 0, depth + 1.0f}}), ElementsAre("enter coin")) << "edge to edge at " << depth;
        EXPECT_THAT(MoveCoinThrough({{0, 0, depth + 1.01f}}), ElementsAre("exit coin")) << depth;
        EXPECT_THAT(MoveCoinThrough({{0, 0, depth + 1.7f}, {0, 0, depth - 1.8f}, {0, 0, depth - 5}}),
                    ElementsAre("enter coin", "exit coin"))
            << "swept at " << depth;
    }
}

TEST_F(Contact, SwitchingOffOrDestroyingAColliderSendsItsExit) {
    // The enter goes away with the unused result, so the next list starts at the exit.
    MoveCoinThrough({Vec3(0)});
    m_coin->SetActive(false);
    EXPECT_THAT(MoveCoinThrough({Vec3(0), Vec3(0)}), ElementsAre("exit coin"));
    m_coin->SetActive(true);
    Destroy(*m_coin);
    Step(2);
    EXPECT_THAT(m_sensor->felt, ElementsAre("enter coin", "exit coin"));
}

TEST_F(Contact, ABoxFollowsTheTurnsAndScalesAboveItAndItsOwnSize) {
    const Handle<Object> car = FindObject("car");
    const Vec3 ahead{0, 0, 1.2f};  // beyond the reach of a unit box and the coin
    EXPECT_THAT(MoveCoinThrough({ahead}), IsEmpty());
    car->SetLocalScale({1, 1, 2});
    // Twice the length gives a half of 1.0, and with the radius a reach of 1.5, which covers 1.2.
    EXPECT_THAT(MoveCoinThrough({ahead}), ElementsAre("enter coin"));
    car->SetLocalScale(Vec3(1));
    EXPECT_THAT(MoveCoinThrough({ahead}), ElementsAre("exit coin"));
    FindObject("car/bumper")->Get<BoxCollider>()->SetSize({3, 1, 1});
    EXPECT_THAT(MoveCoinThrough({ahead}), IsEmpty()) << "wide, not long";
    car->SetLocalEuler({0, 90, 0});
    EXPECT_THAT(MoveCoinThrough({ahead}), ElementsAre("enter coin")) << "turned, the width lies along the road";
    // Turned, the box reaches 1.5 plus 0.5, or 2.0. The coin is 1.4 away after this move and 2.2
    // after the next.
    car->SetLocalPosition({0, 0, -0.2f});
    EXPECT_THAT(MoveCoinThrough({ahead}), ElementsAre("stay coin"));
    car->SetLocalPosition({0, 0, -1});
    EXPECT_THAT(MoveCoinThrough({ahead}), ElementsAre("exit coin"));
}

TEST_F(Contact, ABoxKnowsItsSizeInTheWorldBeforeAnythingHasPlacedIt) {
    const Handle<Object> car = FindObject("car");
    const Handle<BoxCollider> bumper = FindObject("car/bumper")->Get<BoxCollider>();
    struct Case {
        Vec3 ownSize;
        Vec3 scaleAbove;
        Vec3 turnAbove;  // degrees
        Vec3 size;
    };
    // Scale applies before the turn: in the third case {3, 1, 1} becomes {3, 1, 2}, and 90 degrees
    // about y swaps x and z to {2, 1, 3}.
    for (const Case& each :
         {Case{{3, 1, 1}, Vec3(1), Vec3(0), {3, 1, 1}}, Case{{3, 1, 1}, {1, 1, 2}, Vec3(0), {3, 1, 2}},
          Case{{3, 1, 1}, {1, 1, 2}, {0, 90, 0}, {2, 1, 3}}, Case{{1, 2, 1}, Vec3(1), {0, 90, 0}, {1, 2, 1}}}) {
        bumper->SetSize(each.ownSize);
        car->SetLocalScale(each.scaleAbove);
        car->SetLocalEuler(each.turnAbove);
        const Vec3 size = bumper->BoundsSize();
        EXPECT_EQ(size, bumper->GetBounds().Size());
        EXPECT_NEAR(glm::distance(size, each.size), 0.0f, 1e-5f)
            << size.x << " " << size.y << " " << size.z << " for a turn of " << each.turnAbove.y;
    }
}

}  // namespace
}  // namespace engine
