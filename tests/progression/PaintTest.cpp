/*
 * Checks which paint a car model ends up with, from the skins in the profile to the mesh or
 * materials on its renderers. Skin ids count from one and paint indexes from zero, so cruiser_c3
 * is index 2. StaticData holds the chosen car and paint for the whole game, and both the stepping
 * and the carousel work with it.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Renderable.h"
#include "progression/StaticData.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/paint/CarCustomization.h"
#include "support/ProfileTest.h"

namespace velmora {
namespace {

using PaintTest = ProfileTest;

TEST_F(PaintTest, SteppingSkipsThePaintsThatAreNotOwned) {
    LoadProfile();
    Persistence().AddCarSkinToUserProfile("cruiser_c3", false);
    const CarColorDataList& paints = CarColorDataList::Instance();
    engine::Object& model = *engine::Instantiate(*engine::Assets::LoadTemplate("cars/cruiser"));
    const auto shown = [&] { return CarColorDataList::LoadMeshFilters(model)->High->GetMesh(); };
    const auto& meshes = std::ranges::find(paints.CarMeshes, "cruiser", &CarColors::CarId)->CarMeshesHigh;

    // From 0 the step passes the unowned index 1 and lands on 2. The next step, from 2, finds no
    // further owned paint and wraps round to 0.
    EXPECT_EQ(paints.ChangeNextColor(model, 0), 2);
    EXPECT_EQ(StaticData::CarColorIndex, 2);
    EXPECT_EQ(shown(), meshes.at(2));
    EXPECT_EQ(paints.ChangeNextColor(model, 2), 0);
    // An index beyond the list must end at the first mesh, not read past the end.
    paints.ChangeColor(model, 99);
    EXPECT_EQ(shown(), meshes.at(0));
}

TEST_F(PaintTest, CarsWhoseIdsContainEachOtherKeepTheirOwnSkins) {
    LoadProfile();
    Persistence().AddCarSkinToUserProfile("golden_cruiser_c3", false);
    EXPECT_TRUE(Persistence().HasAnyCarSkinUnlocked("golden_cruiser"));
    // The id golden_cruiser_c3 contains cruiser_c3, so a plain substring search would credit the
    // wrong car.
    EXPECT_FALSE(Persistence().HasAnyCarSkinUnlocked("cruiser"));
    EXPECT_EQ(CarColorDataList::Instance().GetCarColorIndex("golden_cruiser_c3"), 2);
    EXPECT_EQ(CarColorDataList::Instance().GetCarColorIndex("cruiser_c2"), 1);

    StaticData::CarId = "cruiser";
    StaticData::CarColorIndex = 3;
    // The golden car stands first, so a loose name match for cruiser would stop at it.
    LoadScene(R"(
- name: carousel
  CarCustomization: {scroll_rect_snap_cars_parent: .}
  children:
    - {name: car_00, children: [{name: golden_cruiser(Clone)}]}
    - {name: car_01, children: [{name: cruiser(Clone)}]})");
    StepSeconds(0.2f);
    const auto carousel = engine::FindInScenes<CarCustomization>();
    EXPECT_EQ(carousel->GetCarColorIndex("cruiser"), 3);
    // The chosen index 3 belongs to cruiser alone.
    EXPECT_EQ(carousel->GetCarColorIndex("golden_cruiser"), 0);
}

TEST_F(PaintTest, SeasonalCarGetsItsPaintsMaterialsOutsideTheCarSelection) {
    WriteContent("data/CarColorDataList.yaml", R"(
type: CarColorDataList
car_meshes: [{car_id: lumbrae, mesh: cars/cruiser, paints: 4}]
lumbrae_materials: {cars: scenery, cars_transparent_glass: shadow, hair_ponytail: glow, hair_scarf: unlit})");
    LoadScene(R"(
- name: lumbrae
  children:
    - name: root
      children:
        - name: sub_root
          children:
            - each: [high, med, low]
              name: lumbrae_${item}
              MeshRenderer: {}
              children: [{repeat: 3, name: "part_${index}", MeshRenderer: {}}])");
    engine::Object& model = *engine::FindObject("lumbrae");
    const auto drawnWith = [&] {
        std::vector<std::string> names;
        for (const auto& part : model.Find("root/sub_root/lumbrae_low")->GetAllInChildren<engine::MeshRenderer>()) {
            // A disabled renderer is reported as off, since its material would not tell that it is
            // hidden.
            names.push_back(part->IsEnabled() ? part->SharedMaterial()->Name() : "off");
        }
        return names;
    };

    CarColorDataList::Instance().ChangeColor(model, 3, true);
    // With true as the last argument the parts keep the lit material they started with.
    EXPECT_THAT(drawnWith(), testing::Each("lit"));
    CarColorDataList::Instance().ChangeColor(model, 2, false);
    // Four renderers answer: the model's own and its three parts. Paint 2 hides the last two, the
    // hair.
    EXPECT_THAT(drawnWith(), testing::ElementsAre("scenery", "shadow", "off", "off"));
    CarColorDataList::Instance().ChangeColor(model, 3, false);
    // Going from 2 to 3 must switch the hidden parts on again as well as give them their
    // materials.
    EXPECT_THAT(drawnWith(), testing::ElementsAre("scenery", "shadow", "glow", "unlit"));
}

}  // namespace
}  // namespace velmora
