/*
 * Decodes PNG, JPEG and SVG bytes with SDL_image into tightly packed pixels, and reads, writes,
 * pastes and saves such pictures. Both ways of loading wrap the caller's bytes in a stream and end
 * in one helper, which turns whatever surface SDL made into RGBA. Single pixels and pasted rows
 * are found through one bounds check, which throws, while undecodable bytes only give an empty
 * result.
 */
#include "engine/render/Pixels.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL reads the bytes where they lie, so they must outlive the stream.
Stream Open(std::string_view p_bytes) {
    return {SDL_RWFromConstMem(p_bytes.data(), static_cast<int>(p_bytes.size())), &SDL_RWclose};
}

// Takes ownership of the surface, which may be null when SDL failed to load it, and frees it on
// every path.
std::optional<Pixels> FromSurface(SDL_Surface* p_adopted) {
    const Surface loaded(p_adopted, &SDL_FreeSurface);
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) {
        return std::nullopt;
    }
    const bool isRgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                            &SDL_FreeSurface);
    const SDL_Surface* rgba = isRgba ? loaded.get() : converted.get();
    if (!rgba) {
        return std::nullopt;
    }
    // Rows of four-byte pixels have no padding.
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    Pixels pixels{rgba->w, rgba->h};
    pixels.Bytes.assign(bytes, bytes + static_cast<std::size_t>(rgba->h) * rgba->pitch);
    return pixels;
}

std::size_t OffsetOf(const Pixels& p_pixels, int p_x, int p_y) {
    if (p_x < 0 || p_x >= p_pixels.Width || p_y < 0 || p_y >= p_pixels.Height) {
        throw std::out_of_range(fmt::format("pixel ({}, {}) lies outside the picture", p_x, p_y));
    }
    // In an RGBA picture 10 pixels wide, (3, 2) gives (2 * 10 + 3) * 4 = 92. The cast comes first
    // so that the product is not computed as an int, which a huge picture could overflow.
    return (static_cast<std::size_t>(p_y) * p_pixels.Width + p_x) * p_pixels.BytesPerPixel();
}

}  // namespace

Pixels Pixels::Blank(int p_width, int p_height, PixelFormat p_format) {
    Pixels pixels{p_width, p_height, p_format};
    pixels.Bytes.resize(static_cast<std::size_t>(p_width) * p_height * pixels.BytesPerPixel());
    return pixels;
}

std::optional<Pixels> Pixels::Decode(std::string_view p_bytes) {
    const Stream stream = Open(p_bytes);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) {
        return std::nullopt;
    }
    // The 0 tells SDL_image not to close the stream, which `stream` does itself; a 1 would close
    // it twice.
    return FromSurface(IMG_Load_RW(stream.get(), 0));
}

std::optional<Pixels> Pixels::FromSvg(std::string_view p_svg, int p_width, int p_height) {
    const Stream stream = Open(p_svg);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), p_width, p_height)) : std::nullopt;
}

Color Pixels::At(int p_x, int p_y) const {
    const std::size_t offset = OffsetOf(*this, p_x, p_y);
    const auto channel = [&](std::size_t p_index) { return static_cast<float>(Bytes[offset + p_index]) / 255.0f; };
    return Format == PixelFormat::Alpha ? kWhite.WithAlpha(channel(0))
                                        : Color{channel(0), channel(1), channel(2), channel(3)};
}

void Pixels::Set(int p_x, int p_y, const Color& p_color) {
    std::size_t offset = OffsetOf(*this, p_x, p_y);
    const auto put = [&](float p_value) {
        // Adding a half rounds to the nearest byte instead of down: 0.5 becomes 127.5 + 0.5 = 128.
        // Each call moves on to the next channel, so the order of the calls is the order of the
        // bytes.
        Bytes[offset++] = static_cast<std::uint8_t>(Clamp01(p_value) * 255.0f + 0.5f);
    };
    if (Format == PixelFormat::Rgba) {
        put(p_color.r);
        put(p_color.g);
        put(p_color.b);
    }
    put(p_color.a);
}

void Pixels::Paste(const Pixels& p_source, int p_x, int p_y) {
    if (p_source.Format != Format || p_x + p_source.Width > Width) {
        throw std::invalid_argument("a pasted picture must have the same format and must fit");
    }
    // A source without width is left out here, because even its column 0 would lie outside it and
    // throw.
    for (int row = 0; row < p_source.Height && p_source.Width > 0; ++row) {
        std::copy_n(&p_source.Bytes[OffsetOf(p_source, 0, row)], p_source.Width * BytesPerPixel(),
                    &Bytes[OffsetOf(*this, p_x, p_y + row)]);
    }
}

void Pixels::SavePng(const std::filesystem::path& p_path) const {
    if (Format != PixelFormat::Rgba) {
        throw std::invalid_argument("only a colour picture can be saved");
    }
    // SDL wants writable memory for a surface, but only reads this one.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Bytes.data()), Width, Height, 32,
                                                             Width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), p_path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", p_path.string(), SDL_GetError()));
    }
}

}  // namespace engine
