#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
class RenderTarget;
class Text;
}  // namespace engine

namespace velmora {

/// On a car model that dresses itself for its driver, as a formula car does for its pilot. The podium asks the car in
/// the race for its driver, and leaves a copy's colours to it.
class IPodiumCarModel {
public:
    virtual ~IPodiumCarModel() = default;

    /// The driver's name as the rankings show it, or none where the car shows nobody.
    virtual std::optional<std::string> PodiumName() const = 0;
    /// Dresses a copy of the model's template, which has an `IPodiumCarModel` of its own, as this car is dressed.
    virtual void DressPodiumCopy(engine::Object& p_copy) const = 0;
};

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
