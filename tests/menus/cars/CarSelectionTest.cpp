/*
 * Checks the car selection through key presses and the objects on the screen, and two of its
 * calculations directly. The fixture opens the screen by way of the map. Cars, paints and upgrades
 * are given to the profile before that, so that the view opens with them.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"
#include "menus/cars/CarSelectionView.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/rules/PlayerItemValidator.h"
#include "support/TourTest.h"

namespace velmora {
namespace {

class CarSelectionTest : public TourTest {
protected:
    void OpenCars() {
        OpenMap();
        Drive("key Return\nwait 0.5\nkey Return\nwait 0.5");
        ASSERT_TRUE(Shows("CHOOSE A CAR"));
    }

    void Press(std::string_view p_key) { Drive(fmt::format("key {}\nwait 0.6", p_key)); }

    static float FillOf(std::string_view p_bar) {
        return engine::FindObject(p_bar)->Get<engine::Image>()->FillAmount();
    }
};

// Being owned outweighs being ignored: fury is on the ignored list but stays, after the other
// owned cars and ahead of the locked bliss. Explorer is ignored and locked, so it is dropped.
TEST_F(CarSelectionTest, OwnedCarsComeFirstAndALockedSecretOneIsLeftOut) {
    PlayerItemValidator::GiveCar("fury", true);
    PlayerItemValidator::GiveCar("haze", true);
    CarModelDataList list;
    for (const char* id : {"fury", "bliss", "haze", "explorer", "cruiser"}) {
        list.CarModels.push_back(GameItemContainer::Instance().GetGameItem<CarModel>(id));
    }
    list.IgnoredCarModelIds = {"fury", "explorer"};

    std::string order;
    for (const auto& car : CarSelectionView::OrderCarList(list)) {
        order += car->ItemId + " ";
    }
    EXPECT_EQ(order, "haze cruiser fury bliss ");
}

TEST_F(CarSelectionTest, ALockedCarCannotRaceAndIsNotInViewNextTime) {
    OpenCars();
    // Moves on to a locked car. The Return after it must neither start a race nor change the
    // stored car.
    Press("Right");
    Press("Return");
    StepSeconds(1.0f);
    EXPECT_TRUE(Shows("CHOOSE A CAR"));
    EXPECT_EQ(StaticData::CarId, "cruiser");

    Press("Escape");
    Press("Return");
    EXPECT_TRUE(Shows("CRUISER"));
    Drive("key Return\nuntil race grid");
}

TEST_F(CarSelectionTest, EachCarKeepsItsPaintAndTheChosenOneRacesInIt) {
    PlayerItemValidator::GiveCar("dustdriver", true);
    PlayerItemValidator::GiveCarSkin("dustdriver_c3", true);
    OpenCars();
    Press("Up");
    // The index counts from zero, so the skin "dustdriver_c3" is 2.
    EXPECT_EQ(StaticData::CarColorIndex, 2);
    // The neighbouring car has no choice of paint. Going back to the first car must bring its
    // paint 2 back, which the mesh on the grid proves.
    Press("Left");
    EXPECT_EQ(StaticData::CarColorIndex, 0);
    EXPECT_FALSE(Shows("PAINT"));
    Press("Right");

    Drive("key Return\nuntil race grid");
    const auto body = engine::FindObject("player")->GetAllInChildren<engine::MeshRenderer>();
    EXPECT_TRUE(std::ranges::any_of(body, [](const auto& p_part) {
        return p_part->GetMesh() && p_part->GetMesh()->Name() == "dustdriver_c3_high";
    }));
}

TEST_F(CarSelectionTest, AnUpgradeLengthensItsBarAndShowsItsShareWhileInFocus) {
    const auto gearbox = GameItemContainer::Instance().GetGameItem<Upgrade>("upgrade_gearbox");
    Persistence().AddPlayerUpgradeToUserProfile(std::make_shared<PlayerUpgrade>(*gearbox), true);
    OpenCars();
    EXPECT_GT(FillOf("acceleration/gauge/upgraded"), FillOf("acceleration/gauge/own"));
    EXPECT_EQ(FillOf("fuel/gauge/upgraded"), FillOf("fuel/gauge/own"));

    Press("Down");
    EXPECT_TRUE(engine::FindObject("acceleration/gauge/gain"));
    // In focus, the upgraded fill shrinks to the car's own, and the separate gain object stands
    // for the difference.
    EXPECT_FLOAT_EQ(FillOf("acceleration/gauge/upgraded"), FillOf("acceleration/gauge/own"));
    Press("Right");  // to the nitro, which is not fitted
    EXPECT_FALSE(engine::FindObject("gauge/gain"));
}

TEST_F(CarSelectionTest, AStatOfZeroShowsNoShare) {
    const auto gearbox = GameItemContainer::Instance().GetGameItem<Upgrade>("upgrade_gearbox");
    Persistence().AddPlayerUpgradeToUserProfile(std::make_shared<PlayerUpgrade>(*gearbox), true);
    // The same upgrade and focus as in the test before, but a base value of zero leaves nothing to
    // take a share of.
    GameItemContainer::Instance().GetGameItem<CarModel>("cruiser")->ZeroToMaxSpeedInSeconds = 0.0f;
    OpenCars();
    Press("Down");
    EXPECT_FALSE(engine::FindObject("acceleration/gauge/gain"));
}

TEST(CarStatsTest, AStatBeyondItsRangeStaysAtTheEndOfItsBar) {
    struct Case {
        float value, empty, full, fill;
    };
    // The fill is the way from empty to full, held within 0 and 1, and full may be the smaller
    // number: 6 between 8 and 4 gives (6 - 8) / (4 - 8) = 0.5. The last case is the exception: 0
    // would lie beyond full, yet it leaves the bar empty.
    for (const Case& bar : {Case{15, 10, 20, 0.5f}, Case{25, 10, 20, 1}, Case{9.5f, 10, 20, 0}, Case{6, 8, 4, 0.5f},
                            Case{3.5f, 8, 4, 1}, Case{9, 8, 4, 0}, Case{0, 8, 4, 0}}) {
        EXPECT_FLOAT_EQ(CarStatsElement::GetPercentage(bar.value, bar.empty, bar.full), bar.fill) << bar.value;
    }
}

}  // namespace
}  // namespace velmora
