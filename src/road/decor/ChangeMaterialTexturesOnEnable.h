#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Fenwold::Velmora::Utils {

/// Sets textures of a shared material each time it is switched on.
class ChangeMaterialTexturesOnEnable : public engine::Component {
public:
    /// A texture given directly, or by its key among the track assets.
    struct TextureSwapEntry {
        static void Describe(engine::Schema<TextureSwapEntry>& p_schema);

        std::string TextureName;
        std::shared_ptr<engine::Texture> Texture;
        std::string TexturePath;
    };

    static void Describe(engine::Schema<ChangeMaterialTexturesOnEnable>& p_schema);

private:
    void OnEnable() override { Start(SwapTextures()); }
    engine::Routine SwapTextures();

    engine::Handle<engine::MeshRenderer> m_targetRenderer;
    std::vector<TextureSwapEntry> m_textureSwaps;
};

}  // namespace Fenwold::Velmora::Utils
