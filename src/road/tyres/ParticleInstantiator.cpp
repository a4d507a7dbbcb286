/*
 * Chooses and drives the particle trails behind a car's two tyres. Entering a new road segment or
 * moving a tyre on or off the dirt selects an effect for its trail, and Update then switches the
 * trails on by speed or drifting and turns them with the model. Effects are copied at first need
 * and kept in their trail for reuse. Nothing is selected until the first segment has been stored.
 */
#include "road/tyres/ParticleInstantiator.h"

#include <algorithm>

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Schema.h"
#include "road/car/RoadCar.h"
#include "road/curve/CurvePosition.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {

void ParticleInstantiator::Effect::SetEmitting(bool p_emitting) {
    // The emitters are told only about changes, so calling this each frame is cheap.
    if (std::exchange(emitting, p_emitting) != p_emitting) {
        for (const auto& emitter : emitters) {
            emitter->SetEmitting(p_emitting);
        }
    }
}

void ParticleInstantiator::Trail::Select(const TrackParticle& p_ground, engine::Object& p_parent) {
    // Taken before the early return, because two grounds may share a particle and still differ in
    // tolerance.
    speedTolerance = p_ground.SpeedTolerance;
    if (current && effects.at(*current).original == p_ground.Particle) {
        return;
    }
    // The old effect has to be silenced while current still points to it; after the reset it could
    // no longer be reached.
    SetEmitting(false);
    current.reset();
    if (!p_ground.Particle) {
        return;
    }
    current =
        static_cast<std::size_t>(std::ranges::find(effects, p_ground.Particle, &Effect::original) - effects.begin());
    // find returns the end for a new particle, so with two effects stored the index is 2, just
    // where push_back puts the copy.
    if (*current == effects.size()) {
        const engine::Object& copy = *engine::Instantiate(*p_ground.Particle, p_parent);
        // Recorded as emitting so that the next line counts as a change and reaches the emitters;
        // with false it would be skipped.
        effects.push_back({p_ground.Particle, copy.GetAllInChildren<engine::ParticleEmitter>(), true});
        SetEmitting(false);
    }
}

void ParticleInstantiator::Trail::SetEmitting(bool p_emitting) {
    if (current) {
        effects.at(*current).SetEmitting(p_emitting);
    }
}

void ParticleInstantiator::Trail::SetPaused(bool p_paused) {
    // Goes through the effects not selected as well, since their earlier particles may still be in
    // the air.
    for (const Effect& effect : effects) {
        for (const auto& emitter : effect.emitters) {
            p_paused ? emitter->Pause() : emitter->Play();
        }
    }
}

void ParticleInstantiator::Describe(engine::Schema<ParticleInstantiator>& p_schema) {
    // Despite its name this is a factor on the model's yaw, as FollowModelYaw shows.
    p_schema.Field("particle_angle_offset", &ParticleInstantiator::m_particleAngleOffset);
}

void ParticleInstantiator::Initialize() {
    m_view = Get<RoadCarView>();
    if (!m_view) {
        engine::LogError(
            "ParticleInstantiator::GetBaseCar Couldn't find EnemyCarTrackView or PlayerCarTrackView. "
            "ParticleInstantiator USES SELF-DESTRUCT.");
        engine::Destroy(*this);
        return;
    }
    TireBoundsListener::Initialize();
    GxApplication::Instance()->GetRaceDataManager()->OnInitializeTexture.Add(
        this, &ParticleInstantiator::OnInitializeTexture);
    TimeManager::AddPauseListener({this, &ParticleInstantiator::OnPause});

    for (const char* path : {"root/sub_root/nitro/square_glow", "root/sub_root/nitro/square_glow_2"}) {
        // A model without one of these glows is accepted; those found start hidden and are kept to
        // be turned with the trails.
        if (const auto glow = m_view->ModelTransform()->Find(path)) {
            glow->SetActive(false);
            m_nitroParticles.push_back(glow);
        }
    }
}

RoadCar* ParticleInstantiator::Car() const {
    return m_view ? m_view->CarOnRoad() : nullptr;
}

void ParticleInstantiator::OnInitializeTexture(const SplineTextureInfo& p_segment,
                                               const std::shared_ptr<engine::Texture>&) {
    EnterSegment(p_segment);
}

void ParticleInstantiator::EnterSegment(const SplineTextureInfo& p_segment) {
    // Stored first, because HandleTireChange does nothing without it.
    m_textureInfo = p_segment;
    Car()->SetDriftTimeCurveTolerance(p_segment.TrackInfo->InsideTrack.DriftCurveTimeTolerance);
    Car()->SetDriftTimeStraightTolerance(p_segment.TrackInfo->InsideTrack.DriftStraightTimeTolerance);
    HandleTireChange(m_left);
    HandleTireChange(m_right);
}

// The trail is chosen by the tyre's address, so callers must pass m_left or m_right itself and not
// a copy. On dirt, the car's lateral offset decides which side's ground applies.
void ParticleInstantiator::HandleTireChange(const Tyre& p_tyre) {
    if (!m_textureInfo) {
        return;
    }
    TireBoundsListener::HandleTireChange(p_tyre);
    const TrackParticle& ground =
        p_tyre.atDirt ? TrackInfo()->OutsideAt(Car()->LateralOffset()) : TrackInfo()->InsideTrack;
    (&p_tyre == &m_left ? m_leftTrail : m_rightTrail).Select(ground, *p_tyre.parent);
}

void ParticleInstantiator::OnPause(bool p_paused) {
    m_leftTrail.SetPaused(p_paused);
    m_rightTrail.SetPaused(p_paused);
}

void ParticleInstantiator::OnDisable() {
    m_leftTrail.SetEmitting(false);
    m_rightTrail.SetEmitting(false);
}

void ParticleInstantiator::Update() {
    const RoadCar* car = Car();
    if (!m_textureInfo || !car) {
        return;
    }
    const engine::Vec3 position = GetObject().Position();
    // Behind the origin or too far ahead, the trails are stopped and the rest of the update is
    // skipped.
    if (position.z < 0.0f || position.z > TireBoundsNotifier::kFarthestDepth) {
        OnDisable();
        return;
    }
    const RaceDataManager& race = *GxApplication::Instance()->GetRaceDataManager();
    const SplineTextureInfo* segment = race.GetTextureInfoForPercentage(car->Evaluator()->CurrentPercent());
    if (segment && segment->SplinePosition != m_textureInfo->SplinePosition) {
        EnterSegment(*segment);
    }
    // A car at x = 3 with a lateral offset of 1 puts the centre at 2. This comes before the
    // cockpit check, so the tyres' ground is still followed in that view.
    m_left.notifier->SetCenterOfTheTrack(position.x - car->LateralOffset());
    m_right.notifier->SetCenterOfTheTrack(position.x - car->LateralOffset());
    if (m_view->IsInCockpitView()) {
        return;
    }
    const float speed = car->CurrentSpeedKPH();
    for (Trail* trail : {&m_leftTrail, &m_rightTrail}) {
        // Each trail has its own tolerance: at 120 km/h a tyre on ground with 50 emits while one
        // with 200 does not, unless the car drifts.
        trail->SetEmitting(car->IsDrifting() || speed > trail->speedTolerance);
    }
    if (const std::optional<float> yaw = m_view->ModelYaw()) {
        FollowModelYaw(*yaw);
    }
}

void ParticleInstantiator::FollowModelYaw(float p_modelYaw) {
    // Brings the yaw into the half-turn either side of zero before it is scaled: 350 becomes -10,
    // which with a factor of 0.5 gives 180 + 5 = 185 degrees. Scaling 350 itself would give 5.
    const float yaw = engine::DeltaAngle(0.0f, p_modelYaw);
    if (std::exchange(m_cachedRotationY, yaw) == yaw) {
        return;
    }
    const engine::Quat backwards = engine::AngleAxis(180.0f - yaw * m_particleAngleOffset, engine::kUp);
    LeftParent()->SetLocalRotation(backwards);
    RightParent()->SetLocalRotation(backwards);
    for (const auto& glow : m_nitroParticles) {
        glow->SetLocalRotation(backwards);
    }
}

}  // namespace velmora
