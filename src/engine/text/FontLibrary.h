#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Index of an open face in the FontLibrary.
using FaceId = std::uint16_t;

/// One glyph of shaped text. Lengths are in ems, so a shaping serves every size.
struct ShapedGlyph {
    FaceId Face = 0;
    std::uint16_t Index = 0;
    std::uint32_t Cluster = 0;  ///< Position of its first character in the shaped text.
    float Advance = 0;
    glm::vec2 Offset{};
};

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    glm::ivec2 Size{};
    glm::ivec2 Bearing{};  ///< From the pen to the top-left pixel, y up.
    std::vector<std::uint8_t> Coverage;
};

/// Opens font files, shapes with HarfBuzz and rasterises with FreeType.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    /// Looks for a font file by name in the system's and the user's font folders.
    static std::optional<std::filesystem::path> FindInstalled(std::string_view p_fileName);

    /// Opens a face once. `p_scale` evens out faces whose letters fill the em differently.
    std::optional<FaceId> Open(const std::filesystem::path& p_file, int p_index, float p_scale);

    bool HasGlyph(FaceId p_face, char32_t p_character) const;

    /// Height of a capital letter, in ems.
    float CapHeight(FaceId p_face) const;

    /// Advance of the widest digit, in ems.
    float DigitWidth(FaceId p_face) const;

    /// Appends the glyphs of `p_count` characters from `p_first` on.
    void Shape(FaceId p_face, std::u32string_view p_text, std::size_t p_first, std::size_t p_count,
               std::vector<ShapedGlyph>& p_glyphs);

    /// Draws a glyph, grown all round by `p_growPixels` for an outline, and moved by `p_shiftPixels` (y up), which
    /// need not be whole.
    GlyphBitmap Rasterise(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels,
                          glm::vec2 p_shiftPixels = glm::vec2(0.0f));

private:
    struct State;

    FontLibrary();

    std::unique_ptr<State> m_state;
};

}  // namespace engine
