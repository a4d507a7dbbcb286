/*
 * Exercises pooled lists, reusable object copies, lazy values, weighted random picks and the movie
 * player. The fixture registers the framework's components first, since two of the tests load
 * scenes that name them. The pool tests compare storage addresses or item positions to tell reuse
 * from a fresh allocation.
 */
#include "engine/scene/Registry.h"
#include "framework/Register.h"
#include "framework/collections/LazyObject.h"
#include "framework/collections/PoolableList.h"
#include "framework/collections/Pools.h"
#include "framework/components/MoviePlayer.h"
#include "framework/util/RandomUtils.h"
#include "support/EngineTest.h"

namespace Fenwold {
namespace {

class CollectionsTest : public engine::EngineTest {
protected:
    CollectionsTest() { RegisterFramework(engine::Registry::Instance()); }
};

TEST_F(CollectionsTest, APooledListComesBackEmptyWithItsStorage) {
    using DataStructures::PooledList;
    const int* storage = nullptr;
    {
        const auto numbers = PooledList<int>::Get(std::vector{1, 2, 3});
        EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3));
        // The address is kept only for comparison and is never dereferenced, since the list gives
        // its storage back at the end of this scope.
        storage = numbers.data();
    }
    const auto again = PooledList<int>::Get();
    // Both lists are alive together, so the second cannot share the storage the first has taken
    // over.
    const auto another = PooledList<int>::Get();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), storage);
    EXPECT_NE(another.data(), storage);
}

TEST_F(CollectionsTest, APoolableListReusesItsCopies) {
    LoadScene("- {name: original, active: false, KeepGlobalRotation: {}}");
    Patterns::ObjectPool::PoolableList<> list;
    // The original is inactive, so the search has to include inactive objects.
    list.Template = engine::FindInScenes<engine::Component>(engine::Search::IncludeInactive);
    const auto activeFlags = [&] {
        std::string flags;
        for (const auto& item : list.Items) {
            flags += item->GetObject().IsActiveSelf() ? '1' : '0';
        }
        return flags;
    };
    list.SetActiveCount(3);
    // Lowering the count switches copies off but keeps them in Items, which is why the flags read
    // 100 and Instantiate then hands back the second item.
    list.SetActiveCount(1);
    EXPECT_EQ(activeFlags(), "100");
    EXPECT_EQ(list.Instantiate(), list.Items[1]);
    EXPECT_THROW(list.SetActiveCount(-1), std::invalid_argument);
    EXPECT_EQ(activeFlags(), "110");
}

TEST_F(CollectionsTest, ALazyValueIsMadeOnceUntilItIsDisposed) {
    int made = 0;
    std::vector<int> disposed;
    Util::LazyObject<int> lazy([&] { return ++made; }, [&](int& p_value) { disposed.push_back(p_value); });
    // Nothing has been made yet, so this must not call the disposer; the final list holds only the
    // 1 from the later call.
    lazy.Dispose();
    // One creation gives 1 + 1 = 2, whereas making the value on each access would give 1 + 2 = 3.
    EXPECT_EQ(lazy.Value() + lazy.Value(), 2);
    lazy.Dispose();
    EXPECT_EQ(lazy.Value(), 2);
    EXPECT_THAT(disposed, testing::ElementsAre(1));
}

TEST_F(CollectionsTest, RandomPicksRespectWeightsFlagsAndConditions) {
    using namespace Util::RandomUtils;
    const std::vector<int> items{1, 2, 3, 4};
    const std::vector<float> weights{0.0f, 1.0f, 1.0f};
    for (int draw = 0; draw < 50; ++draw) {
        // The flags rule out 2 and the zero weight rules out 1, which leaves 3.
        EXPECT_EQ(GetRandomItemFromWeightedList(items, weights, {true, false, true}), 3);
        // Only 4 meets the condition, but it has no weight, so the result is a default int. The
        // unweighted pick below falls back to the last item instead.
        EXPECT_EQ(GetRandomItemFromWeightedList(items, weights, {}, [](int p_item) { return p_item > 3; }), 0);
        EXPECT_EQ(GetRandomItem(items, [](int) { return false; }), 4);
    }
    EXPECT_EQ(GetRandomIndexFromWeights({}), 0);
}

TEST_F(CollectionsTest, AMovieIsSkippedWithANoticeAndWhatFollowsItIsShown) {
    LoadScene(R"(
- {name: player, MoviePlayer: {movie_filenames: [intro.mp4], enable_object_after_done: menu}}
- {name: menu, active: false})");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("unsupported")));
    EXPECT_TRUE(engine::FindObject("menu"));
}

}  // namespace
}  // namespace Fenwold
