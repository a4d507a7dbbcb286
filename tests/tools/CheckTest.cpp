/*
 * Runs the content check over deliberately damaged content and looks for the expected faults in
 * its list. One test swaps the whole content for a nearly empty folder, the other changes two
 * files and also makes sure that their intact neighbours draw no fault.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using CheckTest = GameTest;

TEST_F(CheckTest, FilesThatOnlyCodeNamesAreMissedAndSoIsAPictureWithoutASize) {
    const std::filesystem::path content = TempFolder() / "sparse";
    ASSERT_TRUE(engine::WriteFileAtomically(content / "images/void.svg", R"(<svg viewBox="0 0 nan 1e30"></svg>)"));
    engine::Assets::SetRoots({content});

    // A superset leaves room for the other faults that so bare a folder brings.
    EXPECT_THAT(engine::CheckContent().Faults(),
                testing::IsSupersetOf({HasSubstr("scenes/loading.yaml"), HasSubstr("materials/lit.yaml"),
                                       HasSubstr("shaders/painter_plain.glsl"), HasSubstr("void.svg:1: expected")}));
}

TEST_F(CheckTest, ATipCountThatNamesATextMissingInAnyLanguageIsAFault) {
    // The driver campaign's data with one career tip more than the tables hold, and another with no French.
    std::string data = engine::ReadFile(SourceFolder() / "content/data/driver/extra_track_data.yaml").value();
    const std::string count = "tips_range_story: 4";
    // If the campaign's data changes its count, the test stops here, before `replace` would throw
    // on a position that was not found.
    ASSERT_NE(data.find(count), std::string::npos);
    data.replace(data.find(count), count.size(), "tips_range_story: 5");
    WriteContent("data/driver/extra_track_data.yaml", data);
    std::string tips = engine::ReadFile(SourceFolder() / "content/texts/tips.csv").value();
    const std::string french = "Un exploit réussi reste acquis";
    ASSERT_NE(tips.find(french), std::string::npos);
    // Erases up to the next comma and leaves the comma itself, so the French column becomes empty
    // and the later ones keep their places.
    tips.erase(tips.find(french), tips.find(',', tips.find(french)) - tips.find(french));
    WriteContent("texts/tips.csv", tips);

    const std::vector<std::string> faults = engine::CheckContent().Faults();
    // `AllOf` inside `Contains` demands all three parts in one and the same fault, not spread over
    // several.
    EXPECT_THAT(faults, testing::Contains(AllOf(HasSubstr("extra_track_data.yaml"), HasSubstr("\"dlc3_tip_story_5\""),
                                                HasSubstr("no table"))));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("the tip \"dlc3_tip_story_4\" has no text in \"fr\"")));
    EXPECT_THAT(faults, Not(testing::Contains(HasSubstr("dlc3_tip_story_3")))) << "the tips that exist pass";
    EXPECT_THAT(faults, Not(testing::Contains(HasSubstr("dlc3_tip_both")))) << "the tips that exist pass";
    TakeErrors();
}

}  // namespace
}  // namespace velmora
