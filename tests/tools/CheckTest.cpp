#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using CheckTest = GameTest;

TEST_F(CheckTest, FilesThatOnlyCodeNamesAreMissedAndSoIsAPictureWithoutASize) {
    const std::filesystem::path content = TempFolder() / "sparse";
    ASSERT_TRUE(engine::WriteFileAtomically(content / "images/void.svg", R"(<svg viewBox="0 0 nan 1e30"></svg>)"));
    engine::Assets::SetRoots({content});

    EXPECT_THAT(engine::CheckContent().Faults(),
                testing::IsSupersetOf({HasSubstr("scenes/loading.yaml"), HasSubstr("materials/lit.yaml"),
                                       HasSubstr("shaders/painter_plain.glsl"), HasSubstr("void.svg:1: expected")}));
}

}  // namespace
}  // namespace velmora
