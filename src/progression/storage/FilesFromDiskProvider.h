#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

/// Files in the data folder's VELMORA_EXTRA_DATA. Failures are logged and answered, never thrown.
namespace velmora::FilesFromDiskProvider {

std::filesystem::path GetCorrectPath(std::string_view p_name);
bool FileExistsInDisk(std::string_view p_name);

bool SaveAllTextToFile(std::string_view p_name, std::string_view p_text);
/// Empty on failure.
std::string GetAllTextFromFile(std::string_view p_name);

bool SaveAllDataToFile(std::string_view p_name, std::string_view p_bytes);
/// Calls back once before it returns, with (success, bytes).
void GetAllDataFromFile(std::string_view p_name, const engine::Callback<bool, const std::string&>& p_onLoadFinished);

bool DeleteFile(std::string_view p_name);

}  // namespace velmora::FilesFromDiskProvider
