#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
class RenderTarget;
class Text;
}  // namespace engine

namespace velmora {

/// The first three cars of the race on the results' podium, each over its driver's name: a camera films copies of
/// them, standing in a studio away from the road, into a picture on the canvas.
class PodiumCars : public engine::Component {
public:
    static void Describe(engine::Schema<PodiumCars>& p_schema);

private:
    void OnEnable() override;
    void LateUpdate() override;

    void StandCars();
    void FitPictureToScreen();

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::Image> m_picture;
    /// First, second and third: where each car stands, turned to the camera.
    std::vector<engine::Handle<engine::Object>> m_stands;
    std::vector<engine::Handle<engine::Text>> m_names;
    std::shared_ptr<engine::RenderTarget> m_target;
};

}  // namespace velmora
