/*
 * Covers the small helpers that the game shares: track ratios, lists, shuffling, flags, units and
 * logging, and then a few scene components. The helpers are called directly, while the components
 * are loaded from a scene and stepped. Warnings are collected and compared as a whole, so an extra
 * one fails the test too.
 */
#include "core/time/TimeManager.h"
#include "core/util/Boolable.h"
#include "core/util/ListUtils.h"
#include "core/util/Logging.h"
#include "core/util/PercentageUtils.h"
#include "core/util/ShuffleBag.h"
#include "core/util/SpeedConverterUtils.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/render/Renderable.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, TrackSpansWrapThroughTheFinishLine) {
    using namespace PercentageUtils;
    // The end of 1.1 lies past the finish line and means 0.1 of the next lap, so 0.05 is inside.
    EXPECT_TRUE(IsInBetween(0.05f, 0.9f, 1.1f));
    EXPECT_FALSE(IsInBetween(0.5f, 0.9f, 0.1f));
    EXPECT_TRUE(IsInBetween(1.0f, 0.2f, 1.0f));
    EXPECT_FLOAT_EQ(NormalizeRatio(-0.25f), 0.75f);
    // The span from 0.9 to 0.1 is 0.2 long, and 0.05 lies 0.15 into it, which makes 0.75.
    EXPECT_NEAR(GetRelativePercentage(0.05f, 0.9f, 0.1f), 0.75f, 1e-5f);
    // An empty span gives 0 instead of a division by zero.
    EXPECT_EQ(GetRelativePercentage(0.7f, 0.4f, 0.4f), 0.0f);
}

TEST_F(UtilitiesTest, ListsWrapExceptWhenSteppingBack) {
    const std::string letters = "abcd";
    EXPECT_EQ(ListUtils::GetNext(3, letters), 'a');
    EXPECT_EQ(ListUtils::GetPrevious(0, letters), 'a');
    // Position 1 - 3 is -2, and adding the length of 4 gives 2, the letter c.
    EXPECT_EQ(ListUtils::GetRelativePosition(1, -3, letters), 'c');
    EXPECT_EQ(ListUtils::GetRelativePosition(3, 2, letters), 'b');
    // Adding the length to -9 still leaves -5, so a step back of more than one round is refused.
    EXPECT_THROW(ListUtils::GetRelativePosition(0, -9, letters), std::out_of_range);
}

TEST_F(UtilitiesTest, ABagHandsOutEverythingOnceARoundAndReseedsTheGenerator) {
    // Each of the three values goes in twice, so a round is six draws.
    ShuffleBag<int> bag({1, 2, 3}, 2);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> drawn(6);
        std::ranges::generate(drawn, [&] { return bag.Next(); });
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 1, 2, 2, 3, 3));
        Step();
    }
    bag.Next();
    // No Step passes between the two draws from the bag, and each leaves the shared generator at
    // the same point, so the number after it is the same.
    const std::uint32_t afterDraw = engine::Random::Shared().Next();
    bag.Next();
    EXPECT_EQ(engine::Random::Shared().Next(), afterDraw);
    EXPECT_EQ(ShuffleBag<int>().Next(), 0);
}

TEST_F(UtilitiesTest, AFlagStaysWithItsItem) {
    BoolableStrings list({"turbo", "nitro"});
    list.Insert(1, "ecu", true);
    list.Remove("turbo");
    // The list is now ecu, nitro. The flag was set at index 1 and has moved to 0 with its item.
    EXPECT_TRUE(list.IsSelected(0));
    EXPECT_FALSE(list.IsSelected(1));
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
}

TEST_F(UtilitiesTest, SpeedsConvertAndAnUnknownUnitWarnsOnce) {
    using namespace SpeedConverterUtils;
    EXPECT_NEAR(ConvertSpeed(SpeedUnit::KilometersPerHour, SpeedUnit::MilesPerHour, 200.0f), 124.27f, 0.01f);
    EXPECT_FLOAT_EQ(ConvertSpeed(SpeedUnit::KilometersPerHour, SpeedUnit::MetersPerSecond, 36.0f), 10.0f);
    EXPECT_EQ(ConvertSpeed(SpeedUnit::None, SpeedUnit::KilometersPerHour, 5.0f), 0.0f);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("p_from is not implemented=None")));
}

TEST_F(UtilitiesTest, TheSharedLoggerKeepsItsFirstPrefixAndFiltersByLevel) {
    Fenwold::Logging::LoggerFactory::GetLogger("First");
    Fenwold::Logging::ILogger& logger = Fenwold::Logging::LoggerFactory::GetLogger("Second");
    logger.LogWarning("lap {0}", {2});
    // The level of -1 falls below what the logger lets through.
    logger.LogWarning(-1, "too quiet");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[First] lap 2"));
}

TEST_F(UtilitiesTest, APlatformComponentKeepsOnlyWhatIsMeantForThisDevice) {
    LoadScene(R"(
- {name: for_pc, ExpandedPlatformDependentComponent: {android_pc: true}}
- {name: for_phone, ExpandedPlatformDependentComponent: {android: true, destroy_object_on_runtime: true}})");
    EXPECT_TRUE(engine::FindObject("for_pc"));
    // Inactive objects are searched too, which proves that the object was destroyed and not just
    // switched off.
    EXPECT_FALSE(engine::FindObject("for_phone", engine::Search::IncludeInactive));
}

TEST_F(UtilitiesTest, AChannelFollowsItsLastDispatcherAndOutlivesObservers) {
    LoadScene(R"(
- {name: lamp, MeshRenderer: {mesh: quad}, GameObjectStateObserver: {channel: 3}}
- {name: spare, MeshRenderer: {mesh: quad}, GameObjectStateObserver: {channel: 3}}
- {name: one, GameObjectStateDispatcher: {channel: 3}}
- {name: two, GameObjectStateDispatcher: {channel: 3}})");
    const auto lamp = engine::FindInScenes<engine::MeshRenderer>();
    EXPECT_TRUE(lamp->IsEnabled());
    // The destroyed observer must have left the channel, or the next dispatch would reach a dead
    // object.
    engine::DestroyNow(*engine::FindObject("spare"));
    // The other dispatcher is still active, but the last one to change decides.
    engine::FindObject("one")->SetActive(false);
    EXPECT_FALSE(lamp->IsEnabled());
}

TEST_F(UtilitiesTest, AFlashHoldsWhilePausedAndThenRemovesItself) {
    LoadScene("- {name: flash, Image: {}, ImageFlasher: {flash_duration: 0.5}}");
    const auto image = engine::FindInScenes<engine::Image>();
    // Fifteen steps are a quarter of a second, half of the flash, so the alpha is near 0.5. The
    // pause lasts twice the whole flash and must not move it.
    Step(15);
    TimeManager::Pause(true);
    StepSeconds(1.0f);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.04f);
    TimeManager::Unpause();
    // Together with the first 15 these are 32 steps, just past the 30 that the flash takes.
    Step(17);
    EXPECT_FALSE(image);
}

}  // namespace
}  // namespace velmora
