/*
 * Builds fonts from a YAML list of installed faces and picks a face for each character. Load opens
 * every entry through the shared FontLibrary and keeps the faces in file order, which is also
 * their order of preference. The current language is shared by all fonts; changing it affects what
 * FaceFor returns and raises the revision.
 */
#include "engine/text/Font.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

std::string g_language;
int g_revision = 0;

FaceId OpenFace(const Node& p_entry) {
    p_entry.AllowKeys({"file", "package", "index", "scale", "language"});
    const std::string& fileName = p_entry.Require("file").AsString();
    // The package name is required only when the file is missing, to tell the reader what to
    // install.
    const std::optional<std::filesystem::path> file = FontLibrary::FindInstalled(fileName);
    if (!file) {
        p_entry.Fail(fmt::format("the font {} is not installed; it comes with the package {}", fileName,
                                 p_entry.Require("package").AsString()));
    }
    const std::optional<FaceId> face = FontLibrary::Instance().Open(
        *file, p_entry["index"] ? p_entry["index"].AsInt() : 0, p_entry["scale"] ? p_entry["scale"].AsFloat() : 1.0f);
    if (!face) {
        p_entry.Fail(fmt::format("{} could not be read as a font", file->string()));
    }
    return *face;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const AssetFile& p_file) {
    const Node root = p_file.ReadYaml();
    auto font = std::make_shared<Font>();
    for (const Node& entry : root.Items()) {
        font->m_faces.push_back({OpenFace(entry), entry["language"] ? entry["language"].AsString() : ""});
    }
    // MainFace takes the front of the list, so a font must never be empty.
    if (font->m_faces.empty()) {
        root.Fail("expected a list of at least one face");
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    return Assets::Load<Font>("body");
}

void Font::SetLanguage(std::string_view p_code) {
    // Setting the same language again leaves the revision alone, so no text is shaped anew for
    // nothing.
    if (g_language != p_code) {
        g_language = p_code;
        ++g_revision;
    }
}

int Font::Revision() {
    return g_revision;
}

FaceId Font::FaceFor(char32_t p_character) const {
    // A face of another language is better than a missing glyph: the list of languages shows them all.
    for (const bool anyLanguage : {false, true}) {
        for (const Face& face : m_faces) {
            if ((anyLanguage || face.Language.empty() || face.Language == g_language) &&
                FontLibrary::Instance().HasGlyph(face.Id, p_character)) {
                return face.Id;
            }
        }
    }
    return MainFace();
}

std::string Font::MissingCharacters(std::string_view p_text) const {
    std::u32string missing;
    for (const char32_t character : DecodeUtf8(p_text)) {
        // FaceFor falls back to the main face, so a missing glyph there means that no face has
        // one. Control characters such as line breaks are not reported.
        if (character >= U' ' && character != kWordJoiner &&
            !FontLibrary::Instance().HasGlyph(FaceFor(character), character) &&
            missing.find(character) == std::u32string::npos) {
            missing += character;
        }
    }
    return EncodeUtf8(missing);
}

}  // namespace engine
