#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class PixelFormat {
    /// Four bytes a pixel, with straight alpha.
    Rgba,
    /// One byte a pixel, which shaders read as white with that alpha; for glyphs.
    Alpha
};

/// A picture in memory. Rows run from the top down.
struct Pixels {
    int Width = 0;
    int Height = 0;
    PixelFormat Format = PixelFormat::Rgba;
    std::vector<std::uint8_t> Bytes;

    /// All zero, which is transparent.
    static Pixels Blank(int p_width, int p_height, PixelFormat p_format = PixelFormat::Rgba);
    /// PNG or JPEG; empty when the bytes are neither.
    static std::optional<Pixels> Decode(std::string_view p_bytes);
    /// As large as fits the size without changing its proportions; empty when the text is no SVG.
    static std::optional<Pixels> FromSvg(std::string_view p_svg, int p_width, int p_height);

    int BytesPerPixel() const { return Format == PixelFormat::Rgba ? 4 : 1; }
    Color At(int p_x, int p_y) const;
    void Set(int p_x, int p_y, const Color& p_color);
    /// Copies a picture of the same format, which must fit, with its top left corner at (x, y).
    void Paste(const Pixels& p_source, int p_x, int p_y);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& p_path) const;
};

}  // namespace engine
