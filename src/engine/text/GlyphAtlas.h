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

    /// A glyph grown by `p_growPixels`. With a shadow, it also covers what the same grown glyph covers when moved by
    /// `p_shadowPixels` (y up): an outline and its shadow in one, for when they have one colour.
    const AtlasGlyph& Find(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels,
                           Vec2 p_shadowPixels = Vec2(0.0f));
    bool Owns(const Texture* p_texture) const;

    /// Starts afresh when the pages have piled up, but never within a frame that has used them.
    void Trim();

private:
    struct Key {
        FaceId Face = 0;
        std::uint16_t Glyph = 0;
        // In sixteenths of a pixel.
        std::int32_t EmPixels = 0;
        std::int32_t GrowPixels = 0;
        glm::ivec2 ShadowPixels{0};

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& p_key) const;
    };

    AtlasGlyph Pack(const GlyphBitmap& p_bitmap);
    void AddPage();

    std::unordered_map<Key, AtlasGlyph, KeyHash> m_glyphs;
    std::vector<std::shared_ptr<Texture>> m_pages;
    glm::ivec2 m_pen{0};
    int m_rowHeight = 0;
    std::int64_t m_lastTrimFrame = -1;
};

}  // namespace engine
