#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

/// The solids that mesh recipes are made of, as plain polygons without colour.
namespace engine::shapes {

/// Which of a part's colours a polygon takes.
enum class Role { Side, Top, Bottom, Glass, Stripe, Window };

/// A flat polygon whose corners run clockwise as seen from outside.
struct Facet {
    std::vector<Vec3> Corners;
    Role Use = Role::Side;

    /// The outward unit normal; zero for a polygon without area.
    Vec3 Normal() const;
    Vec3 Center() const;
};

using Solid = std::vector<Facet>;

/// How the top of an upright solid differs from its base, in x and z.
struct Slant {
    Vec2 Taper{1, 1};
    Vec2 Lean{0, 0};
};

struct TubePoint {
    Vec3 Position;
    float Radius;
};

/// One cross-section of a vehicle body, symmetric about x = 0.
struct Section {
    float Z;
    float HalfWidth;
    float Bottom;
    float Top;
    float TopHalfWidth;
};

struct BodyTrim {
    std::optional<Vec2> Stripe;  // from and to in x, mirrored
    std::vector<float> Axles;    // z of each wheel arch
    float ArchRadius = 0.42f;
    float AxleHeight = 0.34f;
    /// For a hull a few pixels tall: without the bevels of its shoulders.
    bool IsCoarse = false;
};

/// An outline in x and z, raised from y = 0.
Solid Prism(std::span<const Vec2> p_footprint, float p_height, const Slant& p_slant);
Solid Box(Vec3 p_size, const Slant& p_slant);
Solid Cylinder(float p_radius, float p_height, int p_sides, const Slant& p_slant);
/// A profile of (radius, y) from bottom to top, turned about y.
Solid Lathe(std::span<const Vec2> p_profile, int p_sides);
/// Centred on the origin; a dome is its upper half.
Solid Sphere(float p_radius, int p_sides, bool p_isDome);
/// An outline in x and y, with its depth centred on z = 0.
Solid Extrusion(std::span<const Vec2> p_outline, float p_depth);
/// A rectangle and a circle about the origin, visible only from -z.
Solid Panel(Vec2 p_size);
Solid Disc(float p_radius, int p_sides);
/// One polygon, visible from both sides.
Solid Sheet(std::span<const Vec3> p_corners);
Solid Tube(std::span<const TubePoint> p_path, int p_sides);
/// A skin over closed rings that have the same number of corners.
Solid Loft(std::span<const std::vector<Vec3>> p_rings);
/// A vehicle's body with bevelled shoulders. Sections run from tail to nose.
Solid Hull(std::span<const Section> p_sections, const BodyTrim& p_trim);
/// A vehicle's cabin, with panes in its sides and wherever its roof slopes steeply.
Solid Cabin(std::span<const Section> p_sections, const BodyTrim& p_trim);

/// Lays a grid of panes over each four-cornered wall of an upright solid. p_fill is a pane's share of its cell.
void AddWindows(Solid& p_solid, Vec2 p_cellSize, Vec2 p_fill);

/// Moves each corner by up to that distance, keeping the solid closed and its base level.
void Roughen(Solid& p_solid, float p_distance, std::uint32_t p_seed);

/// Corner indices, three for each triangle, in the polygon's winding. It may be concave.
std::vector<int> Triangulate(const Facet& p_facet);

}  // namespace engine::shapes
