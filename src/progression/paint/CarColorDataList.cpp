/*
 * Changes the paint of a car model by swapping the meshes of its three levels of detail. A model's
 * object name leads to its car id, the id to a CarColors entry, and a color index to one mesh in
 * each of that entry's lists. The meshes come from the entry itself or, for cars in asset bundles,
 * later through a callback. Skin ids join a car id with the paint's number from 1, while the
 * indices count from 0. Campaigns add their own containers and model names through two static
 * lists.
 */
#include "progression/paint/CarColorDataList.h"

#include <algorithm>
#include <set>

#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadingManager.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

using MeshFilters = CarColorDataList::MeshFilters;

constexpr std::string_view kSkinSeparator = "_c";

// Functions rather than containers are kept, so a container is fetched only when Check runs.
std::vector<std::function<GameItemContainer&()>>& CarsFoundByPaint() {
    static std::vector<std::function<GameItemContainer&()>> containers;
    return containers;
}

std::vector<std::string>& ModelsWithMaterials() {
    static std::vector<std::string> nameParts;
    return nameParts;
}

void Log(std::string_view p_text) {
    engine::LogInfo("[CarColorDataList] {}", p_text);
}

/// Gives the renderer the mesh of the body's part that has the placeholder's name.
bool TakePart(const engine::Object& p_body, const engine::Mesh& p_placeholder,
              engine::Handle<engine::MeshRenderer> p_target) {
    const engine::Handle<engine::Object> part = p_body.Find(p_placeholder.Name());
    const auto source = part ? part->Get<engine::MeshRenderer>() : nullptr;
    if (source && p_target) {
        p_target->SetMesh(source->GetMesh());
    }
    // The answer says whether the body has the part, even when there is no renderer to receive its
    // mesh.
    return static_cast<bool>(source);
}

bool SetupCarGameObject(const CarColors& p_colors, const MeshFilters& p_filters, std::size_t p_index,
                        const engine::Object& p_body) {
    // Each call stands in its own statement because || would stop at the first success and leave
    // the other levels unchanged. The list's meshes serve here only for their names, and one part
    // found is enough for success.
    const bool hasHigh = TakePart(p_body, *p_colors.CarMeshesHigh.at(p_index), p_filters.High);
    const bool hasMed = TakePart(p_body, *p_colors.CarMeshesMed.at(p_index), p_filters.Med);
    const bool hasLow = TakePart(p_body, *p_colors.CarMeshesLow.at(p_index), p_filters.Low);
    return hasHigh || hasMed || hasLow;
}

void SetAssetBundleMeshes(const CarColors& p_colors, const MeshFilters& p_filters, std::size_t p_index) {
    // Counts the bodies still awaited. It goes up before the request, so that a callback run at
    // once can't take it below zero, and comes down on failure as well.
    ++LoadingManager::CarMeshesFromBundleAmount;
    // The colors and filters are captured by value, because the callback may run after the
    // caller's references have ended.
    const auto onBodyLoaded = [p_colors, p_filters, p_index](bool p_success, engine::Handle<engine::Object> p_body) {
        --LoadingManager::CarMeshesFromBundleAmount;
        if (!p_success || !SetupCarGameObject(p_colors, p_filters, p_index, *p_body)) {
            engine::LogError("[CarColorDataList]Not found meshes in Asset Bundles for: {}", p_colors.CarId);
        }
    };
    AssetBundleManager::Instance()->GetAssetFromBundle<engine::Object>(p_colors.CarId + "_body", onBodyLoaded);
}

std::size_t VariantOrStandard(const CarColors& p_colors, int p_colorIndex) {
    // With three variants, index 2 stays 2, while 3 and -1 become 0, the standard paint.
    return static_cast<std::size_t>(p_colorIndex >= 0 && p_colorIndex < p_colors.VariantCount() ? p_colorIndex : 0);
}

// Hands out the materials in the order in which the renderers are listed and disables the
// renderers left over. With the two materials of "c3", a third renderer is switched off; a later
// paint with three materials switches it on again. Inactive parts are listed too, so the slots
// don't depend on what is active.
void SetMaterials(engine::MeshRenderer& p_body, const std::vector<LumbraeMaterials::MaterialPointer>& p_materials) {
    std::size_t slot = 0;
    for (const auto& part :
         p_body.GetObject().GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        part->SetEnabled(slot < p_materials.size());
        if (slot < p_materials.size()) {
            part->SetSharedMaterial(p_materials[slot++]);
        }
    }
}

void ShowVariant(const CarColors& p_colors, const MeshFilters& p_filters, int p_colorIndex) {
    const std::size_t index = VariantOrStandard(p_colors, p_colorIndex);
    if (p_colors.IsOnAssetBundle) {
        // The meshes may change only after this method has returned.
        SetAssetBundleMeshes(p_colors, p_filters, index);
    } else {
        // The renderers are used without a test; LoadMeshFilters gives out filters only when all
        // three are there.
        p_filters.High->SetMesh(p_colors.CarMeshesHigh.at(index));
        p_filters.Med->SetMesh(p_colors.CarMeshesMed.at(index));
        p_filters.Low->SetMesh(p_colors.CarMeshesLow.at(index));
    }
}

// Appends the meshes named by the short form of an entry. Mesh "cruiser" with two paints adds
// "cruiser@c1" and "cruiser@c2" to the high list and the same names with ":med" and ":low" to the
// others. Meshes listed one by one keep the lower indices, and zero paints add nothing.
void ExpandPaints(CarColors& p_colors, const engine::Location& p_where) {
    for (int number = 1; number <= p_colors.Paints; ++number) {
        const std::string name = fmt::format("{}@c{}", p_colors.Mesh, number);
        p_colors.CarMeshesHigh.push_back(engine::Mesh::Load(name, p_where));
        p_colors.CarMeshesMed.push_back(engine::Mesh::Load(name + ":med", p_where));
        p_colors.CarMeshesLow.push_back(engine::Mesh::Load(name + ":low", p_where));
    }
}

}  // namespace

std::string SkinId(std::string_view p_carId, int p_colorIndex) {
    // Index 0 of "cruiser" gives "cruiser_c1".
    return fmt::format("{}{}{}", p_carId, kSkinSeparator, p_colorIndex + 1);
}

std::string_view CarIdOfSkin(std::string_view p_skinId) {
    // Searches from the end, since a car id may contain the separator: "old_cruiser_c2" gives
    // "old_cruiser". For "old_cruiser" the rest is "ruiser", which is no number, so the answer is
    // empty. The result points into the argument and lives no longer than its characters.
    const std::size_t separator = p_skinId.rfind(kSkinSeparator);
    const bool isSkin =
        separator != std::string_view::npos && engine::ParseInt(p_skinId.substr(separator + kSkinSeparator.size()));
    return isSkin ? p_skinId.substr(0, separator) : std::string_view();
}

std::string_view CarIdOfModel(std::string_view p_objectName) {
    // Cuts off a suffix in parentheses, so "cruiser (Clone)" gives "cruiser". A name without one
    // is used whole.
    return engine::Trim(p_objectName.substr(0, p_objectName.find('(')));
}

void CarColors::Describe(engine::Schema<CarColors>& p_schema) {
    p_schema.Field("car_id", &CarColors::CarId).Required();
    p_schema.Field("is_on_asset_bundle", &CarColors::IsOnAssetBundle);
    p_schema.Field("car_meshes_low", &CarColors::CarMeshesLow);
    p_schema.Field("car_meshes_med", &CarColors::CarMeshesMed);
    p_schema.Field("car_meshes_high", &CarColors::CarMeshesHigh);
    p_schema.Field("mesh", &CarColors::Mesh);
    p_schema.Field("paints", &CarColors::Paints).Positive();
}

void LumbraeMaterials::Describe(engine::Schema<LumbraeMaterials>& p_schema) {
    p_schema.Field("cars", &LumbraeMaterials::Cars);
    p_schema.Field("cars_transparent_glass", &LumbraeMaterials::CarsTransparentGlass);
    p_schema.Field("hair_ponytail", &LumbraeMaterials::HairPonytail);
    p_schema.Field("hair_blonde", &LumbraeMaterials::HairBlonde);
    p_schema.Field("hair_blonde_inverted", &LumbraeMaterials::HairBlondeInverted);
    p_schema.Field("hair_scarf", &LumbraeMaterials::HairScarf);
    p_schema.Field("hair_brunette", &LumbraeMaterials::HairBrunette);
}

std::vector<LumbraeMaterials::MaterialPointer> LumbraeMaterials::SetFor(std::string_view p_meshName) const {
    // The order within a set matters, since SetMaterials gives the materials to the renderers one
    // after another. The first entry whose name is contained in the mesh's name wins, and a mesh
    // that matches none gets the set at the end.
    const std::vector<std::pair<std::string_view, std::vector<MaterialPointer>>> sets{
        {"c2", {Cars, CarsTransparentGlass, HairBrunette}},
        {"c3", {Cars, CarsTransparentGlass}},
        {"c4", {Cars, CarsTransparentGlass, HairPonytail, HairScarf}},
        {"c5", {Cars, CarsTransparentGlass, HairPonytail, HairBlondeInverted}},
        {"c6", {Cars, CarsTransparentGlass}},
        {"c7", {Cars, CarsTransparentGlass, HairBlonde, HairPonytail}}};
    for (const auto& [paint, materials] : sets) {
        if (engine::Contains(p_meshName, paint)) {
            return materials;
        }
    }
    return {Cars, CarsTransparentGlass, HairBlonde};
}

void CarColorDataList::Describe(engine::Schema<CarColorDataList>& p_schema) {
    p_schema.Field("lumbrae_materials", &CarColorDataList::Materials);
    p_schema.Field("car_meshes", &CarColorDataList::CarMeshes);
}

void CarColorDataList::OnLoaded(const engine::Node& p_source) {
    for (std::size_t index = 0; index < CarMeshes.size(); ++index) {
        // CarMeshes was read from this same list, so the index finds the node an entry came from,
        // for its location in error messages.
        const engine::Node& source = p_source["car_meshes"].Items()[index];
        CarColors& colors = CarMeshes[index];
        ExpandPaints(colors, source.Where());
        // Tested after the expansion, so listed and generated meshes count together. ShowVariant
        // relies on this: an index below VariantCount() must exist in the med and low lists too.
        if (std::ssize(colors.CarMeshesMed) != colors.VariantCount() ||
            std::ssize(colors.CarMeshesLow) != colors.VariantCount()) {
            source.Fail("each paint needs a mesh at all three levels of detail");
        }
    }
}

namespace {

/// The cars of the campaigns whose screens find a paint's car by the car id it holds. The tour's screens tell such
/// cars apart themselves, so "golden_cruiser" may keep its name beside "cruiser".
std::set<std::string> CarsFoundByTheirPaints() {
    std::set<std::string> cars;
    for (const std::function<GameItemContainer&()>& items : CarsFoundByPaint()) {
        const GameItemContainer& container = items();
        for (const auto& cup : container.GetItemsOfType<Cup>()) {
            cars.insert(cup->PrizeCar);
        }
        for (const auto& city : container.GetItemsOfType<City>()) {
            cars.insert(city->PrizeCar);
        }
    }
    // A cup or city may have an empty PrizeCar, which names no car.
    cars.erase("");
    return cars;
}

}  // namespace

// Reports car ids that occur inside another car's skin id, if either car belongs to a registered
// campaign. A search for "cruiser" would also match "golden_cruiser_c1".
void CarColorDataList::Check(engine::CheckReport& p_report) const {
    const std::set<std::string> campaignCars = CarsFoundByTheirPaints();
    for (const CarColors& car : CarMeshes) {
        for (const CarColors& other : CarMeshes) {
            if (!campaignCars.contains(car.CarId) && !campaignCars.contains(other.CarId)) {
                continue;
            }
            // The address test leaves out the car itself, whose skin ids naturally contain its own
            // id.
            for (int index = 0; &other != &car && index < other.VariantCount(); ++index) {
                if (engine::Contains(SkinId(other.CarId, index), car.CarId)) {
                    p_report.Add(Where(), fmt::format("the car id \"{}\" is inside \"{}\", a paint of {}", car.CarId,
                                                      SkinId(other.CarId, index), other.CarId));
                }
            }
        }
    }
}

CarColorDataList& CarColorDataList::Instance() {
    // The list depends on the current mode, so a reference kept across a change of mode may be the
    // wrong list.
    return *engine::Assets::Load<CarColorDataList>(CurrentGameMode().PaintList());
}

void CarColorDataList::FindCarsByPaintIn(std::function<GameItemContainer&()> p_items) {
    CarsFoundByPaint().push_back(std::move(p_items));
}

void CarColorDataList::GiveMaterialsToModelsNamed(std::string p_namePart) {
    // The part may stand anywhere in a model's name.
    ModelsWithMaterials().push_back(std::move(p_namePart));
}

std::optional<MeshFilters> CarColorDataList::LoadMeshFilters(const engine::Object& p_model) {
    const auto find = [&](std::string_view p_detail) {
        // For the model "cruiser (Clone)" this looks for "root/sub_root/cruiser_high" and the
        // like. The middle level may end in "med" or "medium".
        const auto part = p_model.Find(fmt::format("root/sub_root/{}_{}", CarIdOfModel(p_model.Name()), p_detail));
        return part ? part->Get<engine::MeshRenderer>() : nullptr;
    };
    const auto med = find("med");
    const MeshFilters filters{find("high"), med ? med : find("medium"), find("low")};
    if (!filters.High || !filters.Med || !filters.Low) {
        Log("The body's three levels of detail are not all in " + p_model.Name());
        return std::nullopt;
    }
    return filters;
}

const CarColors* CarColorDataList::Find(std::string_view p_carId) const {
    const auto found = std::ranges::find(CarMeshes, p_carId, &CarColors::CarId);
    // An entry without variants counts as not found, so callers may divide by VariantCount() and
    // use index 0. The pointer leads into CarMeshes and is good only while that list is unchanged.
    return found != CarMeshes.end() && found->VariantCount() > 0 ? &*found : nullptr;
}

void CarColorDataList::ChangeColor(engine::Object& p_model, int p_colorIndex, bool p_inCarSelection) const {
    const std::optional<MeshFilters> filters = LoadMeshFilters(p_model);
    if (!filters) {
        return;
    }
    const CarColors* colors = Find(CarIdOfModel(p_model.Name()));
    if (!colors) {
        engine::LogInfo("No other meshs for this car: {}", p_model.Name());
        return;
    }
    ShowVariant(*colors, *filters, p_colorIndex);
    // The mesh's name is read after ShowVariant, so it is the new paint's and picks the matching
    // materials. Cars from bundles are left out, as their mesh may not have arrived yet.
    if (!p_inCarSelection && !colors->IsOnAssetBundle) {
        SetupMaterialsIfLumbrae(p_model, filters->High->GetMesh()->Name());
    }
}

void CarColorDataList::SetupMaterialsIfLumbrae(const engine::Object& p_model, std::string_view p_hiMeshName) const {
    const bool takesMaterials = std::ranges::any_of(ModelsWithMaterials(), [&](const std::string& p_namePart) {
        return engine::Contains(p_model.Name(), p_namePart);
    });
    // The filters are looked up only for models that take materials, which spares the others the
    // search and its log message.
    const auto filters = takesMaterials ? LoadMeshFilters(p_model) : std::nullopt;
    if (filters) {
        for (const engine::Handle<engine::MeshRenderer>& body : {filters->High, filters->Med, filters->Low}) {
            SetMaterials(*body, Materials.SetFor(p_hiMeshName));
        }
    }
}

int CarColorDataList::ChangeNextColor(engine::Object& p_model, int p_currentIndex) const {
    Log("Change Next Color");
    const std::optional<MeshFilters> filters = LoadMeshFilters(p_model);
    const CarColors* colors = Find(CarIdOfModel(p_model.Name()));
    // Without meshes or an entry the answer is 0, and StaticData::CarColorIndex keeps its value.
    if (!filters || !colors) {
        return 0;
    }
    // A start of -1 leads to index 0. Anything lower would make the remainder negative.
    int index = std::max(p_currentIndex, -1);
    do {
        index = (index + 1) % colors->VariantCount();
        Log("Checking if can select skin: " + SkinId(colors->CarId, index));
    } while (index != 0 && !UserProfilePersistence::Instance().HasCarSkinUnlocked(SkinId(colors->CarId, index)));

    Log("Selected skin: " + SkinId(colors->CarId, index));
    engine::LogInfo("{}>>>>>>> IsOnAssetBundle: {}", colors->CarId, colors->IsOnAssetBundle ? "True" : "False");
    ShowVariant(*colors, *filters, index);
    StaticData::CarColorIndex = index;
    return index;
}

bool CarColorDataList::HasOtherColors(const engine::Object& p_model) const {
    Log(fmt::format("Selected car: {}", CarIdOfModel(p_model.Name())));
    // True under the same conditions that ChangeNextColor needs, so a car with a single paint
    // counts as well.
    return LoadMeshFilters(p_model) && Find(CarIdOfModel(p_model.Name()));
}

int CarColorDataList::GetCarColorIndex(std::string_view p_skinId) const {
    const CarColors* colors = Find(CarIdOfSkin(p_skinId));
    for (int index = 0; colors && index < colors->VariantCount(); ++index) {
        // The whole ids are compared, so "cruiser_c3" gives 2, while "cruiser_c03" matches nothing
        // and gives 0, as does an unknown car.
        if (SkinId(colors->CarId, index) == p_skinId) {
            return index;
        }
    }
    return 0;
}

}  // namespace velmora
