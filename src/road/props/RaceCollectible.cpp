/*
 * Runs a pickup through its states: the mover's event makes it available or hidden, Collect turns
 * an available one into a collected one, and Update hides it once its particles have had their
 * time. SetState is the single place that matches mesh, particles and collider to the state. The
 * size of the parts follows the cockpit view separately, through PickupScaler.
 */
#include "road/props/RaceCollectible.h"

#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "engine/contacts/Collider.h"
#include "engine/scene/Schema.h"
#include "road/car/RoadRace.h"
#include "road/props/Collidable.h"
#include "road/props/PropAutoMover.h"

namespace velmora {

namespace {

const RoadRace& Race() {
    return *RoadRace::Current();
}

// False when the scene has no scaler, so a caller that gets true may use PickupScaler::Current()
// without a check.
bool IsFirstPerson() {
    const auto scaler = PickupScaler::Current();
    return scaler && scaler->InFirstPerson();
}

}  // namespace

void RaceCollectible::Describe(engine::Schema<RaceCollectible>& p_schema) {
    p_schema.Field("go_particle", &RaceCollectible::m_goParticle).Required();
    p_schema.Field("go_mesh", &RaceCollectible::m_goMesh).Required();
    p_schema.Field("seconds_before_disappearing", &RaceCollectible::m_secondsBeforeDisappearing);
}

// The collider and the mover are used later without a check, so a pickup needs both on its object.
// A Collidable is optional.
void RaceCollectible::OnCreate() {
    m_collider = Get<engine::SphereCollider>();
    m_mover = Get<PropAutoMover>();
    m_mover->OnPropActivate.Add(this, &RaceCollectible::OnPropActivate);
    if (const auto collidable = Get<Collidable>()) {
        collidable->SetRaceCollectible(this);
    }
    // The flag is ignored because ApplyViewScale asks the scaler itself.
    PickupScaler::OnSetScale.Add(this, [this](bool) { ApplyViewScale(); });
}

void RaceCollectible::OnPropActivate(bool p_active) {
    SetState(p_active ? CollectibleState::Available : CollectibleState::Hidden);
    // The view may have changed since this copy was last in use, so its pose is set again.
    if (p_active) {
        ApplyViewScale();
    }
}

void RaceCollectible::Collect() {
    if (m_state != CollectibleState::Available) {
        return;
    }
    // The state changes before OnCollect runs, so a further call to Collect from there or from a
    // second contact returns at the check above.
    SetState(CollectibleState::Collected);
    m_secondsSinceCollected = 0.0f;
    OnCollect();
    if (m_collectOnce) {
        m_mover->SetCollectedFlag(true);
    }
}

void RaceCollectible::Update() {
    if (m_state == CollectibleState::Collected) {
        m_secondsSinceCollected += engine::Time::Delta();
        // With a limit of 0.5 seconds and frames of 0.2, the pickup is hidden on the third update,
        // at 0.6. A limit of 0 hides it on the first.
        if (m_secondsSinceCollected >= m_secondsBeforeDisappearing) {
            SetState(CollectibleState::Hidden);
        }
    }
}

void RaceCollectible::SetState(CollectibleState p_state) {
    m_state = p_state;
    // In the cockpit a collected pickup shows neither mesh nor particles.
    m_goParticle->SetActive(p_state == CollectibleState::Collected && !IsFirstPerson());
    m_goMesh->SetActive(p_state == CollectibleState::Available);
    m_collider->SetEnabled(p_state == CollectibleState::Available);
}

void RaceCollectible::ApplyViewScale() {
    const std::optional<PickupPose> pose =
        IsFirstPerson() ? PickupScaler::Current()->PoseInCockpit(ThisCollectibleType()) : std::nullopt;
    if (pose) {
        SetPartsPose(pose->Scale, pose->Offset);
    } else {
        SetPartsPose(engine::Vec3(1.0f), engine::Vec3(0.0f));
    }
}

// Replaces the local scale and position of both parts, so an offset set on them in the template
// does not survive the first activation.
void RaceCollectible::SetPartsPose(engine::Vec3 p_scale, engine::Vec3 p_offset) {
    for (const auto& part : {m_goParticle, m_goMesh}) {
        part->SetLocalScale(p_scale);
        part->SetLocalPosition(p_offset);
    }
}

// Plays no sound here, unlike fuel and nitro.
void RaceCoin::OnCollect() {
    Race().CollectCoin();
}

void RaceFuel::OnCollect() {
    Race().CollectFuel();
    Sonvale::Play("sfx_ui_getgas");
}

void RaceNitro::OnCollect() {
    Race().CollectNitro();
    Sonvale::Play("sfx_ui_getnitro");
}

}  // namespace velmora
