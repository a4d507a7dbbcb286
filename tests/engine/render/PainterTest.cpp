#include "engine/render/Painter.h"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

float TriangleArea(Vec2 p_a, Vec2 p_b, Vec2 p_c) {
    return std::abs((p_b.x - p_a.x) * (p_c.y - p_a.y) - (p_c.x - p_a.x) * (p_b.y - p_a.y)) / 2.0f;
}

// A convex polygon must be covered once, without gaps or overlaps, whatever the order of its triangles; and the first
// of them should be large, since a fan of long slivers is what costs a software rasteriser its time.
TEST(PainterTest, AConvexPolygonIsCoveredOnceAndMostlyByItsFirstTriangle) {
    for (const std::uint32_t corners : {3u, 4u, 5u, 6u, 12u, 13u, 68u, 97u}) {
        SCOPED_TRACE(corners);
        std::vector<Vec2> ring;
        for (std::uint32_t corner = 0; corner < corners; ++corner) {
            const float angle = 2.0f * kPi * static_cast<float>(corner) / static_cast<float>(corners);
            ring.emplace_back(std::cos(angle), std::sin(angle));
        }
        constexpr std::uint32_t kFirst = 7;
        std::vector<std::uint32_t> indices{99};
        AddConvexTriangles(corners, kFirst, indices);
        ASSERT_EQ(indices.size(), 1 + (corners - 2) * 3);
        EXPECT_EQ(indices.front(), 99u) << "what was there before stays";

        float covered = 0.0f;
        std::set<std::uint32_t> used;
        std::vector<float> areas;
        for (std::size_t index = 1; index < indices.size(); index += 3) {
            const std::uint32_t a = indices[index] - kFirst;
            const std::uint32_t b = indices[index + 1] - kFirst;
            const std::uint32_t c = indices[index + 2] - kFirst;
            ASSERT_LT(std::max({a, b, c}), corners);
            ASSERT_TRUE(a != b && b != c && a != c);
            used.insert({a, b, c});
            areas.push_back(TriangleArea(ring[a], ring[b], ring[c]));
            covered += areas.back();
        }
        const float polygon = static_cast<float>(corners) / 2.0f * std::sin(2.0f * kPi / static_cast<float>(corners));
        // Triangles between corners of a convex polygon that add up to its area neither overlap nor leave a gap.
        EXPECT_NEAR(covered, polygon, polygon * 1e-4f);
        EXPECT_EQ(used.size(), corners);
        EXPECT_GE(areas.front(), polygon / 3.0f);
    }
}

}  // namespace
}  // namespace engine
