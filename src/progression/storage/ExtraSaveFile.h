#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Files.h"

namespace velmora {

/// A save in the extra-data folder, which logs what becomes of it.
class ExtraSaveFile {
public:
    ExtraSaveFile(std::string_view p_name, engine::SaveFile::Validator p_isGood);

    /// The newest good text, or nothing. A file that was never there is written with the given text.
    std::optional<std::string> ReadOrCreate(std::string_view p_defaultText) const;
    bool Write(std::string_view p_text) const;

private:
    std::string m_name;
    engine::SaveFile m_file;
};

}  // namespace velmora
