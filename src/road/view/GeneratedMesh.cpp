#include "road/view/GeneratedMesh.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "road/sky/SkyMovementController.h"
#include "road/tracks/Skyline.h"
#include "road/view/TrackManager.h"
#include "road/view/TrackNode.h"

namespace velmora {

using engine::Geometry;
using engine::Vec2;
using engine::Vec4;
using engine::Vertex;

namespace {

// Metres from the edge of the paving.
constexpr float kKerbEdge = TrackManager::CURB_OFFSET;
constexpr float kVergeEdge = kKerbEdge + 3.0f;
constexpr float kNearGroundEdge = kKerbEdge + 12.0f;
constexpr float kWorldEdge = 900.0f;
constexpr float kDepthBehindCamera = -12.0f;

/// The sky repeats twice in a full turn. It is laid out far enough to each side for any scroll and any screen.
constexpr float kSkyPeriod = SkyMovementController::kSidewaysSpan / 2.0f;
constexpr int kSkyRepeats = 3;
constexpr float kSkyHalfWidth = kSkyPeriod * kSkyRepeats;

/// One strip along the road. An edge is a side of the paving (-1 or 1) and a distance to the right of it.
struct Strip {
    Vec2 left;
    Vec2 right;
    float swatch;  // the column of the lane texture
};

/// Adds the quad between the last four vertices. Looking from the older pair to the newer, each runs left to right.
void JoinLastTwoPairs(Geometry& p_geometry) {
    const auto newer = static_cast<std::uint32_t>(p_geometry.Vertices.size() - 2);
    p_geometry.Indices.insert(p_geometry.Indices.end(), {newer - 2, newer, newer + 1, newer - 2, newer + 1, newer - 1});
}

Geometry Strips(std::initializer_list<Strip> p_strips) {
    Geometry geometry;
    for (const Strip& strip : p_strips) {
        for (int bone = -1; bone < TrackBones::kCount; ++bone) {
            const float place = static_cast<float>(bone) / (TrackBones::kCount - 1);
            const float depth = bone < 0 ? kDepthBehindCamera : TrackManager::TRACK_LENGTH_IN_METERS * place * place;
            for (const Vec2& edge : {strip.left, strip.right}) {
                geometry.Vertices.push_back(
                    {.Position = {edge.y, 0.0f, depth}, .Extra = {edge.x, strip.swatch, 0.0f, 0.0f}});
            }
            if (bone >= 0) {
                JoinLastTwoPairs(geometry);
            }
        }
    }
    return geometry;
}

Geometry Road() {
    return Strips({{{-1.0f, 0.0f}, {1.0f, 0.0f}, 0.0f}});
}

Geometry Ground() {
    return Strips({{{-1.0f, -kKerbEdge}, {-1.0f, 0.0f}, 2.0f},
                   {{1.0f, 0.0f}, {1.0f, kKerbEdge}, 2.0f},
                   {{-1.0f, -kVergeEdge}, {-1.0f, -kKerbEdge}, 3.0f},
                   {{-1.0f, -kNearGroundEdge}, {-1.0f, -kVergeEdge}, 4.0f},
                   {{-1.0f, -kWorldEdge}, {-1.0f, -kNearGroundEdge}, 5.0f},
                   {{1.0f, kKerbEdge}, {1.0f, kVergeEdge}, 6.0f},
                   {{1.0f, kVergeEdge}, {1.0f, kNearGroundEdge}, 7.0f},
                   {{1.0f, kNearGroundEdge}, {1.0f, kWorldEdge}, 8.0f}});
}

/// Upright, and facing the camera. The texture's rectangle has its origin at the top left.
void AddPanel(Geometry& p_geometry, const engine::Rect& p_place, const engine::Rect& p_texture,
              const Vec4& p_extra = {}) {
    const auto corner = [&](float p_right, float p_up) {
        return Vertex{.Position = {p_place.Min() + p_place.Size() * Vec2(p_right, p_up), 0.0f},
                      .Uv = p_texture.Min() + p_texture.Size() * Vec2(p_right, 1.0f - p_up),
                      .Extra = p_extra};
    };
    p_geometry.AddQuad(corner(0.0f, 0.0f), corner(0.0f, 1.0f), corner(1.0f, 1.0f), corner(1.0f, 0.0f));
}

void AddRepeatedPanel(Geometry& p_geometry, engine::Rect p_place, const engine::Rect& p_texture, const Vec4& p_extra) {
    p_place.x -= kSkyHalfWidth;
    for (int repeat = 0; repeat < 2 * kSkyRepeats; ++repeat) {
        AddPanel(p_geometry, p_place, p_texture, p_extra);
        p_place.x += kSkyPeriod;
    }
}

Geometry Dome() {
    // It reaches far below the horizon, since nothing is painted under it: where the ground hides it, that costs only
    // a depth test.
    constexpr std::array kHeights{-250.0f, -18.0f, 0.0f, 2.0f, 4.0f, 7.0f, 10.0f, 14.0f, 18.0f, 23.0f, 30.0f, 200.0f};
    Geometry geometry;
    for (std::size_t row = 0; row + 1 < kHeights.size(); ++row) {
        AddPanel(geometry, {-kSkyHalfWidth, kHeights[row], 2.0f * kSkyHalfWidth, kHeights[row + 1] - kHeights[row]},
                 {});
    }
    return geometry;
}

Geometry Band() {
    // The middle of the picture is ahead at a heading of 0. Its bottom row is drawn on below the horizon, where a
    // downhill road uncovers it.
    constexpr float kHeight = Skyline::kHeight / Skyline::kWidth * kSkyPeriod;
    constexpr float kBelowHorizon = 0.25f;
    Geometry geometry;
    for (int column = 0; column <= 2 * kSkyRepeats * Skyline::kColumns; ++column) {
        const float turns = static_cast<float>(column) / Skyline::kColumns;
        const float x = turns * kSkyPeriod - kSkyHalfWidth;
        geometry.Vertices.push_back({.Position = {x, kHeight, 0.0f}, .Uv = {0.5f + turns, 0.0f}});
        geometry.Vertices.push_back(
            {.Position = {x, -kHeight * kBelowHorizon, 0.0f}, .Uv = {0.5f + turns, 1.0f + kBelowHorizon}});
        if (column > 0) {
            JoinLastTwoPairs(geometry);
        }
    }
    return geometry;
}

using CloudOutlines = GeneratedMesh::CloudOutlines;
constexpr int kCloudKinds = std::tuple_size_v<CloudOutlines>;  // each four times as wide as it is high
constexpr int kCloudColumns = std::tuple_size_v<CloudOutlines::value_type>;
/// The cloud picture is looked at this small. Filtering spreads a picture's edge by less than a texel at any size it
/// is drawn at, so the columns reach this many texels of this size beyond what they hold.
constexpr glm::ivec2 kOutlinePixels{200, 150};
constexpr int kOutlineMargin = 2;

/// For a picture that cannot be looked at.
CloudOutlines WholeClouds() {
    CloudOutlines outlines;
    std::ranges::for_each(outlines, [](auto& p_kind) { p_kind.fill({0.0f, 1.0f}); });
    return outlines;
}

/// Each cloud, star and drop carries a number from 0 to 1, by which the shaders thin them out. They are laid in its
/// order, so that the renderer can leave out at once all that are thinned out (see `MeshRenderer::ThinBy`). A cloud
/// is drawn in columns, each from the top to the bottom of what its picture holds there, because the blended pixels
/// around it are dear.
Geometry Clouds(const CloudOutlines& p_outlines) {
    constexpr int kCount = 15;
    engine::Random random(5);
    Geometry geometry;
    for (int cloud = 0; cloud < kCount; ++cloud) {
        const float height = random.Range(6.0f, 19.0f);
        const float width = 7.0f + height * random.Range(0.5f, 0.9f);
        const float across = engine::Repeat(static_cast<float>(cloud) * 0.382f, 1.0f);  // spreads any first few evenly
        const int kind = cloud % kCloudKinds;
        const Vec4 number((static_cast<float>(cloud) + 0.5f) / kCount);
        for (int column = 0; column < kCloudColumns; ++column) {
            const Vec2 rows = p_outlines.at(kind).at(column);  // from the top of the kind's row, in shares of it
            if (rows.x >= rows.y) {
                continue;
            }
            const float left = static_cast<float>(column) / kCloudColumns;
            const float share = 1.0f / kCloudColumns;
            AddRepeatedPanel(
                geometry,
                {across * kSkyPeriod + left * width, height + width / 4.0f * (1.0f - rows.y), share * width,
                 width / 4.0f * (rows.y - rows.x)},
                {left, (static_cast<float>(kind) + rows.x) / kCloudKinds, share, (rows.y - rows.x) / kCloudKinds},
                number);
        }
    }
    return geometry;
}

/// Just enough sky to fill the view. A star also carries its x and that width, by which its shader wraps it round.
Geometry Stars() {
    constexpr int kCount = 220;
    struct Star {
        float size;
        Vec2 place;
        float number;
    };
    engine::Random random(1);
    std::vector<Star> stars(kCount);
    for (Star& star : stars) {
        star.size = random.Range(0.08f, 0.17f);
        star.place = {random.Value() * kSkyPeriod, random.Range(4.0f, 32.0f)};
        star.number = random.Value();
    }
    std::ranges::stable_sort(stars, {}, &Star::number);
    Geometry geometry;
    for (const Star& star : stars) {
        for (const float x : {star.place.x, star.place.x + kSkyPeriod}) {
            AddPanel(geometry, {x, star.place.y, star.size, star.size}, {}, {star.number, x, 2.0f * kSkyPeriod, 0.0f});
        }
    }
    return geometry;
}

/// Each drop or flake is a unit square that carries four random numbers; its shader places it, and thins them out by
/// the last.
Geometry Drops() {
    constexpr int kCount = 700;
    engine::Random random(2);
    std::vector<Vec4> drops(kCount);
    for (Vec4& drop : drops) {
        drop = {random.Value(), random.Value(), random.Value(), random.Value()};
    }
    std::ranges::stable_sort(drops, {}, [](const Vec4& p_drop) { return p_drop.w; });
    Geometry geometry;
    for (const Vec4& drop : drops) {
        AddPanel(geometry, {-0.5f, -0.5f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, drop);
    }
    return geometry;
}

}  // namespace

void GeneratedMesh::Describe(engine::Schema<GeneratedMesh>& p_schema) {
    p_schema.Field("shape", &GeneratedMesh::m_shape).Required();
}

CloudOutlines GeneratedMesh::OutlineClouds(const engine::Pixels& p_picture) {
    CloudOutlines outlines{};
    const int bandHeight = p_picture.Height / kCloudKinds;
    for (int kind = 0; kind < kCloudKinds && bandHeight > 0; ++kind) {
        bool isEmpty = true;
        for (int column = 0; column < kCloudColumns; ++column) {
            const int left = std::max(column * p_picture.Width / kCloudColumns - kOutlineMargin, 0);
            const int right =
                std::min((column + 1) * p_picture.Width / kCloudColumns + kOutlineMargin, p_picture.Width);
            int top = bandHeight;
            int bottom = 0;
            for (int row = 0; row < bandHeight; ++row) {
                for (int x = left; x < right; ++x) {
                    if (p_picture.At(x, kind * bandHeight + row).a > 0.0f) {
                        top = std::min(top, row);
                        bottom = row + 1;
                        break;
                    }
                }
            }
            if (top < bottom) {
                isEmpty = false;
                const auto share = [&](int p_row) {
                    return static_cast<float>(std::clamp(p_row, 0, bandHeight)) / static_cast<float>(bandHeight);
                };
                outlines.at(kind).at(column) = {share(top - kOutlineMargin), share(bottom + kOutlineMargin)};
            }
        }
        if (isEmpty) {
            outlines.at(kind) = WholeClouds().at(kind);
        }
    }
    return outlines;
}

void GeneratedMesh::OnCreate() {
    static constexpr std::array<Geometry (*)(), 7> kBuilders{&Road, &Ground, &Dome, &Band, nullptr, &Stars, &Drops};
    engine::MeshRenderer& renderer = *Get<engine::MeshRenderer>();
    std::function<Geometry()> build = kBuilders.at(static_cast<std::size_t>(m_shape));
    if (m_shape == Shape::Clouds) {
        const std::shared_ptr<engine::Material>& material = renderer.SharedMaterial();
        build = [picture = material ? material->GetTexture("_CloudTex") : nullptr] {
            return Clouds(picture ? OutlineClouds(picture->AtSize(kOutlinePixels).ReadPixels()) : WholeClouds());
        };
    }
    renderer.SetMesh(std::make_shared<engine::Mesh>(std::move(build)));
    renderer.SetCulled(false);
    // The parameters and the channels of Extra by which the shaders thin these out.
    if (m_shape == Shape::Clouds) {
        renderer.ThinBy("_Cover", 0);
    } else if (m_shape == Shape::Stars) {
        renderer.ThinBy("_Stars", 0);
    } else if (m_shape == Shape::Drops) {
        renderer.ThinBy("_Amount", 3);
    }
}

}  // namespace velmora
