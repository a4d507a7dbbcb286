/*
 * Reads, writes and deletes whole files by name in one flat folder, and logs failures along with
 * saves and deletions. Each operation turns the name into a path through GetCorrectPath, so a file
 * is found again under the name that saved it. Both ways of reading share Read, and saving text is
 * the same as saving bytes.
 */
#include "progression/storage/FilesFromDiskProvider.h"

#include "core/util/Logging.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace velmora::FilesFromDiskProvider {

namespace {

void Log(std::string_view p_text, engine::LogLevel p_level = engine::LogLevel::Info) {
    WithLog::Log("FilesFromDiskProvider", p_text, p_level);
}

std::optional<std::string> Read(std::string_view p_name) {
    const std::filesystem::path path = GetCorrectPath(p_name);
    // Tested first so that a missing file is logged as plain information, and one that is there
    // but can't be read as a warning.
    if (!FileExistsInDisk(p_name)) {
        Log("File not found at: " + path.string());
        return std::nullopt;
    }
    // A download is read as a save is: never through a link, nor through a folder that someone swapped for one.
    std::optional<std::string> content = engine::ReadFile(path, engine::Links::Refuse);
    if (!content) {
        Log(fmt::format("Not able to GetText at path: {} error: it can't be read", path.string()),
            engine::LogLevel::Warning);
    }
    return content;
}

}  // namespace

// Each slash becomes an underscore, so cups/brazil.json is stored as cups_brazil.json. Two names
// that differ only in that share one file, and the later save replaces the earlier.
std::filesystem::path GetCorrectPath(std::string_view p_name) {
    // A download's name comes from a server, and must not lead out of the folder.
    return engine::Platform::DataFolder() / "VELMORA_EXTRA_DATA" / engine::ReplaceAll(p_name, "/", "_");
}

bool FileExistsInDisk(std::string_view p_name) {
    return engine::IsPlainFile(GetCorrectPath(p_name));
}

bool SaveAllTextToFile(std::string_view p_name, std::string_view p_text) {
    return SaveAllDataToFile(p_name, p_text);
}

std::string GetAllTextFromFile(std::string_view p_name) {
    // An empty file gives the same answer as a failed read. GetAllDataFromFile tells the two apart
    // by its flag.
    return Read(p_name).value_or("");
}

bool SaveAllDataToFile(std::string_view p_name, std::string_view p_bytes) {
    const std::filesystem::path path = GetCorrectPath(p_name);
    if (!engine::WriteFileAtomically(path, p_bytes)) {
        Log(fmt::format("Not able to WriteText at path: {} error: the write failed", path.string()),
            engine::LogLevel::Warning);
        return false;
    }
    Log(fmt::format("Saved {} to path: {}", p_name, path.string()));
    return true;
}

void GetAllDataFromFile(std::string_view p_name, const engine::Callback<bool, const std::string&>& p_onLoadFinished) {
    const std::optional<std::string> bytes = Read(p_name);
    p_onLoadFinished(bytes.has_value(), bytes.value_or(""));
}

bool DeleteFile(std::string_view p_name) {
    Log(fmt::format("Deleting: {}", p_name));
    const std::error_code error = engine::RemoveFile(GetCorrectPath(p_name));
    if (error) {
        Log(fmt::format("Not able to Delete file{} error: {}", p_name, error.message()), engine::LogLevel::Warning);
    }
    return !error;
}

}  // namespace velmora::FilesFromDiskProvider
