/*
 * Builds closed solids, flat sheets and vehicle bodies as lists of flat polygons, each with a role
 * that tells which colour it takes. Most closed shapes become a stack of corner rings, which
 * `Skin` joins into walls and caps and then turns to face outward as a whole. `Add` filters out
 * polygons that have collapsed, so cones, poles and pinched ends need no code of their own. Lifted
 * panes, stripes and roles picked by slope all read `Facet::Normal`, so the winding has to be
 * settled before they are added. `AddWindows` and `Roughen` change a finished solid in place, and
 * `Triangulate` cuts one polygon into corner indices. No state is kept between calls.
 */
#include "engine/render/recipes/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_precision.hpp>
#include <numeric>

#include "engine/base/Random.h"

namespace engine::shapes {
namespace {

using Ring = std::vector<Vec3>;

constexpr float kFullTurn = 2 * kPi;
// Corners closer than this count as one. It also keeps `SectionAt` from dividing by zero when two
// sections share a z.
constexpr float kWeldMetres = 1e-5f;
// Lifts glass and stripes off the face they lie on, so that the two don't fight in the depth
// buffer.
constexpr float kPaneLiftMetres = 0.008f;
constexpr float kWindowLiftMetres = 0.06f;  // enough for the depth buffer at the far end of the road
// Width of the frame left around a pane of glass.
constexpr float kPillarMetres = 0.055f;
// Rise per metre of length above which a stretch of cabin roof is glazed.
constexpr float kWindscreenSlope = 0.28f;

// Reverses the winding if the normal points away from p_direction. For single walls whose outward
// side is known beforehand; a polygon at right angles to the direction, or without area, stays as
// it is.
Facet Facing(Facet p_facet, Vec3 p_direction) {
    if (glm::dot(p_facet.Normal(), p_direction) < 0) {
        std::ranges::reverse(p_facet.Corners);
    }
    return p_facet;
}

/// Adds the polygon without its repeated corners, unless nothing is left of it.
void Add(Solid& p_solid, Facet p_facet) {
    auto& corners = p_facet.Corners;
    const auto isSame = [](Vec3 p_left, Vec3 p_right) { return glm::distance(p_left, p_right) < kWeldMetres; };
    // `unique` compares neighbours only, so the pair formed by the last and first corner needs the
    // check below. A quad with one edge shrunk to a point becomes a triangle here, and one with
    // two opposite edges shrunk is dropped.
    corners.erase(std::unique(corners.begin(), corners.end(), isSame), corners.end());
    if (corners.size() > 1 && isSame(corners.front(), corners.back())) {
        corners.pop_back();
    }
    if (corners.size() >= 3 && p_facet.Normal() != Vec3(0)) {
        p_solid.push_back(std::move(p_facet));
    }
}

// Six times the enclosed volume, summed over a fan of tetrahedra from the origin to each polygon.
// It is positive when the normals point outward; `Skin` needs only the sign, so the factor is left
// in.
float SignedVolume(const Solid& p_solid) {
    float volume = 0;
    for (const Facet& facet : p_solid) {
        for (size_t index = 2; index < facet.Corners.size(); ++index) {
            volume += glm::dot(facet.Corners[0], glm::cross(facet.Corners[index - 1], facet.Corners[index]));
        }
    }
    return volume;
}

/// Closes the rings into a solid that faces outward whichever way they run.
Solid Skin(std::span<const Ring> p_rings, Role p_firstCap, Role p_lastCap) {
    Solid solid;
    for (size_t span = 1; span < p_rings.size(); ++span) {
        const Ring& from = p_rings[span - 1];
        const Ring& to = p_rings[span];
        for (size_t corner = 0; corner < from.size(); ++corner) {
            const size_t next = (corner + 1) % from.size();
            Add(solid, {{from[corner], from[next], to[next], to[corner]}});
        }
    }
    // The first cap runs backwards so that it winds consistently with the walls and the last cap.
    // All polygons then face outward or all inward, and a single sign test can put the whole solid
    // right.
    Add(solid, {{p_rings.front().rbegin(), p_rings.front().rend()}, p_firstCap});
    Add(solid, {p_rings.back(), p_lastCap});
    if (SignedVolume(solid) < 0) {
        for (Facet& facet : solid) {
            std::ranges::reverse(facet.Corners);
        }
    }
    return solid;
}

// The half step puts the middle of a flat side, not a corner, on the second axis. Four sides start
// at 45 degrees and give a square aligned with the axes, its sides at 0.707 of the radius, because
// the corners lie on the circle.
std::vector<Vec2> Circle(float p_radius, int p_sides) {
    std::vector<Vec2> points;
    for (int side = 0; side < p_sides; ++side) {
        const float angle = kFullTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(p_sides);
        points.emplace_back(p_radius * std::sin(angle), p_radius * std::cos(angle));
    }
    return points;
}

/// The part of a four-cornered polygon between two fractions of its sides, lifted off it.
Facet Patch(const Facet& p_quad, Vec2 p_from, Vec2 p_to, float p_lift, Role p_role) {
    const Ring& corners = p_quad.Corners;
    const Vec3 lift = p_quad.Normal() * p_lift;
    const auto at = [&](float p_across, float p_up) {
        return glm::mix(glm::mix(corners[0], corners[1], p_across), glm::mix(corners[3], corners[2], p_across), p_up) +
               lift;
    };
    return {{at(p_from.x, p_from.y), at(p_to.x, p_from.y), at(p_to.x, p_to.y), at(p_from.x, p_to.y)}, p_role};
}

// Takes a wall with exactly four corners, before `Add` has merged any. The longer of two opposite
// sides sets the scale, so a wall that narrows still has a margin.
Facet Pane(const Facet& p_quad) {
    const Ring& corners = p_quad.Corners;
    const Vec2 size(std::max(glm::distance(corners[0], corners[1]), glm::distance(corners[3], corners[2])),
                    std::max(glm::distance(corners[0], corners[3]), glm::distance(corners[1], corners[2])));
    // Margins are fractions of the wall: 1.1 m by 0.5 m gives 0.05 and 0.11. The cap of 0.3 leaves
    // at least 40 percent of a very small wall as glass.
    const Vec2 margin = glm::min(kPillarMetres / size, Vec2(0.3f));
    return Patch(p_quad, margin, 1.0f - margin, kPaneLiftMetres, Role::Glass);
}

// Lays one strip on each side of x = 0. Where the top is narrower than the stripe, x is clamped to
// its edge: 0.2 to 0.5 on a half width of 0.3 leaves 0.2 to 0.3. If both ends clamp to nothing,
// `Add` drops the strip.
void AddStripes(Solid& p_solid, const Section& p_from, const Section& p_to, Vec2 p_stripe) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](const Section& p_section, float p_x) {
            return Vec3(side * std::min(p_x, p_section.TopHalfWidth), p_section.Top + kPaneLiftMetres, p_section.Z);
        };
        Add(p_solid,
            Facing({{at(p_from, p_stripe.x), at(p_from, p_stripe.y), at(p_to, p_stripe.y), at(p_to, p_stripe.x)},
                    Role::Stripe},
                   {0, 1, 0}));
    }
}

// Interpolates the body's measures at p_z. Needs at least two sections in order of z; beyond
// either end the measures of the last section there hold, while the result still carries p_z.
Section SectionAt(std::span<const Section> p_sections, float p_z) {
    size_t index = 1;
    while (index + 1 < p_sections.size() && p_sections[index].Z < p_z) {
        ++index;
    }
    const Section& from = p_sections[index - 1];
    const Section& to = p_sections[index];
    const float share = std::clamp((p_z - from.Z) / std::max(to.Z - from.Z, kWeldMetres), 0.0f, 1.0f);
    return {p_z, glm::mix(from.HalfWidth, to.HalfWidth, share), glm::mix(from.Bottom, to.Bottom, share),
            glm::mix(from.Top, to.Top, share), glm::mix(from.TopHalfWidth, to.TopHalfWidth, share)};
}

/// The height up to which the wheel arches cut the body at p_z.
float ArchHeight(const BodyTrim& p_trim, float p_z) {
    for (const float axle : p_trim.Axles) {
        const float reach = (p_z - axle) / p_trim.ArchRadius;
        // Stopping just short of 1 absorbs rounding, so the sections that `Hull` puts at the very
        // rim of an arch stay uncut.
        if (std::abs(reach) < 0.999f) {
            return p_trim.AxleHeight + p_trim.ArchRadius * std::sqrt(1 - reach * reach);
        }
    }
    return 0;
}

// Lists the right half from the bottom up, then its mirror image from the top down, which closes
// the ring. There are 10 corners, or 6 when coarse, whatever the section's size, as `Skin`
// requires.
Ring HullRing(const Section& p_section, float p_archHeight, bool p_isCoarse) {
    const float height = p_section.Top - p_section.Bottom;
    const float shoulder = p_section.Top - std::min(height * 0.3f, 0.16f);
    // At least 5 cm of body stays above an arch, however low the top is.
    const float cut = std::min(p_archHeight, p_section.Top - 0.05f);
    std::vector<Vec2> half{{p_section.HalfWidth * 0.94f, p_section.Bottom}};
    if (!p_isCoarse) {
        half.emplace_back(p_section.HalfWidth, p_section.Bottom + height * 0.3f);
    }
    half.emplace_back(p_section.HalfWidth, shoulder);
    if (!p_isCoarse) {
        half.emplace_back(glm::mix(p_section.HalfWidth, p_section.TopHalfWidth, 0.35f),
                          glm::mix(shoulder, p_section.Top, 0.7f));
    }
    half.emplace_back(p_section.TopHalfWidth, p_section.Top);
    Ring ring;
    for (const Vec2& point : half) {
        // Corners below the arch are raised to its edge rather than removed, which keeps the
        // corner count equal from ring to ring.
        ring.emplace_back(point.x, std::max(point.y, cut), p_section.Z);
    }
    for (size_t index = half.size(); index-- > 0;) {
        ring.push_back(ring[index] * Vec3(-1, 1, 1));
    }
    return ring;
}

// Tells whether the triangle at a corner can be cut off: it must not bend inward, and no other
// remaining corner may lie in it or on its edge. Three corners in a line pass the first test.
bool IsEar(const Facet& p_facet, const std::vector<int>& p_left, const int (&p_ear)[3], Vec3 p_normal) {
    const auto isInsideOf = [&](int p_from, int p_to, int p_point) {
        const Ring& corners = p_facet.Corners;
        return glm::dot(glm::cross(corners[p_to] - corners[p_from], corners[p_point] - corners[p_from]), p_normal) >= 0;
    };
    return isInsideOf(p_ear[0], p_ear[1], p_ear[2]) && std::ranges::none_of(p_left, [&](int p_other) {
               return std::ranges::find(p_ear, p_other) == std::end(p_ear) && isInsideOf(p_ear[0], p_ear[1], p_other) &&
                      isInsideOf(p_ear[1], p_ear[2], p_other) && isInsideOf(p_ear[2], p_ear[0], p_other);
           });
}

}  // namespace

// Sums the cross products of a fan from corner 0, giving twice the area as a length. Triangles
// that fall outside a concave outline count negative, so the direction still comes out right.
Vec3 Facet::Normal() const {
    Vec3 area(0);
    for (size_t index = 2; index < Corners.size(); ++index) {
        area += glm::cross(Corners[index - 1] - Corners[0], Corners[index] - Corners[0]);
    }
    const float length = glm::length(area);
    return length > 1e-7f ? area / length : Vec3(0);
}

// The mean of the corners, not the centre of the area. The polygon needs at least one corner.
Vec3 Facet::Center() const {
    return std::accumulate(Corners.begin(), Corners.end(), Vec3(0)) / static_cast<float>(Corners.size());
}

Solid Prism(std::span<const Vec2> p_footprint, float p_height, const Slant& p_slant) {
    Ring rings[2];
    for (const Vec2& point : p_footprint) {
        // Taper scales about the origin before the lean shifts: (1, 2) with taper 0.5 and lean
        // (0.1, 0) ends at (0.6, 1). A taper of zero makes a pointed top without a cap.
        const Vec2 top = point * p_slant.Taper + p_slant.Lean;
        rings[0].emplace_back(point.x, 0, point.y);
        rings[1].emplace_back(top.x, p_height, top.y);
    }
    return Skin(rings, Role::Bottom, Role::Top);
}

Solid Box(Vec3 p_size, const Slant& p_slant) {
    const Vec3 half = p_size * 0.5f;
    const Vec2 footprint[] = {{-half.x, -half.z}, {half.x, -half.z}, {half.x, half.z}, {-half.x, half.z}};
    return Prism(footprint, p_size.y, p_slant);
}

Solid Cylinder(float p_radius, float p_height, int p_sides, const Slant& p_slant) {
    return Prism(Circle(p_radius, p_sides), p_height, p_slant);
}

// A step of radius 0 puts its whole ring on the axis, so the walls there become triangles and that
// cap vanishes.
Solid Lathe(std::span<const Vec2> p_profile, int p_sides) {
    std::vector<Ring> rings;
    for (const Vec2& step : p_profile) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : Circle(step.x, p_sides)) {
            ring.emplace_back(point.x, step.y, point.y);
        }
    }
    return Skin(rings, Role::Bottom, Role::Top);
}

Solid Sphere(float p_radius, int p_sides, bool p_isDome) {
    // Bands span about the same angle as sides do: 12 sides give 6 bands over a sphere's half
    // turn, or 3 over a dome's quarter turn, 30 degrees each.
    const int bands = std::max(p_isDome ? 2 : 3, (p_sides + 1) / (p_isDome ? 4 : 2));
    const float firstAngle = p_isDome ? 0 : -kFullTurn / 4;
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = glm::mix(firstAngle, kFullTurn / 4, static_cast<float>(band) / static_cast<float>(bands));
        const float reach = std::cos(angle);
        // The cosine of a quarter turn isn't exactly zero in floating point; the snap makes the
        // corners at a pole coincide.
        profile.emplace_back(reach < 1e-4f ? 0 : p_radius * reach, p_radius * std::sin(angle));
    }
    return Lathe(profile, p_sides);
}

Solid Extrusion(std::span<const Vec2> p_outline, float p_depth) {
    Ring rings[2];
    for (const Vec2& point : p_outline) {
        rings[0].emplace_back(point, -p_depth / 2);
        rings[1].emplace_back(point, p_depth / 2);
    }
    // Without depth both rings coincide and enclose no volume to orient by, so the outline becomes
    // a two-sided sheet.
    if (p_depth == 0) {
        return Sheet(rings[0]);
    }
    Solid solid = Skin(rings, Role::Side, Role::Side);
    for (Facet& facet : solid) {
        // Faces tilted more than about 17 degrees upward take the top colour.
        facet.Use = facet.Normal().y > 0.3f ? Role::Top : Role::Side;
    }
    return solid;
}

Solid Panel(Vec2 p_size) {
    const Vec2 half = p_size / 2.0f;
    return {{{{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}}};
}

Solid Disc(float p_radius, int p_sides) {
    Facet disc;
    for (const Vec2& point : Circle(p_radius, p_sides)) {
        disc.Corners.emplace_back(point, 0);
    }
    return {disc};
}

Solid Sheet(std::span<const Vec3> p_corners) {
    Solid solid;
    Add(solid, {{p_corners.begin(), p_corners.end()}});
    Add(solid, {{p_corners.rbegin(), p_corners.rend()}});
    return solid;
}

// Needs at least two points, and the points before and after each one must lie apart, or there is
// no direction to normalise.
Solid Tube(std::span<const TubePoint> p_path, int p_sides) {
    std::vector<Ring> rings;
    Vec3 across(0);
    for (size_t index = 0; index < p_path.size(); ++index) {
        // Inner points take the direction from the previous point to the next, so a ring at a bend
        // is tilted between the two stretches. The ends use their one neighbour.
        const Vec3 along = glm::normalize(p_path[std::min(index + 1, p_path.size() - 1)].Position -
                                          p_path[index == 0 ? 0 : index - 1].Position);
        if (index == 0) {
            // Any axis not nearly parallel to the path will do as a start; z steps in when the
            // path runs within about 26 degrees of x.
            across = std::abs(along.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        }
        // Carrying the previous ring's axis along keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec3 up = glm::cross(along, across);
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : Circle(p_path[index].Radius, p_sides)) {
            ring.push_back(p_path[index].Position + across * point.x + up * point.y);
        }
    }
    return Skin(rings, Role::Side, Role::Top);
}

Solid Loft(std::span<const std::vector<Vec3>> p_rings) {
    return Skin(p_rings, Role::Side, Role::Side);
}

// Needs sections in order of z, at least two if there are axles.
Solid Hull(std::span<const Section> p_sections, const BodyTrim& p_trim) {
    std::vector<Section> sections(p_sections.begin(), p_sections.end());
    for (const float axle : p_trim.Axles) {
        // Extra rings trace the arch, closer together near its rims where the circle is steep.
        // With an axle at z = 1.2 and radius 0.42 they run from 0.78 to 1.62. They are
        // interpolated from the given sections, not from the growing copy.
        for (const float reach : {-1.0f, -0.86f, -0.38f, 0.38f, 0.86f, 1.0f}) {
            sections.push_back(SectionAt(p_sections, axle + reach * p_trim.ArchRadius));
        }
    }
    std::ranges::stable_sort(sections, {}, &Section::Z);

    std::vector<Ring> rings;
    for (const Section& section : sections) {
        rings.push_back(HullRing(section, ArchHeight(p_trim, section.Z), p_trim.IsCoarse));
    }
    Solid solid = Loft(rings);
    for (Facet& facet : solid) {
        const float upward = facet.Normal().y;
        // The loft marks everything as side, so roles follow the slope here, with the limit at
        // about 27 degrees. Stripes come after this loop, or they would lose their role.
        facet.Use = upward < -0.45f ? Role::Bottom : upward > 0.45f ? Role::Top : Role::Side;
    }
    // The given sections suffice for stripes, since the arches leave the top edge alone and the
    // added sections lie on straight lines between them.
    for (size_t span = 1; p_trim.Stripe && span < p_sections.size(); ++span) {
        AddStripes(solid, p_sections[span - 1], p_sections[span], *p_trim.Stripe);
    }
    return solid;
}

// Each wall is turned by its own known direction, because the cabin has no underside and isn't a
// closed solid. Sections must run in order of z.
Solid Cabin(std::span<const Section> p_sections, const BodyTrim& p_trim) {
    const auto foot = [](const Section& p_section, float p_side) {
        return Vec3(p_side * p_section.HalfWidth, p_section.Bottom, p_section.Z);
    };
    const auto eaves = [](const Section& p_section, float p_side) {
        return Vec3(p_side * p_section.TopHalfWidth, p_section.Top, p_section.Z);
    };
    Solid solid;
    const auto addGlazed = [&](const Facet& p_wall) {
        Add(solid, p_wall);
        Add(solid, Pane(p_wall));
    };
    for (size_t span = 1; span < p_sections.size(); ++span) {
        const Section& from = p_sections[span - 1];
        const Section& to = p_sections[span];
        for (const float side : {-1.0f, 1.0f}) {
            addGlazed(Facing({{foot(from, side), foot(to, side), eaves(to, side), eaves(from, side)}}, {side, 0, 0}));
        }
        Facet roof = Facing({{eaves(from, -1), eaves(from, 1), eaves(to, 1), eaves(to, -1)}}, {0, 1, 0});
        // A rise of 0.4 m over 0.6 m is a slope of 0.67 and gets glass; 0.05 m over 1.2 m is 0.04
        // and stays a roof. The frame around the glass keeps the side colour, and no stripe
        // crosses it.
        if (std::abs(to.Top - from.Top) > kWindscreenSlope * (to.Z - from.Z)) {
            addGlazed(roof);
            continue;
        }
        roof.Use = Role::Top;
        Add(solid, roof);
        if (p_trim.Stripe) {
            AddStripes(solid, from, to, *p_trim.Stripe);
        }
    }
    for (const auto& [end, outward] : {std::pair(p_sections.front(), -1.0f), std::pair(p_sections.back(), 1.0f)}) {
        // An end whose top comes down to its bottom has no height left for a wall; the sloping
        // glass closes it.
        if (end.Top > end.Bottom) {
            addGlazed(Facing({{foot(end, -1), foot(end, 1), eaves(end, 1), eaves(end, -1)}}, {0, 0, outward}));
        }
    }
    return solid;
}

void AddWindows(Solid& p_solid, Vec2 p_cellSize, Vec2 p_fill) {
    // Counted beforehand, because the panes are appended to the same list.
    const size_t wallCount = p_solid.size();
    for (size_t index = 0; index < wallCount; ++index) {
        // Copied, since appending a pane may reallocate the list and leave a reference dangling.
        const Facet wall = p_solid[index];
        if (wall.Use != Role::Side || wall.Corners.size() != 4) {
            continue;
        }
        const Vec2 size(glm::distance(wall.Corners[0], wall.Corners[1]),
                        glm::distance(wall.Corners[0], wall.Corners[3]));
        // Cells stretch to fill the wall in whole numbers, at least one each way. A wall 10 m wide
        // with 3 m cells gets 3 of 3.33 m, and a fill of 0.6 makes each pane 2 m wide.
        const glm::ivec2 cells = glm::max(glm::round(size / p_cellSize), Vec2(1));
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            const Vec2 center = Vec2(cell % cells.x, cell / cells.x) + 0.5f;
            Add(p_solid, Patch(wall, (center - p_fill / 2.0f) / Vec2(cells), (center + p_fill / 2.0f) / Vec2(cells),
                               kWindowLiftMetres, Role::Window));
        }
    }
}

// Polygons with four or more corners needn't stay flat. Panes laid over a wall have corners of
// their own, so if they are added first they move apart from it.
void Roughen(Solid& p_solid, float p_distance, std::uint32_t p_seed) {
    for (Facet& facet : p_solid) {
        for (Vec3& corner : facet.Corners) {
            // Seeded by the place, so that the facets that meet there move together.
            const glm::u64vec3 cell(glm::i64vec3(glm::round(corner * 512.0f)));
            // The seed is taken from the corner before it moves, rounded to 1/512 m. Negative
            // coordinates wrap around as unsigned numbers, which is well defined.
            Random random(p_seed + cell.x * 73856093u + cell.y * 19349663u + cell.z * 83492791u);
            // A corner at y = 0 still shifts in x and z but keeps its height.
            corner += random.InsideUnitSphere() * p_distance * Vec3(1, corner.y == 0 ? 0 : 1, 1);
        }
    }
}

// Cuts off one ear after another, so n corners give n - 2 triangles, and fewer than three give
// none. A square yields 3, 0, 1 and then 3, 1, 2.
std::vector<int> Triangulate(const Facet& p_facet) {
    const Vec3 normal = p_facet.Normal();
    std::vector<int> left(p_facet.Corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    size_t tip = 0;
    size_t misses = 0;
    while (left.size() >= 3) {
        const size_t count = left.size();
        tip %= count;
        const int ear[] = {left[(tip + count - 1) % count], left[tip], left[(tip + 1) % count]};
        // An outline that crosses itself runs out of ears: cut it anyway rather than loop for ever.
        if (misses < count && !IsEar(p_facet, left, ear, normal)) {
            ++tip;
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        // With the tip removed, the same position holds the next corner, so tip needn't advance.
        // The misses start again, as corners that failed before may now be ears.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace engine::shapes
