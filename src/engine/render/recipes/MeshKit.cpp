/*
 * Turns a kit of recipes into meshes. A request's text is split into kit, recipe, paint and
 * detail, and MakeMesh then walks the recipe twice: at once without geometry, so that faults are
 * thrown to the caller, and later inside the mesh's builder, to fill vertices and indices. Both
 * walks start from the same palette and go down through groups and uses, each level taking its own
 * copy of its surroundings, so that nothing a part changes leaks to its neighbours. Meshes keep
 * their kit alive, while the kit holds its shared meshes only weakly.
 */
#include "engine/render/recipes/MeshKit.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/CheckReport.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

using shapes::Facet;
using shapes::Role;

// A use nested deeper than this counts as a circle; the thirteenth throws. Without a limit, a
// recipe that uses itself would recurse until the stack ran out.
constexpr int kDeepestUse = 12;
constexpr float kGroundMetres = 0.001f;
constexpr Color kWindowGlow{1.0f, 0.84f, 0.48f};
// The far form leaves out solids no longer than this: a pixel or two from where it is first drawn.
constexpr float kFarSmallestMetres = 0.15f;

/// The far form has what the low one has, less what is too small to see.
bool IsShownAt(const RecipePart& p_part, MeshDetail p_detail) {
    const auto names = [&](MeshDetail p_level) { return std::ranges::count(p_part.Details, p_level) > 0; };
    // No list means every detail. A part marked `low` alone shows at Low and Far, one marked `far`
    // at Far alone, and one marked `high` is missing from both Low and Far.
    return p_part.Details.empty() || names(p_detail) || (p_detail == MeshDetail::Far && names(MeshDetail::Low));
}

// Measures the solid once placed, so the scale of the parts around it counts. Only the longest
// side of the box matters: a post 0.05 thick and 3 tall stays, a knob of 0.1 each way goes. A
// solid without facets counts as too small.
bool IsTooSmallFromAfar(const shapes::Solid& p_solid, const Mat4& p_transform) {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max(std::numeric_limits<float>::lowest());
    for (const Facet& facet : p_solid) {
        for (const Vec3& corner : facet.Corners) {
            const Vec3 placed(p_transform * Vec4(corner, 1.0f));
            min = glm::min(min, placed);
            max = glm::max(max, placed);
        }
    }
    const Vec3 size = max - min;
    return std::max({size.x, size.y, size.z}) < kFarSmallestMetres;
}

/// What a part inherits from the parts and recipes around it.
struct Surroundings {
    // Where recipe names without a slash and shared colours are looked up. Not owned: whoever
    // starts a walk or enters another kit must hold that kit until the visit ends.
    const MeshKit* Kit = nullptr;
    Palette Colors;
    RecipePart::Style Look;
    Mat4 Transform{1.0f};
    // The copy indexes of all the enclosing parts added up, which picks among a colour's choices.
    int Copy = 0;
    int UseDepth = 0;
};

/// Walks a recipe. Without geometry to fill it visits each part once, which finds every fault at little cost.
class RecipeWalk {
public:
    RecipeWalk(MeshDetail p_detail, Geometry* p_geometry) : m_detail(p_detail), m_geometry(p_geometry) {}

    // Fills in the colours that the palette lacks. Slots already there, from the caller, a paint,
    // an override or the recipe that uses this one, are never replaced. Paints are not looked at
    // here, since MakeMesh applies them.
    void VisitRecipe(const MeshKit::Recipe& p_recipe, Surroundings p_around) {
        // A recipe's own colours may build on its kit's, yet take their place where the names are the same.
        for (const RecipeColors* defaults : {&p_around.Kit->Colors(), &p_recipe.Colors}) {
            for (const auto& [slot, color] : *defaults) {
                // While the kit's colours are gone through, the recipe's own colour of the same
                // name goes in at the kit's place in the order. With a kit's `body` red and `trim`
                // body*0.5 after it, a recipe whose `body` is blue gets a dark blue trim.
                const auto own = std::ranges::find(p_recipe.Colors, slot, &RecipeColors::value_type::first);
                const RecipeColor& chosen = own == p_recipe.Colors.end() ? color : own->second;
                if (!p_around.Colors.contains(slot)) {
                    p_around.Colors[slot] = Resolve(chosen, p_around);
                }
            }
        }
        for (const RecipePart& part : p_recipe.Parts) {
            VisitPart(part, p_around);
        }
    }

private:
    Color Resolve(const RecipeColor& p_color, const Surroundings& p_around) const {
        // The checking walk visits only the first copy of a part, so it would miss a bad slot
        // among the other choices unless it tried them all here.
        if (!m_geometry) {
            p_color.CheckSlots(p_around.Colors);
        }
        return p_color.Resolve(p_around.Colors, p_around.Copy);
    }

    void VisitPart(const RecipePart& p_part, const Surroundings& p_outer) {
        // Detail hides parts only while building; the checking walk also enters parts that this
        // detail does not show.
        if (m_geometry && !IsShownAt(p_part, m_detail)) {
            return;
        }
        const int copyCount = m_geometry ? static_cast<int>(p_part.Copies.size()) : 1;
        // Mirror images take the colours of what they mirror. Three copies mirrored in x and z
        // make twelve in four images, so copies 0, 3, 6 and 9 all count as copy 0.
        const int copiesPerImage = static_cast<int>(p_part.Copies.size()) / p_part.MirrorImages;
        for (int copy = 0; copy < copyCount; ++copy) {
            const Surroundings around = Enter(p_part, p_outer, p_part.Copies[copy], copy % copiesPerImage);
            if (p_part.MakeSolid) {
                AddSolid(p_part, around);
            } else if (!p_part.Use.empty()) {
                VisitUse(p_part, around);
            }
            for (const RecipePart& inner : p_part.Group) {
                VisitPart(inner, around);
            }
        }
    }

    Surroundings Enter(const RecipePart& p_part, const Surroundings& p_outer, const Mat4& p_transform,
                       int p_copy) const {
        Surroundings around = p_outer;
        // The outer transform stands on the left, so a part is placed within its parent's space.
        around.Transform = p_outer.Transform * p_transform;
        around.Copy += p_copy;
        // Unlike a recipe's defaults, overrides replace what is there, one after the other. Each
        // is resolved before it is stored, so `body: body*0.5` darkens the outer body, and later
        // overrides see the darker one.
        for (const auto& [slot, color] : p_part.Overrides) {
            around.Colors[slot] = Resolve(color, around);
        }
        const auto inherit = [&](auto p_member) {
            if (p_part.Look.*p_member) {
                around.Look.*p_member = p_part.Look.*p_member;
            }
        };
        inherit(&RecipePart::Style::Main);
        inherit(&RecipePart::Style::Glow);
        inherit(&RecipePart::Style::Gloss);
        inherit(&RecipePart::Style::Vary);
        return around;
    }

    // Takes the surroundings by value, so the depth and kit changed here hold for this use alone
    // and not for the parts beside it.
    void VisitUse(const RecipePart& p_part, Surroundings p_around) {
        if (++p_around.UseDepth > kDeepestUse) {
            throw ContentError(p_part.Where, "these recipes use each other in a circle");
        }
        const std::size_t slash = p_part.Use.rfind('/');
        // Holds the other kit for the length of the visit, as the surroundings carry only a bare
        // pointer to it.
        std::shared_ptr<MeshKit> otherKit;
        if (slash != std::string::npos) {
            otherKit = Assets::Load<MeshKit>(p_part.Use.substr(0, slash), p_part.Where);
            p_around.Kit = otherKit.get();
        }
        // Without a slash, npos + 1 wraps to 0 and the whole text is the recipe's name, looked up
        // in the current kit.
        VisitRecipe(p_around.Kit->GetRecipe(p_part.Use.substr(slash + 1), p_part.Where), p_around);
    }

    void AddSolid(const RecipePart& p_part, const Surroundings& p_around) {
        if (!p_around.Look.Main) {
            throw ContentError(p_part.Where, "this part needs a `color`");
        }
        // An inherited colour is still unresolved here, so it is looked up in this part's palette:
        // an override further in changes it too.
        const Color main = Resolve(*p_around.Look.Main, p_around);
        const auto resolveOr = [&](const std::optional<RecipeColor>& p_color, Color p_fallback) {
            return p_color ? Resolve(*p_color, p_around) : p_fallback;
        };
        const Color fade = resolveOr(p_part.Fade, main);
        const Color glow = resolveOr(p_around.Look.Glow, kBlack);
        const Color windowGlow = resolveOr(p_part.Panes ? p_part.Panes->Glow : std::nullopt, kWindowGlow);
        std::map<Role, Color> roleColors;
        for (const auto& [role, color] : p_part.RoleColors) {
            roleColors[role] = Resolve(color, p_around);
        }
        // The colours above are resolved first so that the checking walk meets their faults; it
        // stops before any shape is made.
        if (!m_geometry) {
            return;
        }

        const shapes::Solid solid = Shape(p_part);
        if (m_detail == MeshDetail::Far && IsTooSmallFromAfar(solid, p_around.Transform)) {
            return;
        }
        const Vec2 heights = HeightRange(solid);
        for (const Facet& facet : solid) {
            const auto special = roleColors.find(facet.Use);
            const float vary = p_around.Look.Vary.value_or(0.0f);
            // Drawn once for the facet, not for each corner, so that the facet keeps an even
            // shade. A `vary` of 0.1 gives factors from 0.9 to 1.1.
            const float shade = 1.0f + m_random.Range(-vary, vary);
            const bool isLitWindow = facet.Use == Role::Window && m_random.Value() < p_part.Panes->LitShare;
            const Color shine = isLitWindow ? windowGlow : glow;
            // The first three numbers are the glow and the last is the gloss: 1 for glass,
            // otherwise the inherited one, which is -1 for unlit parts.
            const Vec4 extra(shine.r, shine.g, shine.b,
                             facet.Use == Role::Glass ? 1.0f : p_around.Look.Gloss.value_or(0.0f));
            AddFacet(facet, p_around.Transform, extra, [&](Vec3 p_corner) {
                // A role's own colour replaces the fade. Otherwise the colour runs from main at
                // the solid's lowest corner to fade at its highest, measured before placing, so
                // turning the part turns the fade with it.
                const Color color = special != roleColors.end()
                                        ? special->second
                                        : Lerp(main, fade, InverseLerp(heights.x, heights.y, p_corner.y));
                return color * Color{shade, shade, shade};
            });
        }
    }

    shapes::Solid Shape(const RecipePart& p_part) {
        shapes::Solid solid = p_part.MakeSolid(m_detail);
        if (p_part.Roughness > 0.0f) {
            shapes::Roughen(solid, p_part.Roughness, m_random.Next());
        }
        // Panes are added after roughening, and only for the levels that come before Low in the
        // enum.
        if (p_part.Panes && m_detail < MeshDetail::Low) {
            shapes::AddWindows(solid, p_part.Panes->Cell, p_part.Panes->Fill);
        }
        return solid;
    }

    static Vec2 HeightRange(const shapes::Solid& p_solid) {
        Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
        for (const Facet& facet : p_solid) {
            for (const Vec3& corner : facet.Corners) {
                range = {std::min(range.x, corner.y), std::max(range.y, corner.y)};
            }
        }
        return range;
    }

    template <class ColorAt>
    void AddFacet(Facet p_local, const Mat4& p_transform, const Vec4& p_extra, const ColorAt& p_colorAt) {
        // A transform that mirrors, such as a scale of (-1, 1, 1), turns the winding round and the
        // facet inside out. Reversing the local corners before they are copied keeps both lists in
        // step, which the colour lookup by index below relies on.
        if (glm::determinant(glm::mat3(p_transform)) < 0.0f) {
            std::ranges::reverse(p_local.Corners);
        }
        Facet placed = p_local;
        for (Vec3& corner : placed.Corners) {
            corner = Vec3(p_transform * Vec4(corner, 1.0f));
        }
        const Vec3 normal = placed.Normal();
        // Undersides at height 0 of the mesh rest on the ground and are left out; the same box up
        // on a roof keeps its underside. A facet with a zero normal is dropped as well.
        const bool liesOnTheGround = normal.y < -0.999f && std::abs(placed.Center().y) < kGroundMetres;
        if (liesOnTheGround || normal == Vec3(0.0f)) {
            return;
        }
        // Triangulate counts corners from 0 within the facet, so its numbers are moved up by the
        // vertices already there: after 8 vertices, corner 2 becomes index 10. Facets share no
        // vertices, since each has its own normal.
        const auto first = static_cast<std::uint32_t>(m_geometry->Vertices.size());
        for (std::size_t corner = 0; corner < placed.Corners.size(); ++corner) {
            m_geometry->Vertices.push_back(
                {placed.Corners[corner], normal, Vec2(0.0f), p_colorAt(p_local.Corners[corner]), p_extra});
        }
        for (const int corner : shapes::Triangulate(placed)) {
            m_geometry->Indices.push_back(first + corner);
        }
    }

    MeshDetail m_detail;
    Geometry* m_geometry;
    // One sequence for the whole walk: adding or hiding a part can change the shades and lit
    // windows of the parts after it.
    Random m_random;
};

/// A list of parts, a single part, or a map that has `parts`.
MeshKit::Recipe ReadRecipe(const Node& p_node) {
    MeshKit::Recipe recipe;
    if (p_node.IsList()) {
        ReadValue(p_node, recipe.Parts);
    } else if (!p_node["parts"]) {
        // The `colors` of a lone part are overrides, which replace outer colours, whereas those
        // beside `parts` are defaults, which give way to them.
        recipe.Parts = {RecipePart::FromNode(p_node)};
    } else {
        p_node.AllowKeys({"colors", "paints", "parts"});
        recipe.Colors = ReadRecipeColors(p_node["colors"]);
        for (const Node::Entry& paint : p_node["paints"].Entries()) {
            recipe.Paints[paint.key] = ReadRecipeColors(paint.value);
        }
        ReadValue(p_node["parts"], recipe.Parts);
    }
    return recipe;
}

// Cuts the name at the last separator and returns what followed it; without one the name stays
// whole and the result is empty.
std::string TakeSuffix(std::string& p_name, char p_separator) {
    const std::size_t at = p_name.rfind(p_separator);
    if (at == std::string::npos) {
        return {};
    }
    std::string suffix = p_name.substr(at + 1);
    p_name.erase(at);
    return suffix;
}

}  // namespace

// Cuts from the end, so the order matters: "city/lamp@red:low" gives up "low", then "red", then
// "lamp", and leaves "city". Only the last slash splits, so a kit's name may hold slashes itself.
MeshRequest MeshRequest::Parse(std::string_view p_name, const Location& p_askedFrom) {
    MeshRequest request{.Kit = std::string(p_name), .AskedFrom = p_askedFrom};
    const std::string detailName = TakeSuffix(request.Kit, ':');
    const std::optional<MeshDetail> detail = ParseEnum<MeshDetail>(detailName.empty() ? "high" : detailName);
    request.Paint = TakeSuffix(request.Kit, '@');
    request.Recipe = TakeSuffix(request.Kit, '/');
    if (!detail || request.Recipe.empty()) {
        throw ContentError(p_askedFrom, fmt::format("expected KIT/MESH[@PAINT][:med|:low|:far], not \"{}\"", p_name));
    }
    request.Detail = *detail;
    return request;
}

// The kit is not part of the name. A plain high mesh is just "lamp"; others are "lamp_low", or
// "lamp_red_high" when painted.
std::string MeshRequest::MeshName() const {
    if (Paint.empty() && Detail == MeshDetail::High) {
        return Recipe;
    }
    return Recipe + (Paint.empty() ? "" : "_" + Paint) + "_" + ToLower(EnumName(Detail));
}

std::shared_ptr<MeshKit> MeshKit::Load(const AssetFile& p_file) {
    const Node file = p_file.ReadYaml();
    file.AllowKeys({"colors", "meshes"});
    auto kit = std::make_shared<MeshKit>();
    kit->m_colors = ReadRecipeColors(file["colors"]);
    for (const Node::Entry& entry : file.Require("meshes").Entries()) {
        // The map sorts its keys, so the file's order is kept apart.
        kit->m_names.push_back(entry.key);
        kit->m_recipes[entry.key] = ReadRecipe(entry.value);
    }
    return kit;
}

// The reference points into the kit's map and is good only while the kit lives.
const MeshKit::Recipe& MeshKit::GetRecipe(const std::string& p_name, const Location& p_askedFrom) const {
    const auto found = m_recipes.find(p_name);
    if (found == m_recipes.end()) {
        throw ContentError(p_askedFrom, fmt::format("meshes/{}.yaml has no mesh \"{}\"; it has {}", Name(), p_name,
                                                    Join(m_names, ", ")));
    }
    return found->second;
}

std::shared_ptr<Mesh> MeshKit::MakeMesh(const MeshRequest& p_request, Palette p_palette) const {
    const Recipe& recipe = GetRecipe(p_request.Recipe, p_request.AskedFrom);
    // The palette as it was before the paint, which coarser levels start from because MakeMesh
    // adds the paint again.
    const Palette asked = p_palette;
    if (!p_request.Paint.empty()) {
        const auto paint = recipe.Paints.find(p_request.Paint);
        if (paint == recipe.Paints.end()) {
            throw ContentError(p_request.AskedFrom,
                               fmt::format("the mesh \"{}\" has no paint \"{}\"", p_request.Recipe, p_request.Paint));
        }
        for (const auto& [slot, color] : paint->second) {
            // The caller's colours win, as emplace leaves a slot that exists. A paint may build on
            // those and on its own earlier entries, but not on the kit's colours, which join only
            // during the walk.
            p_palette.emplace(slot, color.Resolve(p_palette, 0));
        }
    }
    const Surroundings top{this, std::move(p_palette)};
    RecipeWalk(p_request.Detail, nullptr).VisitRecipe(recipe, top);

    // The builder runs later, and both the recipe reference and the pointer in `top` lead into
    // this kit, so it must hold the kit. That needs a kit owned by a shared_ptr, as Load makes it.
    auto mesh = std::make_shared<Mesh>([keptAlive = shared_from_this(), &recipe, top, detail = p_request.Detail] {
        Geometry geometry;
        RecipeWalk(detail, &geometry).VisitRecipe(recipe, top);
        return geometry;
    });
    mesh->SetName(p_request.MeshName());
    if (p_request.Detail != MeshDetail::Far) {
        mesh->SetCoarserLevels([keptAlive = shared_from_this(), p_request, asked](int p_level) {
            MeshRequest coarser = p_request;
            // Levels count from this mesh's own detail and stop at Far: one level on from Med is
            // Low, and five are still Far.
            coarser.Detail = static_cast<MeshDetail>(
                std::min(static_cast<int>(p_request.Detail) + p_level, static_cast<int>(MeshDetail::Far)));
            return keptAlive->MakeMesh(coarser, asked);
        });
    }
    return mesh;
}

// A new key starts with an expired pointer, and so does a mesh that everyone has let go; both are
// made afresh. If making it throws, the entry stays empty and the next call tries again.
std::shared_ptr<Mesh> MeshKit::SharedMesh(const MeshRequest& p_request) {
    std::weak_ptr<Mesh>& known = m_shared[{p_request.Recipe, p_request.Paint, p_request.Detail}];
    std::shared_ptr<Mesh> mesh = known.lock();
    if (!mesh) {
        mesh = MakeMesh(p_request, {});
        known = mesh;
    }
    return mesh;
}

// One detail is enough, since the checking walk ignores it. The meshes are dropped at once, before
// their geometry is asked for.
void MeshKit::Check(CheckReport& p_report) const {
    for (const auto& [name, recipe] : m_recipes) {
        p_report.Try([&] { MakeMesh({Name(), name}, {}); });
        for (const auto& paint : recipe.Paints) {
            p_report.Try([&] { MakeMesh({Name(), name, paint.first}, {}); });
        }
    }
}

}  // namespace engine
