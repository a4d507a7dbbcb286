/*
 * Draws a glyph the first time it is asked for and keeps it on a texture page, so later requests
 * cost one map lookup. Find rounds the lengths into a key; on a miss it has FontLibrary rasterise
 * the glyph, lays a shifted copy over it if there is a shadow, and passes the bitmap to Pack. Pack
 * fills the newest page row by row from the top and opens another when the glyph does not fit. The
 * map's entries point into the pages, so Trim drops both together.
 */
#include "engine/text/GlyphAtlas.h"

#include <cmath>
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

constexpr float kKeySteps = 16.0f;  // a key's lengths are in these steps of a pixel

// Rounds to the nearest step, so sizes of 20.01 and 20.02 pixels both become 320 and share one
// entry.
std::int32_t StepsOf(float p_pixels) {
    return static_cast<std::int32_t>(std::lround(p_pixels * kKeySteps));
}

/// What either bitmap covers, where they are laid over each other as they lie from the pen.
GlyphBitmap Union(const GlyphBitmap& p_first, const GlyphBitmap& p_second) {
    if (p_first.Coverage.empty() || p_second.Coverage.empty()) {
        return p_first.Coverage.empty() ? p_second : p_first;
    }
    // Bearings have y up, so the top is the larger y and the bottom the smaller. Bearings (0, 10)
    // and (2, 8), both of size 8 by 10, give the corners (0, 10) and (10, -2): a bitmap of 10 by
    // 12.
    const glm::ivec2 topLeft(std::min(p_first.Bearing.x, p_second.Bearing.x),
                             std::max(p_first.Bearing.y, p_second.Bearing.y));
    const glm::ivec2 bottomRight(std::max(p_first.Bearing.x + p_first.Size.x, p_second.Bearing.x + p_second.Size.x),
                                 std::min(p_first.Bearing.y - p_first.Size.y, p_second.Bearing.y - p_second.Size.y));
    GlyphBitmap both{
        .Size = {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y}, .Bearing = topLeft, .Coverage = {}};
    // The new bytes are zero, so the first bitmap is copied unchanged and only the second is
    // really blended.
    both.Coverage.resize(static_cast<std::size_t>(both.Size.x) * both.Size.y);
    for (const GlyphBitmap* bitmap : {&p_first, &p_second}) {
        const glm::ivec2 corner(bitmap->Bearing.x - topLeft.x, topLeft.y - bitmap->Bearing.y);
        for (int row = 0; row < bitmap->Size.y; ++row) {
            for (int column = 0; column < bitmap->Size.x; ++column) {
                std::uint8_t& covered =
                    both.Coverage[static_cast<std::size_t>(corner.y + row) * both.Size.x + corner.x + column];
                // Two values of 128 give 256 - 64 = 192, and 255 with anything stays 255, so the
                // sum cannot wrap round in a byte.
                const int added = bitmap->Coverage[static_cast<std::size_t>(row) * bitmap->Size.x + column];
                // As one coat blended over another of the same colour.
                covered = static_cast<std::uint8_t>(covered + added - (covered * added + 127) / 255);
            }
        }
    }
    return both;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    // Never freed: its textures are tracked, and the table of lifetimes may be gone first at exit.
    static GlyphAtlas& atlas = *new GlyphAtlas();
    return atlas;
}

Vec2 GlyphAtlas::WhiteUvFromTop() {
    // The middle of the white square, two texels from its edges, so that filtering there meets
    // only solid texels.
    return Vec2(kWhiteTexels / 2.0f / kPageTexels);
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& p_key) const {
    std::size_t hash = std::uint64_t{p_key.Face} << 16 | p_key.Glyph;
    for (const std::int32_t length : {p_key.EmPixels, p_key.GrowPixels, p_key.ShadowPixels.x, p_key.ShadowPixels.y}) {
        // The cast keeps a negative shadow length from spreading its sign over the upper half of
        // the hash.
        hash = hash * 0x100000001B3ull ^ static_cast<std::uint32_t>(length);
    }
    return hash;
}

const AtlasGlyph& GlyphAtlas::Find(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels,
                                   Vec2 p_shadowPixels) {
    const Key key{p_face,
                  p_glyph,
                  StepsOf(p_emPixels),
                  StepsOf(p_growPixels),
                  {StepsOf(p_shadowPixels.x), StepsOf(p_shadowPixels.y)}};
    // A reference to an entry outlives later insertions, even when the map rehashes, but not the
    // clearing in Trim.
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) {
        FontLibrary& library = FontLibrary::Instance();
        GlyphBitmap bitmap = library.Rasterise(p_face, p_glyph, p_emPixels, p_growPixels);
        // The test is on the rounded shadow, so one that rounds to zero steps costs no second
        // rasterising.
        if (key.ShadowPixels != glm::ivec2(0)) {
            const Vec2 shadow = Vec2(key.ShadowPixels) / kKeySteps;
            bitmap = Union(bitmap, library.Rasterise(p_face, p_glyph, p_emPixels, p_growPixels, shadow));
        }
        entry->second = Pack(bitmap);
    }
    return entry->second;
}

bool GlyphAtlas::Owns(const Texture* p_texture) const {
    return std::ranges::any_of(m_pages, [&](const auto& p_page) { return p_page.get() == p_texture; });
}

void GlyphAtlas::Trim() {
    // The exchange comes first so that the frame is noted on every call; only the first call in a
    // frame can clear.
    if (std::exchange(m_lastTrimFrame, Time::Frame()) != Time::Frame() && m_pages.size() > kMostPages) {
        m_glyphs.clear();
        // The pen need not be reset here: with no pages left, Pack calls AddPage, which sets it.
        m_pages.clear();
    }
}

void GlyphAtlas::AddPage() {
    Pixels page = Pixels::Blank(kPageTexels, kPageTexels, PixelFormat::Alpha);
    Pixels white = Pixels::Blank(kWhiteTexels, kWhiteTexels, PixelFormat::Alpha);
    std::ranges::fill(white.Bytes, 0xFF);
    page.Paste(white, 0, 0);
    m_pages.push_back(Texture::FromPixels(std::move(page)));
    // The first row starts to the right of the white square, and its height begins at 6, so the
    // second row starts at y = 8, clear of the square.
    m_pen = {kWhiteTexels + kGapTexels, kGapTexels};
    m_rowHeight = kWhiteTexels + kGapTexels;
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& p_bitmap) {
    const glm::ivec2 cell = p_bitmap.Size + kGapTexels;
    // A cell of up to 2042 texels a side still fits on a fresh page beside the white square. A
    // larger glyph gets a null page and is not drawn.
    if (p_bitmap.Coverage.empty() || std::max(cell.x, cell.y) > kPageTexels - kWhiteTexels - kGapTexels) {
        return {};
    }
    // The row must wrap before the height is tested, since the test needs the y at which the glyph
    // will really lie.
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
    // The pen counts down from the top but Uv counts up from the bottom. A bitmap of 10 by 12 at
    // pen (6, 2) starts at 2048 - 2 - 12 = 2034, and with the clear border at texel (5, 2033).
    const Vec2 uv = (Vec2(m_pen.x, kPageTexels - m_pen.y - p_bitmap.Size.y) - 1.0f) / float{kPageTexels};
    m_pen.x += cell.x;
    m_rowHeight = std::max(m_rowHeight, cell.y);
    return {m_pages.back().get(),
            {fromPen.x, fromPen.y, size.x, size.y},
            {uv.x, uv.y, size.x / kPageTexels, size.y / kPageTexels}};
}

}  // namespace engine
