/*
 * Finds font files on the system, opens them in both FreeType and HarfBuzz, and answers questions
 * about their glyphs. HarfBuzz measures and shapes text in font units, which are turned into ems
 * here; FreeType draws the outlines at a given pixel size. A FaceId is an index into one shared
 * list of faces, so Open must come before any other call that takes one. Shape and Rasterise reuse
 * a single buffer and stroker, so calls must not overlap.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel
constexpr float kUsualCapHeightEms = 0.7f;

// Makes a C library's release function the deleter of a unique_ptr. As it is part of the type, the
// pointer needs no room for it.
template <auto Release>
struct Releaser {
    void operator()(auto* p_resource) const { Release(p_resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct Face {
    fs::path File;
    int Index = 0;
    float Scale = 1;
    // Font units times this give ems, with the face's scale included: at 1000 units per em and a
    // scale of 1, an advance of 500 is 0.5 em.
    float EmsPerUnit = 0;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    Owned<hb_font_t, hb_font_destroy> Shaper;
};

// A variable that is set but empty counts as unset.
std::string EnvironmentOr(const char* p_name, const std::string& p_fallback) {
    const char* value = std::getenv(p_name);
    return value != nullptr && *value != '\0' ? value : p_fallback;
}

// Folders are searched in this order, so the first one that holds a file wins. An unset
// XDG_DATA_DIRS leaves an empty piece before the first colon, which the loop drops.
std::vector<fs::path> FontFolders() {
    const std::string dataFolders = EnvironmentOr("XDG_DATA_DIRS", "") + ":/usr/local/share:/usr/share:" +
                                    EnvironmentOr("XDG_DATA_HOME", EnvironmentOr("HOME", "") + "/.local/share");
    std::vector<fs::path> folders;
    for (const auto folder : std::views::split(dataFolders, ':')) {
        if (!folder.empty()) {
            folders.push_back(fs::path(folder.begin(), folder.end()) / "fonts");
        }
    }
    return folders;
}

// HarfBuzz counts references: the font keeps its face and the face its blob, so the local owners
// can let go on return. The font's scale is left at its default, the units per em, which is what
// EmsPerUnit relies on.
Owned<hb_font_t, hb_font_destroy> OpenShaper(const fs::path& p_file, int p_index) {
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(p_file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(p_index)));
    return Owned<hb_font_t, hb_font_destroy>(hb_font_create(face.get()));
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& p_glyph) {
    const FT_Bitmap& source = p_glyph.bitmap;
    GlyphBitmap bitmap{.Size = {source.width, source.rows}, .Bearing = {p_glyph.left, p_glyph.top}, .Coverage = {}};
    for (int row = 0; row < bitmap.Size.y; ++row) {
        // Rows in FreeType's bitmap may be padded, so each starts a pitch after the last, but only
        // width bytes are copied. Coverage therefore has no gaps.
        const std::uint8_t* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + source.width);
    }
    return bitmap;
}

}  // namespace

// Members are destroyed in reverse order, so the faces and the stroker go before the library they
// were made from. Keep Library first.
struct FontLibrary::State {
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_StrokerRec_, FT_Stroker_Done> Stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    std::vector<Face> Faces;
};

FontLibrary::FontLibrary() : m_state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0) {
        throw std::runtime_error("FreeType could not be started");
    }
    m_state->Library.reset(library);
    m_state->Stroker.reset(stroker);
}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

std::optional<fs::path> FontLibrary::FindInstalled(std::string_view p_fileName) {
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        // The error code replaces exceptions: a folder that does not exist sets it, the loop does
        // not run, and the search goes on with the next folder.
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() == p_fileName) {
                return entry->path();
            }
        }
    }
    return std::nullopt;
}

std::optional<FaceId> FontLibrary::Open(const fs::path& p_file, int p_index, float p_scale) {
    std::vector<Face>& faces = m_state->Faces;
    // The same file with another index or scale is a separate face. An exact match returns the
    // existing id, so fonts that name the same face share it.
    const auto open = std::ranges::find_if(faces, [&](const Face& p_face) {
        return p_face.File == p_file && p_face.Index == p_index && p_face.Scale == p_scale;
    });
    if (open != faces.end()) {
        return static_cast<FaceId>(open - faces.begin());
    }

    FT_Face outlines = nullptr;
    if (FT_New_Face(m_state->Library.get(), p_file.c_str(), p_index, &outlines) != 0) {
        return std::nullopt;
    }
    faces.push_back({.File = p_file,
                     .Index = p_index,
                     .Scale = p_scale,
                     .EmsPerUnit = p_scale / static_cast<float>(outlines->units_per_EM),
                     .Outlines = Owned<FT_FaceRec_, FT_Done_Face>(outlines),
                     .Shaper = OpenShaper(p_file, p_index)});
    // Faces are only ever added, so an id keeps its meaning.
    return static_cast<FaceId>(faces.size() - 1);
}

// Faces.at throws for an id that was never opened.
bool FontLibrary::HasGlyph(FaceId p_face, char32_t p_character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_state->Faces.at(p_face).Shaper.get(), p_character, &glyph) != 0;
}

// Measured as the top of the letter H above the baseline: 1400 units at 2000 per em give 0.7 at a
// scale of 1. A face without an H, or without its extents, gets the usual value.
float FontLibrary::CapHeight(FaceId p_face) const {
    const Face& face = m_state->Faces.at(p_face);
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    if (hb_font_get_nominal_glyph(face.Shaper.get(), U'H', &glyph) == 0 ||
        hb_font_get_glyph_extents(face.Shaper.get(), glyph, &extents) == 0) {
        return kUsualCapHeightEms;
    }
    return static_cast<float>(extents.y_bearing) * face.EmsPerUnit;
}

float FontLibrary::DigitWidth(FaceId p_face) const {
    const Face& face = m_state->Faces.at(p_face);
    hb_position_t widest = 0;
    // A digit that the face lacks leaves glyph at 0, so the width of the missing-glyph sign counts
    // instead.
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(face.Shaper.get(), digit, &glyph);
        widest = std::max(widest, hb_font_get_glyph_h_advance(face.Shaper.get(), glyph));
    }
    return static_cast<float>(widest) * face.EmsPerUnit;
}

void FontLibrary::Shape(FaceId p_face, std::u32string_view p_text, std::size_t p_first, std::size_t p_count,
                        std::vector<ShapedGlyph>& p_glyphs) {
    const Face& face = m_state->Faces.at(p_face);
    hb_buffer_t* buffer = m_state->Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t position = p_first; position < p_first + p_count; ++position) {
        // The cluster is the position in the whole text, not in the run, so a glyph can be traced
        // back to its character even after ligatures have merged several.
        hb_buffer_add(buffer, p_text.at(position), static_cast<unsigned>(position));
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face already is the right one for the language; the process's locale must not pick other letter forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script; direction and language were fixed above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.Shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned index = 0; index < count; ++index) {
        // Glyphs are appended, so a caller can gather several runs in one list. After shaping, the
        // codepoint field holds a glyph index and no longer a character.
        p_glyphs.push_back(
            {.Face = p_face,
             .Index = static_cast<std::uint16_t>(infos[index].codepoint),
             .Cluster = infos[index].cluster,
             .Advance = static_cast<float>(positions[index].x_advance) * face.EmsPerUnit,
             .Offset = glm::vec2(positions[index].x_offset, positions[index].y_offset) * face.EmsPerUnit});
    }
}

GlyphBitmap FontLibrary::Rasterise(FaceId p_face, std::uint16_t p_glyph, float p_emPixels, float p_growPixels,
                                   glm::vec2 p_shiftPixels) {
    const Face& face = m_state->Faces.at(p_face);
    FT_Face outlines = face.Outlines.get();
    FT_Glyph glyph = nullptr;
    // Sizes are in 64ths, and a resolution of 0 means 72 dpi, where a point is a pixel: 16 pixels
    // at a scale of 1 are passed as 1024. Embedded bitmaps are refused because growing and
    // shifting need an outline.
    if (FT_Set_Char_Size(outlines, 0, std::lround(p_emPixels * face.Scale * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(outlines, p_glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
        return {};
    }
    if (p_growPixels > 0) {
        FT_Stroker_Set(m_state->Stroker.get(), std::lround(p_growPixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, so the glyph grows by the radius on every side, with round
        // corners. The old glyph is freed and the pointer replaced.
        FT_Glyph_StrokeBorder(&glyph, m_state->Stroker.get(), /*inside=*/0, /*destroy=*/1);
    }
    // The shift moves the outline before it is rendered, so fractions of a pixel show in the
    // coverage.
    if (p_shiftPixels != glm::vec2(0.0f)) {
        FT_Vector shift{std::lround(p_shiftPixels.x * kSubpixels), std::lround(p_shiftPixels.y * kSubpixels)};
        FT_Glyph_Transform(glyph, nullptr, &shift);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    // Ownership is taken only now because the conversion swaps the pointer on success. On failure
    // it still names the outline, which is freed just the same.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    return rendered ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace engine
