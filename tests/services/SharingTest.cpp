/*
 * Checks that sharing a screenshot waits for the picture: the routine may open the sheet only
 * after a frame has been presented, and then exactly once.
 */
#include "core/util/CoroutineHelper.h"
#include "engine/platform/Display.h"
#include "services/platform/PlatformServices.h"
#include "services/platform/SharingManager.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

struct RecordingShareSheet : INativeShare {
    void Share(const std::filesystem::path& p_file, const std::string& p_subject, const std::string& p_text) override {
        // Only the file's name is kept, as its folder can differ from run to run.
        shared.push_back(fmt::format("{}, {}, {}", p_file.filename().string(), p_subject, p_text));
    }

    // Static, because the sheet itself is handed over to PlatformServices and the test keeps no
    // pointer to it.
    static inline std::vector<std::string> shared;
};

using SharingTest = GameTest;

TEST_F(SharingTest, TheSheetOpensOnceTheScreenshotIsThere) {
    PlatformServices::Instance().Sharing = std::make_unique<RecordingShareSheet>();
    engine::Screen::Resize(64, 36);
    const std::filesystem::path file = SharingManager::ShareSheet::AttachScreenShot("finish.png");
    CoroutineHelper::FireCoroutine(SharingManager::ShareSheet::ShareImage(file, "Velmora", "First!"));
    // Steps alone present no frame here, so after two seconds the routine must still be waiting.
    StepSeconds(2.0f);
    EXPECT_THAT(RecordingShareSheet::shared, testing::IsEmpty());

    engine::Display("test").Present();
    StepSeconds(1.0f);
    EXPECT_THAT(RecordingShareSheet::shared, testing::ElementsAre("finish.png, Velmora, First!"));
}

}  // namespace
}  // namespace velmora
