/*
 * Loads the list of helmets and finds a helmet's mesh by its id. Ids are expected to be unique,
 * but loading only logs a repeated one and leaves the list as it is.
 */
#include "campaigns/driver/HelmetColorDataList.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"

namespace velmora {

void HelmetColorDataList::HelmetColor::Describe(engine::Schema<HelmetColor>& p_schema) {
    p_schema.Field("helmet_id", &HelmetColor::HelmetId).Required();
    p_schema.Field("helmet_mesh", &HelmetColor::HelmetMesh);
}

void HelmetColorDataList::Describe(engine::Schema<HelmetColorDataList>& p_schema) {
    p_schema.Field("helmet_meshes", &HelmetColorDataList::HelmetMeshes);
}

std::shared_ptr<HelmetColorDataList> HelmetColorDataList::Instance() {
    return engine::Assets::Load<HelmetColorDataList>("HelmetColorDataList_asset");
}

void HelmetColorDataList::OnLoaded(const engine::Node& /*p_source*/) {
    std::vector<std::string> ids;
    for (const HelmetColor& helmet : HelmetMeshes) {
        // A repeated entry stays in the list: GetHelmetByColor finds the first, while
        // AvailableHelmetIds returns the id twice.
        if (!Lists::AddUnlessPresent(ids, helmet.HelmetId)) {
            engine::LogError("Helmet ID: {}Already Exists", helmet.HelmetId);
        }
    }
}

std::shared_ptr<engine::Mesh> HelmetColorDataList::GetHelmetByColor(std::string_view p_helmetColor) const {
    const auto found = std::ranges::find(HelmetMeshes, p_helmetColor, &HelmetColor::HelmetId);
    // Also null for a known id whose entry has no mesh.
    return found == HelmetMeshes.end() ? nullptr : found->HelmetMesh;
}

std::vector<std::string> HelmetColorDataList::AvailableHelmetIds() const {
    std::vector<std::string> ids;
    for (const HelmetColor& helmet : HelmetMeshes) {
        // Keeps the list's order, so the first id is the player's own helmet.
        ids.push_back(helmet.HelmetId);
    }
    return ids;
}

}  // namespace velmora
