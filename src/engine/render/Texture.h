#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Pixels.h"

namespace engine {

enum class Wrap { Clamp, Repeat };
enum class Filter { Linear, Point, Mipmapped };

/// A picture for materials and the canvas: a PNG or SVG in content/images, named with its extension, or one made by
/// code. Texture coordinate (0, 0) is its top left corner. Nothing is rasterised or uploaded before it is drawn.
class Texture : public Asset, public Tracked {
public:
    static constexpr AssetKind kKind{"images", "", true};

    Texture(int p_width, int p_height) : m_width(p_width), m_height(p_height) {}

    static std::shared_ptr<Texture> Load(const AssetFile& p_file);
    static std::shared_ptr<Texture> FromPixels(Pixels p_pixels);
    /// Null when the bytes are no PNG or JPEG.
    static std::shared_ptr<Texture> FromBytes(std::string_view p_bytes);
    /// Sized by the SVG's own width and height, or its view box; null when it gives neither.
    static std::shared_ptr<Texture> FromSvg(std::string p_svg);
    /// The function runs whenever the pixels are needed, usually once.
    static std::shared_ptr<Texture> Generated(int p_width, int p_height, std::function<Pixels()> p_generate);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }

    Wrap WrapX() const { return m_wrapX; }
    Wrap WrapY() const { return m_wrapY; }
    void SetWrap(Wrap p_x, Wrap p_y);
    Filter GetFilter() const { return m_filter; }
    void SetFilter(Filter p_filter) { m_filter = p_filter; }

    /// For an SVG, a rendition that is sharp when it covers that many pixels; otherwise the texture itself.
    /// It stays valid as long as this texture does, or until `ForgetRenditions`.
    const Texture& AtSize(Vec2 p_pixels) const;
    /// Lets go of the renditions of every SVG that is loaded, for when none of what was shown is shown any more: the
    /// templates keep their pictures for good, and with them the sizes at which screens long gone showed them. Each
    /// is rasterised again when it is next drawn.
    static void ForgetRenditions();

    /// Changes a texture that was made from pixels, as a glyph atlas does.
    void Paste(const Pixels& p_source, int p_x, int p_y);
    Pixels ReadPixels() const;
    /// Grows with each change of the pixels.
    int Revision() const { return static_cast<int>(m_pastedRows.size()); }
    /// The first row that has changed since an earlier revision, and the whole rows from there to the last that has.
    std::pair<int, Pixels> ChangesSince(int p_revision) const;

private:
    int m_width;
    int m_height;
    Wrap m_wrapX = Wrap::Clamp;
    Wrap m_wrapY = Wrap::Clamp;
    Filter m_filter = Filter::Linear;
    std::vector<std::pair<int, int>> m_pastedRows;  // the first and the end, for each revision
    Pixels m_pixels;
    std::function<Pixels()> m_generate;
    std::shared_ptr<const std::string> m_svg;
    mutable std::map<int, std::shared_ptr<Texture>> m_renditions;  // by size step
};

/// A texture that cameras draw into, with a depth buffer of its own.
class RenderTarget : public Texture {
public:
    using Texture::Texture;

    /// Copies the source into this target, scaled to fit, when the target is next shown.
    void CopyFrom(std::shared_ptr<RenderTarget> p_source) { m_pendingSource = std::move(p_source); }
    /// For the renderer.
    std::shared_ptr<RenderTarget> TakePendingCopy() const { return std::move(m_pendingSource); }

private:
    mutable std::shared_ptr<RenderTarget> m_pendingSource;
};

}  // namespace engine
