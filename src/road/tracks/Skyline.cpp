/*
 * Draws the band of mountains, buildings and figures behind a city. The constructor turns the
 * theme's recipe into a list of shapes, back to front, using seeded random numbers so that the
 * same recipe gives the same picture. The shapes are then written out as SVG several times with
 * different paints: day colours, night glow, clarity, and plain black for the crest. Rasterising
 * happens on other threads when a renderer exists, and the day and night textures share one set of
 * pictures per theme. The band repeats sideways, so shapes that cross an edge are drawn again at
 * the other.
 */
#include "road/tracks/Skyline.h"

#include <future>
#include <map>
#include <optional>

#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "road/tracks/CityTheme.h"

namespace velmora {

using engine::Color;
using engine::Node;
using engine::Random;
using engine::Vec2;

namespace {

constexpr glm::ivec2 kPixels{2500, 300};
/// Above this height of the screen the band gets more pixels, within the 4096 that any GPU takes for a texture.
constexpr int kLargeScreenHeight = 1200;
// Has the same proportions as the smaller size, 25 to 3, so the picture isn't stretched.
constexpr glm::ivec2 kLargeScreenPixels{4000, 480};
/// How clear of the haze each depth is.
constexpr std::array<std::pair<const char*, float>, 3> kDepths{{{"far", 0.5f}, {"middle", 0.74f}, {"near", 0.92f}}};
// Keeps the loops that place towers and figures moving forward, even when a recipe gives a width
// or step of zero.
constexpr float kLeastStep = 3.0f;
constexpr float kAerialWidth = 1.4f;
/// A copy of a shape that lies further than this outside the canvas leaves no pixel on it, even with smoothed edges.
constexpr float kUnseenMargin = 8.0f;
constexpr Vec2 kWindowCell{5.0f, 6.5f};
constexpr float kLitWindowShare = 0.5f;
constexpr Color kWindowGlow{1.0f, 0.8f, 0.42f};
constexpr Color kShadow{0.8f, 0.8f, 0.9f};
constexpr Color kPane{0.86f, 0.88f, 0.95f};

Vec2 RangeOr(const Node& p_node, Vec2 p_default) {
    return p_node ? p_node.AsVec2() : p_default;
}

Vec2 Span(const Node& p_shape) {
    const Vec2 span = RangeOr(p_shape["span"], {0.0f, Skyline::kWidth});
    // A span wider than the band would overlap itself, as ToSvg repeats shapes one width to either
    // side. The negated test refuses NaN as well.
    if (!(span.x < span.y && span.y - span.x <= Skyline::kWidth)) {
        p_shape.Fail(fmt::format("a span rises from left to right, by at most {}", Skyline::kWidth));
    }
    return span;
}

float Draw(Random& p_random, Vec2 p_range) {
    return p_random.Range(p_range.x, p_range.y);
}

// Heights grow upwards in this and the other path helpers; ToSvg turns them over.
std::string Polygon(std::span<const Vec2> p_corners) {
    std::string path;
    for (const Vec2& corner : p_corners) {
        path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? 'M' : 'L', corner.x, corner.y);
    }
    return path + 'Z';
}

// The corner is the lower left one. The path runs right, up and back left, and 'z' draws the last
// side.
std::string Box(Vec2 p_corner, Vec2 p_size) {
    return fmt::format("M{:.1f} {:.1f}h{:.1f}v{:.1f}h{:.1f}z", p_corner.x, p_corner.y, p_size.x, p_size.y, -p_size.x);
}

/// A smooth crest through the points, closed along the horizon.
std::string Waves(std::span<const Vec2> p_crest) {
    std::string path = fmt::format("M{0:.1f} 0L{0:.1f} {1:.1f}", p_crest.front().x, p_crest.front().y);
    for (std::size_t index = 1; index < p_crest.size(); ++index) {
        const Vec2 from = p_crest[index - 1];
        const Vec2 to = p_crest[index];
        // Both control points lie halfway across, one at each end's height, so the curve is level
        // where pieces meet. From (0, 10) to (20, 30) they are (10, 10) and (10, 30).
        path +=
            fmt::format("C{0:.1f} {1:.1f} {0:.1f} {3:.1f} {2:.1f} {3:.1f}", (from.x + to.x) / 2.0f, from.y, to.x, to.y);
    }
    return path + "V0Z";
}

std::string Hex(const Color& p_color) {
    const auto byte = [](float p_channel) { return engine::RoundToInt(engine::Clamp01(p_channel) * 255.0f); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(p_color.r), byte(p_color.g), byte(p_color.b));
}

engine::Pixels Rasterise(const std::string& p_svg, glm::ivec2 p_size) {
    // An SVG that can't be drawn throws here; on a drawing thread the exception waits in the
    // future until get() is called.
    return engine::Pixels::FromSvg(p_svg, p_size.x, p_size.y).value();
}

/// The height of the highest thing in each column, as a share of the band's.
engine::Pixels Crest(const std::string& p_svg) {
    // A fifth of the size, 500 by 60, is enough for an outline and much quicker to draw.
    const engine::Pixels sketch = Rasterise(p_svg, kPixels / 5);
    engine::Pixels crest = engine::Pixels::Blank(Skyline::kColumns, 1, engine::PixelFormat::Alpha);
    // Goes from the bottom row up, so the highest pixel of a column is written last and stays.
    // That also holds when several columns of the sketch share one of the crest.
    for (int y = sketch.Height - 1; y >= 0; --y) {
        // Adds one row of margin: row 30 of 60 gives 31/60, a little above the row's own top edge.
        const float heightWithMargin = 1.0f - static_cast<float>(y - 1) / static_cast<float>(sketch.Height);
        for (int x = 0; x < sketch.Width; ++x) {
            if (sketch.At(x, y).a > 0.0f) {
                crest.Set(x * Skyline::kColumns / sketch.Width, 0, engine::kWhite.WithAlpha(heightWithMargin));
            }
        }
    }
    return crest;
}

glm::ivec2 BandSize() {
    return engine::Screen::Height() > kLargeScreenHeight ? kLargeScreenPixels : kPixels;
}

}  // namespace

/// A theme's pictures by day and by night, drawn side by side: a race shows both, and each takes about as long to draw
/// as the rest of the race takes to build. Where a renderer will show them, they are begun as soon as the band is made,
/// and are done by the race's first frame; otherwise on the first call for either. A drawing thread never outlives
/// the pictures, which wait for it when dropped, and a game without a renderer starts none that outlives the call: a
/// windowless game may be forked.
class BandPictures {
public:
    BandPictures(std::string p_day, std::string p_lights, std::string p_clarities)
        : m_day(std::move(p_day)), m_lights(std::move(p_lights)), m_clarities(std::move(p_clarities)) {}

    bool IsOf(const std::string& p_day, const std::string& p_lights) const {
        return m_day == p_day && m_lights == p_lights;
    }

    /// Starts drawing both at that size on other threads, unless they are being drawn at it already.
    void Begin(glm::ivec2 p_size) {
        if (m_drawing && m_drawing->size == p_size) {
            return;
        }
        // std::async copies the strings, so the threads don't depend on these members. Replacing a
        // drawing of another size waits for its threads, as such futures do when they are dropped.
        m_drawing = Drawing{.size = p_size,
                            .day = std::async(std::launch::async, Rasterise, m_day, p_size),
                            .lights = std::async(std::launch::async, Rasterise, m_lights, p_size),
                            .clarities = std::async(std::launch::async, Rasterise, m_clarities, p_size)};
    }

    /// The other picture is kept until it is taken in turn.
    engine::Pixels Take(bool p_night, glm::ivec2 p_size) {
        // Finished pixels of the right size are handed over directly. Otherwise Begin starts a
        // drawing, or leaves a matching one running, and Finish waits for it.
        std::optional<engine::Pixels>& wanted = p_night ? m_nightPixels : m_dayPixels;
        if (!wanted || wanted->Width != p_size.x || wanted->Height != p_size.y) {
            Begin(p_size);
            Finish();
        }
        // Moves the pixels out and leaves the slot empty, so that no second copy stays in memory.
        // Asking for the same picture again draws the set anew.
        return *std::exchange(wanted, std::nullopt);
    }

private:
    struct Drawing {
        glm::ivec2 size;
        std::future<engine::Pixels> day;
        std::future<engine::Pixels> lights;
        std::future<engine::Pixels> clarities;
    };

    // Needs a drawing under way, and blocks until its three parts are done.
    void Finish() {
        engine::Pixels night = m_drawing->lights.get();
        const engine::Pixels clarity = m_drawing->clarities.get();
        for (std::size_t red = 0; red < night.Bytes.size(); red += 4) {
            // The night picture's alpha carries clarity instead of coverage. A clarity of 0.74 was
            // painted as red 189, and that byte becomes the alpha.
            night.Bytes[red + 3] = clarity.Bytes[red];
        }
        m_dayPixels = m_drawing->day.get();
        m_nightPixels = std::move(night);
        // Without this, the next Begin at the same size would return early and Finish would call
        // get() on spent futures.
        m_drawing.reset();
    }

    std::string m_day;
    std::string m_lights;
    std::string m_clarities;
    std::optional<Drawing> m_drawing;
    std::optional<engine::Pixels> m_dayPixels;
    std::optional<engine::Pixels> m_nightPixels;
};

namespace {

std::shared_ptr<engine::Texture> Band(std::shared_ptr<BandPictures> p_pictures, bool p_night) {
    // Read once, so that the drawing begun here and the later Take agree even if the screen
    // changes size in between.
    const glm::ivec2 size = BandSize();
    if (engine::Renderer::Exists()) {
        p_pictures->Begin(size);
    }
    // The generator shares ownership of the pictures, which keeps them alive for as long as the
    // texture holds it.
    auto texture = engine::Texture::Generated(size.x, size.y,
                                              [p_pictures, p_night, size] { return p_pictures->Take(p_night, size); });
    texture->SetWrap(engine::Wrap::Repeat, engine::Wrap::Clamp);
    return texture;
}

}  // namespace

Skyline::Skyline(const CityTheme& p_theme) : m_theme(p_theme) {
    const Node& recipe = p_theme.Part("skyline");
    recipe.AllowKeys({"far", "middle", "near"});
    // The order of the depths is the order of painting: nearer shapes cover those further away.
    for (const auto& [name, clarity] : kDepths) {
        AddDepth(recipe[name], clarity);
    }
}

void Skyline::AddDepth(const Node& p_depth, float p_clarity) {
    for (const Node& node : p_depth.Items()) {
        // Without a seed, the number of shapes so far serves as one. Adding something earlier in
        // the recipe can therefore change the look of later entries that have no seed.
        Random random(node["seed"] ? static_cast<std::uint64_t>(node["seed"].AsInt()) : m_shapes.size());
        const Shape style{.color = m_theme.ReadColor(node.Require("color")),
                          .glow = node["glow"] ? m_theme.ReadColor(node["glow"]) : engine::kBlack,
                          .clarity = p_clarity};
        // The first matching key decides the kind of entry, and whatever is neither a ridge nor
        // towers is read as figures. Each method then checks the keys its own kind allows.
        if (node["peaks"] || node["hills"] || node["mesas"]) {
            AddRidge(node, style, random);
        } else if (node["towers"]) {
            AddTowers(node, style, random);
        } else {
            AddFigures(node, style, random);
        }
    }
}

void Skyline::AddRidge(const Node& p_node, const Shape& p_style, Random& p_random) {
    p_node.AllowKeys({"peaks", "hills", "mesas", "color", "span", "width", "cap", "cap_height", "seed"});
    const Vec2 heights = (p_node["peaks"]   ? p_node["peaks"]
                          : p_node["hills"] ? p_node["hills"]
                                            : p_node["mesas"])
                             .AsVec2();
    const Vec2 span = Span(p_node);
    const float wanted = std::max(p_node["width"] ? p_node["width"].AsFloat() : 200.0f, kLeastStep);
    // Rounds to whole summits and stretches them to fill the span: 500 wide at a wanted 120 gives
    // 4 summits and a half width of 62.5.
    const int summits = std::max(engine::RoundToInt((span.y - span.x) / wanted), 1);
    const float halfWidth = (span.y - span.x) / static_cast<float>(2 * summits);

    // Valleys and summits take turns. A ridge that doesn't go all the way round comes down to the horizon.
    const float endHeight = span.y - span.x < kWidth ? 0.0f : heights.x * 0.6f;
    std::vector<Vec2> crest{{span.x, endHeight}};
    for (int index = 1; index < 2 * summits; ++index) {
        // Two neighbours can approach each other by 0.6 of a half width at most, so the points
        // stay in order from left to right.
        const float x = span.x + (static_cast<float>(index) + p_random.Range(-0.3f, 0.3f)) * halfWidth;
        // Odd points are summits. Even ones are valleys, at most 0.8 of the least summit height,
        // so they lie below the summits beside them.
        crest.emplace_back(x, index % 2 == 1 ? Draw(p_random, heights) : heights.x * p_random.Range(0.35f, 0.8f));
    }
    crest.emplace_back(span.y, endHeight);

    const auto add = [&](std::string p_path, const Color& p_color) {
        // The extent starts one unit early to take in the overlapping left foot of the first
        // summit.
        m_shapes.push_back({.path = std::move(p_path),
                            .color = p_color,
                            .clarity = p_style.clarity,
                            .across = {span.x - 1.0f, span.y}});
    };
    if (p_node["hills"]) {
        add(Waves(crest), p_style.color);
        return;
    }
    // Visits the summits only. The crest has an odd number of points and ends in a valley, so
    // index + 1 always exists.
    for (std::size_t index = 1; index < crest.size(); index += 2) {
        const Vec2 left = crest[index - 1];
        const Vec2 top = crest[index];
        const Vec2 right = crest[index + 1];
        const Vec2 leftFoot{left.x - 1.0f, 0.0f};  // overlaps its neighbour, so that no seam shows
        const Vec2 rightFoot{right.x, 0.0f};
        if (p_node["mesas"]) {
            // Places a point by its share of the way between the valleys, and of the climb from
            // the left valley to the top.
            const auto at = [&](float p_across, float p_up) {
                return Vec2(engine::Lerp(left.x, right.x, p_across), engine::Lerp(left.y, top.y, p_up));
            };
            add(Polygon({{leftFoot, left, at(0.2f, 0.45f), at(0.24f, 1), at(0.74f, 1), at(0.79f, 0.45f), right,
                          rightFoot}}),
                p_style.color);
            add(Polygon({{at(0.6f, 1), at(0.74f, 1), at(0.79f, 0.45f), right, rightFoot, at(0.62f, 0.45f)}}),
                p_style.color * kShadow);
            continue;
        }
        const Vec2 spur{top.x - halfWidth * 0.1f, top.y * 0.62f};
        add(Polygon({{leftFoot, left, top, right, rightFoot}}), p_style.color);
        // Painted over the full mountain, it darkens the right flank; the spur bends the edge
        // between light and shade.
        add(Polygon({{top, right, rightFoot, {top.x + halfWidth * 0.35f, 0.0f}, spur}}), p_style.color * kShadow);
        // By default the line lies at 0.85 of the least summit height, so every summit with a
        // positive height gets a cap.
        const float snowLine = p_node["cap_height"] ? p_node["cap_height"].AsFloat() : heights.x * 0.85f;
        if (p_node["cap"] && top.y > snowLine) {
            const Color cap = m_theme.ReadColor(p_node["cap"]);
            // Finds where the slope crosses the snow line: with a top of 100, a valley of 40 and a
            // line of 85, a quarter of the way down.
            const Vec2 west = engine::Lerp(top, left, engine::InverseLerp(top.y, left.y, snowLine));
            const Vec2 east = engine::Lerp(top, right, engine::InverseLerp(top.y, right.y, snowLine));
            const float notch = (top.y - snowLine) * 0.25f;
            // The two halves of the cap share this point, so light and shaded snow meet without a
            // gap.
            const Vec2 tongue{top.x - notch * 0.4f, snowLine - notch};
            add(Polygon({{top, west, {(west.x + top.x) / 2.0f, snowLine + notch}, tongue}}), cap);
            add(Polygon({{top, tongue, {(east.x + top.x) / 2.0f, snowLine + notch}, east}}), cap * kShadow);
        }
    }
}

void Skyline::AddTowers(const Node& p_node, const Shape& p_style, Random& p_random) {
    p_node.AllowKeys({"towers", "color", "glow", "span", "width", "seed"});
    const Vec2 span = Span(p_node);
    const Vec2 heights = p_node["towers"].AsVec2();
    const Vec2 widths = glm::max(RangeOr(p_node["width"], {16.0f, 34.0f}), kLeastStep);

    for (float x = span.x; x < span.y;) {
        // A city is tallest in its middle.
        const float centrality = std::sin(engine::InverseLerp(span.x, span.y, x) * engine::kPi);
        // The braces fix the order of the draws, width before height, which a repeatable picture
        // depends on. At the middle of the span, heights of 40 to 200 and a draw of 0.5 give 120;
        // at the edges towers stay near 40.
        const Vec2 size{Draw(p_random, widths),
                        engine::Lerp(heights.x, heights.y, centrality * p_random.Range(0.1f, 1.0f))};
        std::string body = Box({x, 0.0f}, size);
        if (p_random.Value() < 0.45f) {
            // Starts one unit inside the tower, so that no seam shows. Of the 45 % of towers with
            // this top, 40 % also carry an aerial.
            body += Box({x + size.x * 0.2f, size.y - 1.0f}, {size.x * 0.6f, size.y * 0.09f});
            body += p_random.Value() < 0.4f ? Box({x + size.x * 0.47f, size.y}, {kAerialWidth, size.y * 0.24f}) : "";
        }
        std::string windows;
        for (float y = kWindowCell.y; y < size.y - kWindowCell.y; y += kWindowCell.y) {
            // Windows keep to the left 72 % of the front, as the rest is covered by the shaded
            // side.
            for (float across = 2.5f; across < size.x * 0.72f - kWindowCell.x / 2.0f; across += kWindowCell.x) {
                // A number is drawn for each window, lit or not. Skipping a draw would change
                // everything that follows.
                windows += p_random.Value() < kLitWindowShare ? Box({x + across, y}, kWindowCell * 0.5f) : "";
            }
        }
        const float tone = p_random.Range(0.88f, 1.04f);
        const Color wall = p_style.color * Color{tone, tone, tone};
        const Vec2 across{x, x + size.x + kAerialWidth};
        m_shapes.push_back({.path = body, .color = wall, .clarity = p_style.clarity, .across = across});
        m_shapes.push_back({.path = Box({x + size.x * 0.72f, 0.0f}, {size.x * 0.28f, size.y}),
                            .color = wall * kShadow,
                            .clarity = p_style.clarity,
                            .across = across});
        // By day the panes are a slightly darker tone of the wall; the glow shows in the night
        // picture.
        m_shapes.push_back({.path = windows,
                            .color = wall * kPane,
                            .glow = p_node["glow"] ? p_style.glow : kWindowGlow,
                            .clarity = p_style.clarity,
                            .across = across});
        // A tower 20 wide moves on by 16 to 23, so neighbours overlap or leave a small gap. The
        // minimum width guarantees a step of at least 2.4.
        x += size.x * p_random.Range(0.8f, 1.15f);
    }
}

// The figure is taken by value and reused: each placement changes its position and scale, then
// stores a copy.
void Skyline::AddFigures(const Node& p_node, Shape p_figure, Random& p_random) {
    p_node.AllowKeys({"path", "figure", "color", "glow", "at", "y", "scale", "stroke", "every", "span", "seed"});
    const Node& path = p_node["figure"] ? m_theme.Part("figures")[p_node["figure"].AsString()] : p_node.Require("path");
    if (!path) {
        p_node["figure"].Fail(fmt::format("there is no figure called '{}'", p_node["figure"].AsString()));
    }
    p_figure.path = path.AsString();
    // Zero means a filled shape; ToSvg draws an outline for anything above it.
    p_figure.stroke = p_node["stroke"] ? p_node["stroke"].AsFloat() : 0.0f;
    const auto place = [&](float p_x) {
        p_figure.at = {p_x, Draw(p_random, RangeOr(p_node["y"], Vec2(0.0f)))};
        p_figure.scale = Vec2(Draw(p_random, RangeOr(p_node["scale"], Vec2(1.0f))));
        m_shapes.push_back(p_figure);
    };

    // "every" takes precedence over "at". Steps vary from half to one and a half times the given
    // distance; with neither key there is a single figure at 0.
    if (p_node["every"]) {
        const float step = std::max(p_node["every"].AsFloat(), kLeastStep);
        const Vec2 span = Span(p_node);
        for (float x = span.x; x < span.y; x += step * p_random.Range(0.5f, 1.5f)) {
            place(x);
        }
    } else if (p_node["at"].IsList()) {
        for (const Node& x : p_node["at"].Items()) {
            place(x.AsFloat());
        }
    } else {
        place(p_node["at"] ? p_node["at"].AsFloat() : 0.0f);
    }
}

// The paint picks one colour per shape, while order and geometry stay the same, so the pictures
// match pixel for pixel.
template <class Paint>
std::string Skyline::ToSvg(Paint p_paint) const {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", kWidth, kHeight);
    for (const Shape& shape : m_shapes) {
        const std::string color = Hex(p_paint(shape));
        const std::string style = shape.stroke > 0.0f
                                      ? fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", color, shape.stroke)
                                      : fmt::format(R"(fill="{}")", color);
        for (const float turn : {-kWidth, 0.0f, kWidth}) {  // what crosses one edge comes back at the other
            // Scales the shape's extent and moves it to where this copy would lie. The minimum and
            // maximum below also cope with a negative scale, which swaps the ends.
            const Vec2 ends = shape.across * shape.scale.x + (shape.at.x + turn);
            if (std::max(ends.x, ends.y) < -kUnseenMargin || std::min(ends.x, ends.y) > kWidth + kUnseenMargin) {
                continue;  // drawing it would cost as much as drawing one that shows
            }
            // The negative vertical scale turns upward heights into SVG's downward ones, measured
            // from the bottom of the band.
            svg += fmt::format(R"svg(<path transform="matrix({} 0 0 {} {} {})" {} d="{}"/>)svg", shape.scale.x,
                               -shape.scale.y, shape.at.x + turn, kHeight - shape.at.y, style, shape.path);
        }
    }
    return svg + "</svg>";
}

std::shared_ptr<BandPictures> Skyline::Pictures() const {
    // By theme, while either of its textures lives.
    static std::map<std::string, std::weak_ptr<BandPictures>> known;
    std::string day = ToSvg([](const Shape& p_shape) { return p_shape.color; });
    std::string lights = ToSvg([](const Shape& p_shape) { return p_shape.glow; });
    // A reference into the map, so the assignment below replaces the stored entry. Being weak, it
    // doesn't keep the pictures alive.
    std::weak_ptr<BandPictures>& entry = known[m_theme.Name()];
    std::shared_ptr<BandPictures> pictures = entry.lock();
    // Comparing the SVG text catches a theme of the same name whose recipe or colours have changed
    // since.
    if (!pictures || !pictures->IsOf(day, lights)) {
        // Clarity travels in the red channel, from which Finish copies it.
        pictures = std::make_shared<BandPictures>(std::move(day), std::move(lights), ToSvg([](const Shape& p_shape) {
                                                      return Color{p_shape.clarity, 0.0f, 0.0f};
                                                  }));
        entry = pictures;
    }
    return pictures;
}

std::shared_ptr<engine::Texture> Skyline::DayTexture() const {
    return Band(Pictures(), false);
}

std::shared_ptr<engine::Texture> Skyline::NightTexture() const {
    return Band(Pictures(), true);
}

std::shared_ptr<engine::Texture> Skyline::AlphaTexture() const {
    // The colour doesn't matter here, as Crest looks only at whether a pixel is covered.
    std::string svg = ToSvg([](const Shape&) { return engine::kBlack; });
    std::function<engine::Pixels()> generate;
    if (engine::Renderer::Exists()) {
        // Begun at once, as the band's pictures are.
        generate = [crest = std::async(std::launch::async, Crest, std::move(svg)).share()] { return crest.get(); };
    } else {
        // Without a renderer nothing is drawn until the texture asks for its pixels, and then on
        // the calling thread.
        generate = [svg = std::move(svg)] { return Crest(svg); };
    }
    auto texture = engine::Texture::Generated(kColumns, 1, std::move(generate));
    texture->SetWrap(engine::Wrap::Repeat, engine::Wrap::Clamp);
    // Keeps the height of each column exact instead of blending it with its neighbours.
    texture->SetFilter(engine::Filter::Point);
    return texture;
}

}  // namespace velmora
