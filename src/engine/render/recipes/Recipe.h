#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Shapes.h"

namespace engine {

/// `Far` is for a thing a few dozen pixels across, such as a car far down the road: what `Low` shows, less its small
/// parts, with rounder parts of fewer sides and bodies without bevels.
enum class MeshDetail { High, Med, Low, Far };

/// A colour as a recipe writes it: a slot or "#rrggbb", then optionally "*BRIGHTNESS" and "/ALPHA".
/// Of a list of these, each copy of a part takes the next.
class RecipeColor {
public:
    static RecipeColor FromNode(const Node& p_node);

    /// Throws a `ContentError` when the palette lacks the slot.
    Color Resolve(const Palette& p_palette, int p_copy) const;
    void CheckSlots(const Palette& p_palette) const;

private:
    struct Choice {
        std::string Slot;  // empty for a colour that is written out
        Color Factor;
    };

    std::vector<Choice> m_choices;
    Location m_where;
};

/// Slots in the order written, so that one may build on those before it.
using RecipeColors = std::vector<std::pair<std::string, RecipeColor>>;

RecipeColors ReadRecipeColors(const Node& p_node);

/// One entry of a recipe: a solid, a group or another recipe, with its colours, its place and its copies.
struct RecipePart {
    /// A group hands these down to the parts that don't give their own.
    struct Style {
        std::optional<RecipeColor> Main;
        std::optional<RecipeColor> Glow;
        std::optional<float> Gloss;  // -1 is unlit
        std::optional<float> Vary;
    };

    struct Windows {
        Vec2 Cell{3.0f, 3.2f};
        Vec2 Fill{0.6f, 0.5f};
        float LitShare = 0.6f;
        std::optional<RecipeColor> Glow;
    };

    static RecipePart FromNode(const Node& p_node);

    /// Exactly one of these three is set.
    std::function<shapes::Solid(MeshDetail)> MakeSolid;
    std::vector<RecipePart> Group;
    std::string Use;

    Location Where;
    RecipeColors Overrides;
    Style Look;
    std::map<shapes::Role, RecipeColor> RoleColors;
    std::optional<RecipeColor> Fade;
    std::optional<Windows> Panes;
    float Roughness = 0.0f;
    /// One transform for each copy, mirror images included.
    std::vector<Mat4> Copies;
    int MirrorImages = 1;
    /// Empty for every level.
    std::vector<MeshDetail> Details;
};

}  // namespace engine
