/*
 * Captures the screen to a file and shares it in two steps. AttachScreenShot only requests the
 * capture and returns the path, so ShareImage polls that file until it decodes as a picture, and
 * then calls the platform's share sheet.
 */
#include "services/platform/SharingManager.h"

#include "engine/base/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Pixels.h"
#include "services/platform/PlatformServices.h"

namespace velmora::SharingManager::ShareSheet {
namespace {

constexpr float kPollSeconds = 0.2f;

// Decoding the content, and not just finding the file, keeps out one that is only partly written.
bool IsPicture(const std::filesystem::path& p_file) {
    const std::optional<std::string> bytes = engine::ReadFile(p_file);
    return bytes && engine::Pixels::Decode(*bytes);
}

}  // namespace

std::filesystem::path AttachScreenShot(const std::string& p_screenshotName) {
    std::filesystem::path file = engine::Platform::DataFolder() / p_screenshotName;
    engine::Display::RequestCapture(file);
    return file;
}

engine::Routine ShareImage(std::filesystem::path p_screenshotPath, std::string p_subject, std::string p_finalMessage) {
    while (!IsPicture(p_screenshotPath)) {
        co_await engine::Seconds(kPollSeconds);
        engine::LogInfo("Waiting for read image");
    }
    engine::LogInfo("Image read");
    PlatformServices::Instance().Sharing->Share(p_screenshotPath, p_subject, p_finalMessage);
}

}  // namespace velmora::SharingManager::ShareSheet
