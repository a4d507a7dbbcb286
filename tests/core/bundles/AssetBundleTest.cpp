/*
 * Checks how assets come out of the bundles and how car parts fill their meshes from them. A
 * request goes to the manager, which answers through a callback or directly, while each part
 * waiting for a mesh is counted in LoadingManager::CarMeshesFromBundleAmount. The tests follow
 * that shared count, because a part has to give back its own share exactly once.
 */
#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadingManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

class AssetBundleTest : public GameTest {
protected:
    void LoadBundles() {
        // A fatal assertion leaves just this helper, so the calling test carries on after a
        // timeout.
        ASSERT_TRUE(StepUntil([] { return AssetBundleManager::Instance()->AreBundlesLoaded(); }));
    }

    engine::Object& LoadCarWithPart() {
        // The names pair up: kart(Clone) with kart_body, and wing with kart_wing.
        WriteContent("templates/cars/kart_body.yaml", "children: [{name: kart_wing, MeshRenderer: {mesh: quad}}]");
        LoadScene(R"(
- name: kart(Clone)
  children:
    - name: root
      children: [{name: wing, MeshRenderer: {}, LoadCarMeshFromAssetBundle: {}}])");
        EXPECT_EQ(LoadingManager::CarMeshesFromBundleAmount, 1);
        return *engine::FindObject("wing");
    }
};

TEST_F(AssetBundleTest, AnAssetComesLaterAndARefusalAtOnce) {
    std::vector<bool> answers;
    const BundleCallback<engine::Object> note = [&](bool p_success, auto) { answers.push_back(p_success); };
    const auto bundles = AssetBundleManager::Instance();
    bundles->GetAssetFromBundle<engine::Object>("cruiser", note);
    LoadBundles();
    bundles->GetAssetFromBundle<engine::Object>("cruiser", note);
    bundles->GetAssetFromBundle<engine::Object>("hovercraft", note);
    bundles->GetTrackAssetsFromBundle<engine::Texture>("", [](bool, auto) { ADD_FAILURE(); });
    Step(2);
    // The cruiser asked for after loading is answered last, although the hovercraft was asked for
    // later.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
}

TEST_F(AssetBundleTest, AMissingBundleIsAnErrorButTheOthersLoad) {
    LoadScene("- {name: bundles, AssetBundleManager: {android_bundles: [nowhere, templates/cars]}}");
    LoadBundles();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere")));
    EXPECT_TRUE(AssetBundleManager::Instance()->GetAssetFromBundleSync<engine::Object>("cruiser"));
}

TEST_F(AssetBundleTest, APartSwitchedOffEarlyReturnsItsCountOnceAndStillGetsItsMesh) {
    engine::Object& part = LoadCarWithPart();
    ++LoadingManager::CarMeshesFromBundleAmount;  // another car's, which must be left alone
    Step();
    // Switching off takes the count from 2 to 1, and the destruction below must not take it to 0.
    part.SetActive(false);
    EXPECT_EQ(LoadingManager::CarMeshesFromBundleAmount, 1);

    part.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(part.Get<engine::MeshRenderer>()->GetMesh());
    engine::DestroyNow(part);
    EXPECT_EQ(LoadingManager::CarMeshesFromBundleAmount, 1);
}

TEST_F(AssetBundleTest, APartDestroyedBeforeItAsksReturnsItsCount) {
    engine::DestroyNow(LoadCarWithPart());
    EXPECT_EQ(LoadingManager::CarMeshesFromBundleAmount, 0);
}

}  // namespace
}  // namespace velmora
