#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/recipes/Recipe.h"

namespace engine {

/// A mesh's name, taken apart.
struct MeshRequest {
    std::string Kit;
    std::string Recipe;
    std::string Paint;
    MeshDetail Detail = MeshDetail::High;
    Location AskedFrom;

    static MeshRequest Parse(std::string_view p_name, const Location& p_askedFrom);
    /// What `Mesh::Name` answers.
    std::string MeshName() const;
};

/// A file of mesh recipes in content/meshes, with the colours that they share; see docs/meshes.md.
class MeshKit : public Asset, public std::enable_shared_from_this<MeshKit> {
public:
    /// Let go once no mesh made from it is left: a city's kit is wanted again only when its city is raced.
    static constexpr AssetKind kKind{"meshes", ".yaml", true};

    struct Recipe {
        RecipeColors Colors;
        std::map<std::string, RecipeColors> Paints;
        std::vector<RecipePart> Parts;
    };

    static std::shared_ptr<MeshKit> Load(const AssetFile& p_file);

    /// In the file's order.
    const std::vector<std::string>& RecipeNames() const { return m_names; }
    const Recipe& GetRecipe(const std::string& p_name, const Location& p_askedFrom) const;
    const RecipeColors& Colors() const { return m_colors; }

    /// Every fault of the recipe is found here; its geometry is built when it is first needed.
    std::shared_ptr<Mesh> MakeMesh(const MeshRequest& p_request, Palette p_palette) const;
    /// The same instance for as long as anyone holds it.
    std::shared_ptr<Mesh> SharedMesh(const MeshRequest& p_request);

    void Check(CheckReport& p_report) const override;

private:
    RecipeColors m_colors;
    std::vector<std::string> m_names;
    std::map<std::string, Recipe> m_recipes;
    std::map<std::tuple<std::string, std::string, MeshDetail>, std::weak_ptr<Mesh>> m_shared;
};

}  // namespace engine
