/*
 * Renders the template "cars/<car id>" as a 512 by 256 portrait, checking for an empty id or a
 * missing template before loading, since the loaded template is dereferenced at once.
 */
#include "progression/paint/CarPreview.h"

#include "engine/render/Portrait.h"
#include "engine/scene/Object.h"

namespace velmora {
namespace {

const engine::Vec2 kViewDegrees(-14.0f, 232.0f);
constexpr int kHeightPixels = 256;

}  // namespace

std::shared_ptr<engine::Texture> CarPreview(std::string_view p_carId) {
    const std::string name = "cars/" + std::string(p_carId);
    if (p_carId.empty() || !engine::Assets::HasTemplate(name)) {
        return nullptr;
    }
    return engine::MakePortrait(*engine::Assets::LoadTemplate(name), kViewDegrees, 2 * kHeightPixels, kHeightPixels);
}

}  // namespace velmora
