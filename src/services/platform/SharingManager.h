#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Routine.h"

/// Shares a picture of the screen.
namespace velmora::SharingManager::ShareSheet {

/// Answers the file in the data folder that the next frame drawn is saved to.
std::filesystem::path AttachScreenShot(const std::string& p_screenshotName);
/// Waits, however long it takes, until the file is a whole picture, and then opens the share sheet with it.
engine::Routine ShareImage(std::filesystem::path p_screenshotPath, std::string p_subject, std::string p_finalMessage);

}  // namespace velmora::SharingManager::ShareSheet
