#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Large enough that the texts of one screen seldom spread over two pages, which would break their runs of calls.
constexpr int kPageTexels = 2048;
constexpr int kWhiteTexels = 4;
constexpr int kGapTexels = 2;  // so that filtering at a glyph's edge meets only clear texels
constexpr std::size_t kMostPages = 16;

std::uint64_t KeyOf(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels) {
    const auto sixteenths = [](float p_pixels) { return static_cast<std::uint64_t>(p_pixels * 16.0f) & 0xFFFF; };
    return std::uint64_t{p_face} << 48 | std::uint64_t{p_glyph} << 32 | sixteenths(p_emPixels) << 16 |
           sixteenths(p_growPixels);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    // Never freed: its textures are tracked, and the table of lifetimes may be gone first at exit.
    static GlyphAtlas& atlas = *new GlyphAtlas();
    return atlas;
}

Vec2 GlyphAtlas::WhiteUvFromTop() {
    return Vec2(kWhiteTexels / 2.0f / kPageTexels);
}

const AtlasGlyph& GlyphAtlas::Find(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels) {
    const auto [entry, isNew] = m_glyphs.try_emplace(KeyOf(p_face, p_glyph, p_emPixels, p_growPixels));
    if (isNew) {
        entry->second = Pack(FontLibrary::Instance().Rasterise(p_face, p_glyph, p_emPixels, p_growPixels));
    }
    return entry->second;
}

bool GlyphAtlas::Owns(const Texture* p_texture) const {
    return std::ranges::any_of(m_pages, [&](const auto& p_page) { return p_page.get() == p_texture; });
}

void GlyphAtlas::Trim() {
    if (std::exchange(m_lastTrimFrame, Time::Frame()) != Time::Frame() && m_pages.size() > kMostPages) {
        m_glyphs.clear();
        m_pages.clear();
    }
}

void GlyphAtlas::AddPage() {
    Pixels page = Pixels::Blank(kPageTexels, kPageTexels, PixelFormat::Alpha);
    Pixels white = Pixels::Blank(kWhiteTexels, kWhiteTexels, PixelFormat::Alpha);
    std::ranges::fill(white.Bytes, 0xFF);
    page.Paste(white, 0, 0);
    m_pages.push_back(Texture::FromPixels(std::move(page)));
    m_pen = {kWhiteTexels + kGapTexels, kGapTexels};
    m_rowHeight = kWhiteTexels + kGapTexels;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& p_bitmap) {
    const glm::ivec2 cell = p_bitmap.Size + kGapTexels;
    if (p_bitmap.Coverage.empty() || std::max(cell.x, cell.y) > kPageTexels - kWhiteTexels - kGapTexels) {
        return {};
    }
    if (m_pen.x + cell.x > kPageTexels) {
        m_pen = {kGapTexels, m_pen.y + std::exchange(m_rowHeight, 0)};
    }
    if (m_pages.empty() || m_pen.y + cell.y > kPageTexels) {
        AddPage();
    }
    m_pages.back()->Paste({p_bitmap.Size.x, p_bitmap.Size.y, PixelFormat::Alpha, p_bitmap.Coverage}, m_pen.x, m_pen.y);

    // With a clear texel all round, so that the edges are filtered like the rest.
    const Vec2 size = Vec2(p_bitmap.Size) + 2.0f;
    const Vec2 fromPen = Vec2(p_bitmap.Bearing.x, p_bitmap.Bearing.y - p_bitmap.Size.y) - 1.0f;
    const Vec2 uv = (Vec2(m_pen.x, kPageTexels - m_pen.y - p_bitmap.Size.y) - 1.0f) / float{kPageTexels};
    m_pen.x += cell.x;
    m_rowHeight = std::max(m_rowHeight, cell.y);
    return {m_pages.back().get(),
            {fromPen.x, fromPen.y, size.x, size.y},
            {uv.x, uv.y, size.x / kPageTexels, size.y / kPageTexels}};
}

}  // namespace engine
