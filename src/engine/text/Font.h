#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/FontLibrary.h"

namespace engine {

struct AssetFile;

/// A list of installed faces, in content/fonts. Each character is set in the first face that has it.
class Font : public Asset {
public:
    static constexpr AssetKind kKind{"fonts", ".yaml"};

    static std::shared_ptr<Font> Load(const AssetFile& p_file);
    /// The font of a text that names none.
    static std::shared_ptr<Font> Default();

    /// Chinese, Japanese and Korean draw the same characters differently. The code is one that the fonts' faces name.
    static void SetLanguage(std::string_view p_code);
    /// Changes whenever text must be shaped again.
    static int Revision();

    FaceId MainFace() const { return m_faces.front().Id; }
    /// The main face when none has the character.
    FaceId FaceFor(char32_t p_character) const;
    /// The characters of a text that no face has, each once, as UTF-8.
    std::string MissingCharacters(std::string_view p_text) const;

private:
    struct Face {
        FaceId Id = 0;
        std::string Language;  // empty for every language
    };

    std::vector<Face> m_faces;
};

}  // namespace engine
