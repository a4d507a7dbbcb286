#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Handle.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Object;
}  // namespace engine

namespace velmora {

class GameItemContainer;

/// The id of a car's paint: variant 0, the standard one, is "<car id>_c1".
std::string SkinId(std::string_view p_carId, int p_colorIndex);
/// "golden_cruiser" of "golden_cruiser_c3"; empty for what is no skin id.
std::string_view CarIdOfSkin(std::string_view p_skinId);
/// "cruiser" of a model object named "cruiser(Clone)".
std::string_view CarIdOfModel(std::string_view p_objectName);

/// The paints of one car: a whole mesh for each variant, at three levels of detail.
struct CarColors {
    static void Describe(engine::Schema<CarColors>& p_schema);

    std::string CarId;
    /// The meshes then only name the parts to take from the bundled template "<car id>_body".
    bool IsOnAssetBundle = false;
    std::vector<std::shared_ptr<engine::Mesh>> CarMeshesLow;
    std::vector<std::shared_ptr<engine::Mesh>> CarMeshesMed;
    std::vector<std::shared_ptr<engine::Mesh>> CarMeshesHigh;
    /// In place of the lists: a recipe, and how many paints it has from "c1" on.
    std::string Mesh;
    int Paints = 0;

    int VariantCount() const { return static_cast<int>(CarMeshesHigh.size()); }
};

/// What the seasonal campaign's open cars, and their passengers, are drawn with.
struct LumbraeMaterials {
    using MaterialPointer = std::shared_ptr<engine::Material>;

    static void Describe(engine::Schema<LumbraeMaterials>& p_schema);

    MaterialPointer Cars;
    MaterialPointer CarsTransparentGlass;
    MaterialPointer HairPonytail;
    MaterialPointer HairBlonde;
    MaterialPointer HairBlondeInverted;
    MaterialPointer HairScarf;
    MaterialPointer HairBrunette;

    /// The body's, the glass's, and then the passenger's, for the paint that a mesh is named after.
    std::vector<MaterialPointer> SetFor(std::string_view p_meshName) const;
};

/// The paints of every car, and how one is put on a model.
class CarColorDataList : public engine::Asset {
public:
    /// The renderers of a model's body.
    struct MeshFilters {
        engine::Handle<engine::MeshRenderer> High;
        engine::Handle<engine::MeshRenderer> Med;
        engine::Handle<engine::MeshRenderer> Low;
    };

    static void Describe(engine::Schema<CarColorDataList>& p_schema);

    /// The list of the current game mode.
    static CarColorDataList& Instance();
    /// A campaign whose screens find a paint's car by the car id in the paint's id names its items, so that the check
    /// keeps those cars' ids out of the other cars' paints.
    static void FindCarsByPaintIn(std::function<GameItemContainer&()> p_items);
    /// A campaign whose models carry passengers names what their object names contain; those models then take their
    /// paint's `Materials` outside the car selection.
    static void GiveMaterialsToModelsNamed(std::string p_namePart);
    /// Those at root/sub_root/<car id>_high, _med (or _medium) and _low; nothing unless all three are there.
    static std::optional<MeshFilters> LoadMeshFilters(const engine::Object& p_model);

    std::vector<CarColors> CarMeshes;
    LumbraeMaterials Materials;

    /// A variant that the car doesn't have shows the standard paint.
    void ChangeColor(engine::Object& p_model, int p_colorIndex, bool p_inCarSelection = false) const;
    /// Shows the next variant that the player owns, makes it `StaticData::CarColorIndex` and answers it.
    int ChangeNextColor(engine::Object& p_model, int p_currentIndex) const;
    bool HasOtherColors(const engine::Object& p_model) const;
    /// The variant of a skin id; 0 for an unknown one.
    int GetCarColorIndex(std::string_view p_skinId) const;

    /// Gives each detail level of a seasonal car its paint's materials: the first to the body, and the others to the
    /// renderers of the body's children, in order. A part for which the paint has none is switched off.
    void SetupMaterialsIfLumbrae(const engine::Object& p_model, std::string_view p_hiMeshName) const;

    void OnLoaded(const engine::Node& p_source) override;
    /// Screens find a skin's car by the car id that the skin id holds, so no car id may sit inside another car's.
    void Check(engine::CheckReport& p_report) const override;

private:
    const CarColors* Find(std::string_view p_carId) const;
};

}  // namespace velmora
