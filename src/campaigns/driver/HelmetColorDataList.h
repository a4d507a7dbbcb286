#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Mesh;
}

namespace velmora {

/// The helmets. The first is the player's own, and never a rival's.
struct HelmetColorDataList : engine::Asset {
    struct HelmetColor {
        static void Describe(engine::Schema<HelmetColor>& p_schema);

        std::string HelmetId;
        std::shared_ptr<engine::Mesh> HelmetMesh;
    };

    static void Describe(engine::Schema<HelmetColorDataList>& p_schema);
    static std::shared_ptr<HelmetColorDataList> Instance();

    std::vector<HelmetColor> HelmetMeshes;

    /// Null for an unknown id.
    std::shared_ptr<engine::Mesh> GetHelmetByColor(std::string_view p_helmetColor) const;
    std::vector<std::string> AvailableHelmetIds() const;

    void OnLoaded(const engine::Node& p_source) override;
};

}  // namespace velmora
