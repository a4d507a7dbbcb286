#include "drive/RoadSight.h"
#include "engine/scene/Scene.h"
#include "support/RaceTest.h"

namespace velmora::drive {
namespace {

class PickupSearchTest : public RaceTest {};

TEST_F(PickupSearchTest, FindsWhatTheScenesOwnSearchFindsInTheSameOrder) {
    UseRivals(1);
    StartRace();
    Drive("key Up down");
    PickupSearch search;
    // On the grid, and then with pickups coming and going between the pool and the road, which reorders them.
    for (int look = 0; look < 4; ++look) {
        const auto expected = engine::FindAllInScenes<RaceCollectible>(engine::Search::IncludeInactive);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(search.FindAll(), expected) << "look " << look;
        StepSeconds(4.0f);
    }
}

}  // namespace
}  // namespace velmora::drive
