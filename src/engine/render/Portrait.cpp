/*
 * Draws a model into a picture on the CPU, with a small rasteriser of its own. The call itself
 * only gathers the meshes and their turned transforms; the texture gets a function that does the
 * drawing later. That function shades the triangles, fits them to a grid three times as fine as
 * the picture, fills them against a depth per sample and averages each block of samples into one
 * pixel. Smaller depths are nearer, so the viewer looks along positive z.
 */
#include "engine/render/Portrait.h"

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {
namespace {

constexpr int kSamplesPerSide = 3;
constexpr float kMargin = 0.96f;
constexpr float kNothing = std::numeric_limits<float>::max();

struct Placed {
    std::shared_ptr<Mesh> Shape;
    Mat4 Transform;
};

struct Triangle {
    Vec3 Corners[3];
    Vec3 Shade;
};

struct Sample {
    float Depth = kNothing;
    Vec3 Shade{0.0f};
};

Vec3 ShadeOf(const Vertex& p_vertex, Vec3 p_normal) {
    const auto toVec3 = [](const Color& p_color) { return Vec3(p_color.r, p_color.g, p_color.b); };
    const RenderSettings studio;
    const float sun = std::max(glm::dot(p_normal, Normalized(studio.SunDirection)), 0.0f);
    // A negative w in `Extra` marks a vertex as unlit: it keeps its tint, while others get ambient
    // light plus as much sun as they face.
    const bool isUnlit = p_vertex.Extra.w < 0.0f;
    return toVec3(p_vertex.Tint) * (isUnlit ? Vec3(1.0f) : toVec3(studio.AmbientLight) + toVec3(studio.SunColor) * sun);
}

std::vector<Triangle> FrontTriangles(const std::vector<Placed>& p_meshes) {
    std::vector<Triangle> triangles;
    for (const Placed& placed : p_meshes) {
        const Geometry& geometry = placed.Shape->GetGeometry();
        for (std::size_t first = 0; first + 2 < geometry.Indices.size(); first += 3) {
            const auto vertex = [&](std::size_t p_corner) {
                return geometry.Vertices.at(geometry.Indices[first + p_corner]);
            };
            const auto corner = [&](std::size_t p_corner) {
                return Vec3(placed.Transform * Vec4(vertex(p_corner).Position, 1.0f));
            };
            const Vec3 normal = Normalized(glm::mat3(placed.Transform) * vertex(0).Normal);
            // A normal with negative z faces the viewer. The first corner's normal stands for the
            // whole triangle, and the limit still lets through those turned slightly away.
            if (normal.z < 0.1f) {
                triangles.push_back({{corner(0), corner(1), corner(2)}, ShadeOf(vertex(0), normal)});
            }
        }
    }
    return triangles;
}

/// Centres the triangles in a picture whose y runs down.
void Fit(std::vector<Triangle>& p_triangles, Vec2 p_size) {
    Vec2 min(kNothing);
    Vec2 max(-kNothing);
    for (const Triangle& triangle : p_triangles) {
        for (const Vec3& corner : triangle.Corners) {
            min = glm::min(min, Vec2(corner));
            max = glm::max(max, Vec2(corner));
        }
    }
    // The tighter side decides, so proportions stay: a model 2 wide and 4 high in a grid of 300 by
    // 300 has room for 144 and 72, and is scaled by 72 to 288 high. The 0.001 avoids a division by
    // zero for a model without extent.
    const Vec2 room = p_size * kMargin / glm::max(max - min, Vec2(0.001f));
    const Vec2 scale = Vec2(1.0f, -1.0f) * std::min(room.x, room.y);
    for (Triangle& triangle : p_triangles) {
        for (Vec3& corner : triangle.Corners) {
            corner = Vec3((Vec2(corner) - (min + max) / 2.0f) * scale + p_size / 2.0f, corner.z);
        }
    }
}

float Cross(Vec2 p_left, Vec2 p_right) {
    return p_left.x * p_right.y - p_left.y * p_right.x;
}

void Fill(const Triangle& p_triangle, std::vector<Sample>& p_samples, int p_width) {
    const auto& [first, second, third] = p_triangle.Corners;
    const float area = Cross(second - first, third - first);
    const Vec2 min = glm::min(glm::min(first, second), third);
    const Vec2 max = glm::max(glm::max(first, second), third);
    for (int y = CeilToInt(min.y); area != 0.0f && y <= FloorToInt(max.y); ++y) {
        for (int x = CeilToInt(min.x); x <= FloorToInt(max.x); ++x) {
            const Vec2 offset = Vec2(x, y) - Vec2(first);
            // The weights of the second and third corners; the first has what is left of 1.
            // Dividing by the signed area makes them positive inside for either winding, and a
            // triangle seen edge-on, whose area is 0, never gets here.
            const Vec2 weights = Vec2(Cross(offset, third - first), Cross(second - first, offset)) / area;
            const float depth = first.z + weights.x * (second.z - first.z) + weights.y * (third.z - first.z);
            Sample& sample = p_samples.at(static_cast<std::size_t>(y) * p_width + x);
            if (weights.x >= 0.0f && weights.y >= 0.0f && weights.x + weights.y <= 1.0f && depth < sample.Depth) {
                sample = {depth, p_triangle.Shade};
            }
        }
    }
}

Color Average(const std::vector<Sample>& p_samples, int p_samplesPerRow, int p_x, int p_y) {
    Vec4 sum(0.0f);
    for (int row = p_y * kSamplesPerSide; row < (p_y + 1) * kSamplesPerSide; ++row) {
        for (int column = p_x * kSamplesPerSide; column < (p_x + 1) * kSamplesPerSide; ++column) {
            const Sample& sample = p_samples[static_cast<std::size_t>(row) * p_samplesPerRow + column];
            sum += sample.Depth < kNothing ? Vec4(sample.Shade, 1.0f) : Vec4(0.0f);
        }
    }
    // Only covered samples count for the colour, so that edges do not darken: with 3 of 9 covered,
    // it is the mean of those 3 and alpha is 1/3. The lower limit of 1 avoids dividing by zero
    // where nothing was hit.
    const Vec3 shade = Vec3(sum) / std::max(sum.w, 1.0f);
    return {shade.r, shade.g, shade.b, sum.w / (kSamplesPerSide * kSamplesPerSide)};
}

Pixels Draw(const std::vector<Placed>& p_meshes, int p_width, int p_height) {
    const int samplesPerRow = p_width * kSamplesPerSide;
    std::vector<Sample> samples(static_cast<std::size_t>(samplesPerRow) * p_height * kSamplesPerSide);
    std::vector<Triangle> triangles = FrontTriangles(p_meshes);
    Fit(triangles, Vec2(p_width, p_height) * static_cast<float>(kSamplesPerSide));
    for (const Triangle& triangle : triangles) {
        Fill(triangle, samples, samplesPerRow);
    }
    Pixels pixels = Pixels::Blank(p_width, p_height);
    for (int y = 0; y < p_height; ++y) {
        for (int x = 0; x < p_width; ++x) {
            pixels.Set(x, y, Average(samples, samplesPerRow, x, y));
        }
    }
    return pixels;
}

}  // namespace

std::shared_ptr<Texture> MakePortrait(const Object& p_model, Vec2 p_degrees, int p_width, int p_height) {
    const Quat turn = AngleAxis(p_degrees.x, kRight) * AngleAxis(p_degrees.y, kUp);
    const Mat4 view = ComposeMatrix(Vec3(0.0f), turn, Vec3(1.0f));
    std::vector<Placed> meshes;
    for (const Handle<MeshRenderer>& renderer : p_model.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // A range that starts later belongs to a mesh that is not shown from close by.
        if (renderer->GetMesh() && renderer->Range().x <= 0.0f &&
            renderer->SharedMaterial()->Blending == Blend::Opaque) {
            meshes.push_back({renderer->GetMesh(), view * renderer->GetObject().WorldMatrix()});
        }
    }
    // The copies in the lambda keep the meshes alive until the drawing, and fix the transforms as
    // they are now.
    return Texture::Generated(p_width, p_height, [=] { return Draw(meshes, p_width, p_height); });
}

}  // namespace engine
