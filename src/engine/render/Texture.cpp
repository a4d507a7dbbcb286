/*
 * Makes textures from decoded pictures, SVG text or a generating function, and puts off
 * rasterising and generating until `ReadPixels` is called. That method looks for a function first,
 * then for SVG text, then for stored pixels. An SVG is rasterised at the size of the texture that
 * holds it, so `AtSize` provides other sizes as further textures that share the same text. `Paste`
 * notes the rows it touched, from which `ChangesSince` works out what to upload again.
 */
#include "engine/render/Texture.h"

#include <cstdlib>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096.0f;
constexpr float kLargestSvgSide = 16384.0f;  // as written in the file
/// Renditions come in steps, so that a picture that grows on screen is not rasterised again in every frame.
constexpr float kSizeStepsPerDoubling = 2.0f;

std::string Attribute(std::string_view p_tag, std::string_view p_name) {
    for (std::size_t at = p_tag.find(p_name); at != std::string_view::npos; at = p_tag.find(p_name, at + 1)) {
        const std::string_view rest = p_tag.substr(at + p_name.size());
        // The blank before the name keeps `stroke-width` from passing for `width`. The character
        // after the equals sign is taken as the quote, so single and double quotes both work:
        // `width="24px"` gives `24px`.
        if (at > 0 && p_tag[at - 1] <= ' ' && rest.size() > 2 && rest[0] == '=') {
            return std::string(rest.substr(2, rest.find(rest[1], 2) - 2));
        }
    }
    return {};
}

/// Reads the size from the opening tag alone; the rasteriser would parse every path to tell it.
Vec2 SvgSize(std::string_view p_svg) {
    const std::size_t start = p_svg.find("<svg");
    if (start == std::string_view::npos) {
        return Vec2(0.0f);
    }
    const std::string_view tag = p_svg.substr(start, p_svg.find('>', start) - start);
    const auto length = [&](std::string_view p_name) {
        return ParseFloat(ReplaceAll(Attribute(tag, p_name), "px", "")).value_or(0.0f);
    };
    // A length that is absent or can't be parsed counts as 0, and unless both are positive the
    // view box decides both sides. Its last two numbers are the size: "0 0 24 16" gives 24 by 16.
    if (length("width") > 0.0f && length("height") > 0.0f) {
        return {length("width"), length("height")};
    }
    std::vector<std::string> box = Split(ReplaceAll(Attribute(tag, "viewBox"), ",", " "), ' ');
    std::erase(box, "");
    return box.size() == 4 ? Vec2(ParseFloat(box[2]).value_or(0.0f), ParseFloat(box[3]).value_or(0.0f)) : Vec2(0.0f);
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& p_file) {
    const bool isSvg = p_file.name.ends_with(".svg");
    std::shared_ptr<Texture> texture = isSvg ? FromSvg(p_file.ReadBytes()) : FromBytes(p_file.ReadBytes());
    if (!texture) {
        throw ContentError(p_file.Where(1), isSvg ? "expected an <svg> with a width and a height, or a viewBox"
                                                  : "expected a PNG, JPEG or SVG picture");
    }
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels p_pixels) {
    // The size must be read before the pixels are moved away.
    auto texture = std::make_shared<Texture>(p_pixels.Width, p_pixels.Height);
    texture->m_pixels = std::move(p_pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view p_bytes) {
    std::optional<Pixels> pixels = Pixels::Decode(p_bytes);
    return pixels ? FromPixels(std::move(*pixels)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromSvg(std::string p_svg) {
    const Vec2 size = SvgSize(p_svg);
    const auto isLength = [](float p_side) { return p_side > 0.0f && p_side <= kLargestSvgSide; };
    if (!isLength(size.x) || !isLength(size.y)) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(CeilToInt(size.x), CeilToInt(size.y));
    texture->m_svg = std::make_shared<const std::string>(std::move(p_svg));
    return texture;
}

std::shared_ptr<Texture> Texture::Generated(int p_width, int p_height, std::function<Pixels()> p_generate) {
    auto texture = std::make_shared<Texture>(p_width, p_height);
    texture->m_generate = std::move(p_generate);
    return texture;
}

void Texture::SetWrap(Wrap p_x, Wrap p_y) {
    m_wrapX = p_x;
    m_wrapY = p_y;
}

const Texture& Texture::AtSize(Vec2 p_pixels) const {
    if (!m_svg) {
        return *this;
    }
    const float longestSide = std::max(Size().x, Size().y);
    const Vec2 wanted = glm::abs(p_pixels) / Size();
    // Keeps the longer side between 4 and 4096 pixels.
    const float scale = Clamp(std::max(wanted.x, wanted.y), 4.0f / longestSide, kLargestSide / longestSide);
    // Two steps double the size. Taking off 0.2 lets a rendition be stretched by up to 7% before
    // the next step is made: a 100x50 picture shown at 300x150 has scale 3, which gives 2.97 and
    // so step 3, a rendition of 283x142.
    const int step = CeilToInt(std::log2(scale) * kSizeStepsPerDoubling - 0.2f);

    std::shared_ptr<Texture>& rendition = m_renditions[step];
    if (!rendition) {
        const float stepScale = std::exp2(static_cast<float>(step) / kSizeStepsPerDoubling);
        // Rounding up to a step can pass the largest side again, hence the second limit.
        const Vec2 size = Size() * std::min(stepScale, kLargestSide / longestSide);
        rendition = std::make_shared<Texture>(CeilToInt(size.x), CeilToInt(size.y));
        rendition->m_svg = m_svg;
        rendition->SetName(Name());
        rendition->SetWhere(Where());
    }
    // Set on every call, because the wrap and filter of this texture may have changed since the
    // rendition was made.
    rendition->SetWrap(m_wrapX, m_wrapY);
    rendition->SetFilter(m_filter);
    return *rendition;
}

void Texture::ForgetRenditions() {
    Assets::ForEachLoaded<Texture>([](Texture& p_texture) { p_texture.m_renditions.clear(); });
}

void Texture::Paste(const Pixels& p_source, int p_x, int p_y) {
    m_pixels.Paste(p_source, p_x, p_y);
    m_pastedRows.emplace_back(p_y, p_y + p_source.Height);
}

std::pair<int, Pixels> Texture::ChangesSince(int p_revision) const {
    // Starts as an empty range, so that an up-to-date revision yields no rows. Pastes into rows 10
    // to 14 and 40 to 49 yield the 40 rows from 10 on, the untouched ones between them included.
    // The revision must lie between 0 and `Revision()`.
    int first = m_height;
    int end = 0;
    for (const auto& rows : std::span(m_pastedRows).subspan(p_revision)) {
        first = std::min(first, rows.first);
        end = std::max(end, rows.second);
    }
    Pixels changed = Pixels::Blank(m_width, std::max(end - first, 0), m_pixels.Format);
    std::copy_n(m_pixels.Bytes.begin() + first * m_width * changed.BytesPerPixel(), changed.Bytes.size(),
                changed.Bytes.begin());
    return {first, std::move(changed)};
}

Pixels Texture::ReadPixels() const {
    if (m_generate) {
        return m_generate();
    }
    if (m_svg) {
        if (std::optional<Pixels> pixels = Pixels::FromSvg(*m_svg, m_width, m_height)) {
            return std::move(*pixels);
        }
        // A broken SVG is drawn blank at its proper size, as it has no stored pixels to fall back
        // on.
        LogError("{}: the picture \"{}\" is not valid SVG", Where().ToString(), Name());
    }
    return m_pixels.Bytes.empty() ? Pixels::Blank(m_width, m_height) : m_pixels;
}

}  // namespace engine
