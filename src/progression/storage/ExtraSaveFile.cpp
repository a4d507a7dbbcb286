/*
 * Keeps one named save as text, which a validator checks on reading, and logs failed loads, failed
 * saves and good saves. The name is kept beside the file object because the existence test goes by
 * name.
 */
#include "progression/storage/ExtraSaveFile.h"

#include "core/util/Logging.h"
#include "progression/storage/FilesFromDiskProvider.h"

namespace velmora {

namespace {

constexpr std::string_view kLogName = "ExtraUserData";

}  // namespace

ExtraSaveFile::ExtraSaveFile(std::string_view p_name, engine::SaveFile::Validator p_isGood)
    : m_name(p_name), m_file(FilesFromDiskProvider::GetCorrectPath(p_name), std::move(p_isGood)) {}

std::optional<std::string> ExtraSaveFile::ReadOrCreate(std::string_view p_defaultText) const {
    // Asked before the read, as only this tells a damaged file from one never written. The second
    // kind gets the default text, and the call still answers nothing.
    const bool existed = FilesFromDiskProvider::FileExistsInDisk(m_name);
    std::optional<std::string> text = m_file.Read();
    if (!text && existed) {
        WithLog::Log(kLogName, "Not able to load file, error: it is damaged, and there is no previous copy");
    } else if (!text) {
        Write(p_defaultText);
    }
    return text;
}

bool ExtraSaveFile::Write(std::string_view p_text) const {
    if (!m_file.Write(p_text)) {
        WithLog::Log(kLogName, "Not able to save", engine::LogLevel::Error);
        return false;
    }
    WithLog::Log(kLogName, fmt::format("Saved ExtraUserData {} characters", p_text.size()));
    return true;
}

}  // namespace velmora
