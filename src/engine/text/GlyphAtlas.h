#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/FontLibrary.h"

namespace engine {

class Texture;

struct AtlasGlyph {
    const Texture* Page = nullptr;  ///< Null for a glyph that draws nothing.
    Rect Texels;                    ///< From the pen, y up.
    Rect Uv;                        ///< From the page's bottom-left corner.
};

/// The glyphs that have been drawn, packed in rows on a few textures.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    /// Every page has a solid corner here.
    static Vec2 WhiteUvFromTop();

    const AtlasGlyph& Find(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels);
    bool Owns(const Texture* p_texture) const;

    /// Starts afresh when the pages have piled up, but never within a frame that has used them.
    void Trim();

private:
    AtlasGlyph Pack(const GlyphBitmap& p_bitmap);
    void AddPage();

    std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
    std::vector<std::shared_ptr<Texture>> m_pages;
    glm::ivec2 m_pen{0};
    int m_rowHeight = 0;
    std::int64_t m_lastTrimFrame = -1;
};

}  // namespace engine
