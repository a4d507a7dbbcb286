/*
 * Passes the engine's three trigger callbacks on as public events, so that other objects can
 * listen to this collider without overriding anything. Contacts are not filtered here: a listener
 * receives the other collider and decides whether it matters.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BaseCar;

/// Turns the contacts of its object's collider into events.
class CollisionDetector : public engine::Component {
public:
    engine::Handle<BaseCar> Owner;

    engine::Event<engine::Collider&> onTriggerEnter;
    engine::Event<engine::Collider&> onTriggerStay;
    engine::Event<engine::Collider&> onTriggerExit;

protected:
    void OnTriggerEnter(engine::Collider& p_other) override { onTriggerEnter.Raise(p_other); }
    void OnTriggerStay(engine::Collider& p_other) override { onTriggerStay.Raise(p_other); }
    void OnTriggerExit(engine::Collider& p_other) override { onTriggerExit.Raise(p_other); }
};

}  // namespace velmora
