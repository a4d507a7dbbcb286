/*
 * Does the work that track views of cars share: building the model, finding its parts, and passing
 * offsets and contacts on to the car. `CreateModel` comes first, `AttachModel` looks up parts in
 * that instance, and `ListenToContacts` needs the collider found there. The controller must be set
 * before the last two, as both use it.
 */
#include "race/views/ICarTrackView.h"

#include "progression/StaticData.h"
#include "race/cars/BaseCar.h"
#include "race/collisions/CarCollidable.h"
#include "race/collisions/CollisionDetector.h"
#include "race/effects/CarAnimationController.h"
#include "race/effects/WheelSpinner.h"
#include "road/tyres/TireBoundsListener.h"

namespace velmora {

RoadCar* ICarTrackView::CarOnRoad() const {
    return Controller().Get();
}

float ICarTrackView::LateralOffset() const {
    return Controller()->LateralOffset();
}

void ICarTrackView::SetLateralOffset(float p_offset) {
    Controller()->ForceLateralOffset(p_offset);
}

void ICarTrackView::ApplyLateralImpact(float p_force, float p_sign) {
    // Unlike the offset methods, this one does nothing when there is no controller.
    if (const engine::Handle<BaseCar> car = Controller()) {
        car->ApplyLateralImpact(p_force, p_sign);
    }
}

engine::Object& ICarTrackView::CreateModel(const engine::Object& p_template) {
    if (m_modelInstance) {
        // The old model goes at once, so that it never hangs beside the new one.
        engine::DestroyNow(*m_modelInstance);
    }
    m_model = CarTransform().Find("model");
    m_modelTemplate = &p_template;
    m_modelInstance = engine::Instantiate(p_template, *m_model);
    // The camera mirrors the whole picture in a mirrored race; this turns the car's lettering back.
    m_modelInstance->Find("root")->SetLocalScale({StaticData::MirrorMode() ? -1.0f : 1.0f, 1.0f, 1.0f});
    return *m_modelInstance;
}

void ICarTrackView::AttachModel() {
    engine::Object& instance = *m_modelInstance;
    m_animController = instance.Add<CarAnimationController>();
    m_collider = instance.GetInChildren<engine::Collider>();
    m_modelCollidable = instance.Get<CarCollidable>();
    m_modelCollidable->Initialize(this);
    // The brake light is optional: `ShowBrakeLight` does nothing for a model without this child.
    m_brakeLight = instance.Find("root/sub_root/brake_lights");
    m_nitroAnimation.InitNitroAnimation(instance, !Controller()->IsPlayer());

    m_tireListener = CarTransform().Get<TireBoundsListener>();
    m_tireListener->Initialize();
    m_wheels = CarTransform().Get<WheelSpinner>();
}

void ICarTrackView::ListenToContacts() {
    engine::Object& holder = m_collider->GetObject();
    // A detector already on the collider's object is reused, so that one object does not end up
    // with two of them.
    const engine::Handle<CollisionDetector> existing = holder.Get<CollisionDetector>();
    CollisionDetector& detector = existing ? *existing : holder.Add<CollisionDetector>();
    BaseCar* const car = Controller().Get();
    detector.Owner = car;
    detector.onTriggerEnter.Add(car, &BaseCar::Collided);
    detector.onTriggerStay.Add(car, &BaseCar::CollidedStay);
    detector.onTriggerExit.Add(car, &BaseCar::CollidedExit);
}

void ICarTrackView::ShowBrakeLight(bool p_on) {
    if (m_brakeLight) {
        m_brakeLight->SetActive(p_on);
    }
}

void ICarTrackView::RememberPlace() {
    m_lastFramePosition = CarTransform().Position();
}

}  // namespace velmora
