#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {
class Random;
class Texture;
}  // namespace engine

namespace velmora {

class BandPictures;
class CityTheme;

/// The band on a city's horizon, drawn up from the theme's recipe: three depths of ridges, towers and figures.
class Skyline {
public:
    /// The recipe's canvas. It wraps sideways, and y rises from the horizon.
    static constexpr float kWidth = 2000.0f;
    static constexpr float kHeight = 240.0f;
    /// The band is drawn in columns, each only as high as what stands in it, because its pixels are dear.
    static constexpr int kColumns = 50;

    /// Throws a `ContentError`.
    explicit Skyline(const CityTheme& p_theme);

    /// The colours by day.
    std::shared_ptr<engine::Texture> DayTexture() const;
    /// The lights that come on at night, on black; and in alpha, how clear of the haze each point is.
    std::shared_ptr<engine::Texture> NightTexture() const;
    /// One texel for each column, whose alpha is the share of the height above which all is transparent.
    std::shared_ptr<engine::Texture> AlphaTexture() const;

private:
    struct Shape {
        std::string path;
        engine::Color color;
        engine::Color glow = engine::kBlack;
        float clarity = 1.0f;
        engine::Vec2 at{0.0f};
        engine::Vec2 scale{1.0f};
        float stroke = 0.0f;  // 0 fills it
        /// From left to right, what the path covers before it is placed; unknown for a figure.
        engine::Vec2 across{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    };

    void AddDepth(const engine::Node& p_depth, float p_clarity);
    void AddRidge(const engine::Node& p_node, const Shape& p_style, engine::Random& p_random);
    void AddTowers(const engine::Node& p_node, const Shape& p_style, engine::Random& p_random);
    void AddFigures(const engine::Node& p_node, Shape p_figure, engine::Random& p_random);
    template <class Paint>
    std::string ToSvg(Paint p_paint) const;
    std::shared_ptr<BandPictures> Pictures() const;

    const CityTheme& m_theme;
    std::vector<Shape> m_shapes;
};

}  // namespace velmora
