#pragma once

#include "engine/contacts/Collider.h"
#include "race/effects/NitroAnimationController.h"
#include "road/car/RoadCar.h"

namespace velmora {

class BaseCar;
class CarAnimationController;
class CarCollidable;
class TireBoundsListener;
class WheelSpinner;

/// What a car needs of the component that shows it, and the model that the player's view and a rival's both carry.
/// A view's object has a child "model", which the view turns and under which it puts the car.
class ICarTrackView : public RoadCarView {
public:
    /// How far above the road a car rides, in metres.
    static constexpr float kRideHeight = 0.067f;

    ~ICarTrackView() override = default;

    virtual engine::Handle<BaseCar> Controller() const = 0;
    RoadCar* CarOnRoad() const override;
    /// Refuses, with an error, a car of the wrong kind.
    virtual void SetController(engine::Handle<BaseCar> p_car) = 0;
    virtual engine::Object& CarTransform() const = 0;
    virtual void InitializeModel(const engine::Object& p_template) = 0;
    virtual void SetBrakeLightOn(bool p_on) = 0;
    void SetNitroOn(bool p_on) { m_nitroAnimation.SetNitroOn(p_on); }
    /// A rival shows neither of these.
    virtual void SetTurningDirection(float /*p_direction*/) {}
    virtual void PlayNitroSmoke() {}

    /// Of the model's collider, in the world.
    engine::Bounds Bounds() const { return m_collider->GetBounds(); }
    float Width() const { return m_collider->BoundsSize().x; }
    float Length() const { return m_collider->BoundsSize().z; }
    /// Where the view was last placed.
    engine::Vec3 LastFramePosition() const { return m_lastFramePosition; }

    /// These three are the car's.
    float LateralOffset() const;
    void SetLateralOffset(float p_offset);
    void ApplyLateralImpact(float p_force, float p_sign);

    /// The copy of the car's template.
    engine::Handle<engine::Object> ModelTransform() const override { return m_modelInstance; }
    /// The template that the model was copied from, for a picture of the car away from the road.
    engine::Handle<const engine::Object> ModelTemplate() const { return m_modelTemplate; }
    engine::Handle<CarCollidable> ModelCollidable() const { return m_modelCollidable; }
    engine::Handle<TireBoundsListener> TireListener() const { return m_tireListener; }
    engine::Handle<WheelSpinner> Wheels() const { return m_wheels; }
    engine::Handle<CarAnimationController> AnimController() const { return m_animController; }

protected:
    /// Puts a copy of the template under "model", in place of any car that is there.
    engine::Object& CreateModel(const engine::Object& p_template);
    /// Finds the model's parts, and readies its effects and the tyres.
    void AttachModel();
    /// From now on the car hears of the model's contacts.
    void ListenToContacts();
    void ShowBrakeLight(bool p_on);
    void RememberPlace();

    engine::Handle<engine::Object> m_model;
    engine::Handle<engine::Collider> m_collider;
    engine::Handle<WheelSpinner> m_wheels;
    NitroAnimationController m_nitroAnimation;

private:
    engine::Handle<engine::Object> m_modelInstance;
    engine::Handle<const engine::Object> m_modelTemplate;
    engine::Vec3 m_lastFramePosition{0.0f};
    engine::Handle<engine::Object> m_brakeLight;
    engine::Handle<CarCollidable> m_modelCollidable;
    engine::Handle<TireBoundsListener> m_tireListener;
    engine::Handle<CarAnimationController> m_animController;
};

}  // namespace velmora
