/*
 * Sets a race car up and steps it. Each `Update` runs nitro, sideways motion and engine in that
 * order, then feeds the results to the view, the contact-free place, the race order and the drift
 * timer. Speed getters pass the engine to the property manager and give 0 while there is no
 * engine, but `Update` needs both engine and view. Activation subscribes to the lap, tyre and
 * impulse events, so the view must be set before it.
 */
#include "race/cars/BaseCar.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/effects/CarFeedback.h"
#include "race/views/ICarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/tyres/TireBoundsListener.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

// A starting capacity and not a limit: a ninth contact makes the vector grow.
constexpr std::size_t kMostContactsAtOnce = 8;

}  // namespace

BaseCar::BaseCar(engine::Handle<CurvePosition> p_evaluator, std::unique_ptr<ICarPropertyManager> p_propertyManager)
    : m_curvePosition(p_evaluator), m_propertyManager(std::move(p_propertyManager)) {
    const GxApplication& race = *GxApplication::Instance();
    // The derived part of the car does not exist yet, so a virtual call made on the car from here
    // would run the `BaseCar` version.
    m_curvePosition->SetReferenceCar(this);
    m_curveTolerance = race.Configuration()->CurveTolerance;
    m_driftSpeedTolerance = race.Configuration()->DriftSpeedToleranceKPH;
    m_collisionMap.reserve(kMostContactsAtOnce);
    // Subscribing here rather than in `OnActivation` means that a car that was never activated is
    // stopped at the results too.
    race.Game()->onResultsShown.Add(this, &BaseCar::HandleGameFinish);
}

BaseCar::~BaseCar() = default;

void BaseCar::SetView(engine::Handle<ICarTrackView> p_view) {
    m_trackView = p_view;
    // The feedback is optional, and `Update` checks for it; the view itself is dereferenced here
    // and must not be null.
    m_carFeedback = p_view->CarTransform().GetInChildren<CarFeedback>();
    p_view->SetController(this);
}

void BaseCar::SetBaseData(const CarData& p_data) {
    m_propertyManager->SetBaseCarData(p_data);
}

void BaseCar::SetCarModel(std::shared_ptr<CarModel> p_model) {
    m_propertyManager->SetCarModel(std::move(p_model));
}

std::unique_ptr<CarEngine> BaseCar::CreateEngine() {
    return std::make_unique<CarEngine>(*this);
}

void BaseCar::InitializeEngine() {
    m_engine = CreateEngine();
    if (const auto& dirt = GxApplication::Instance()->Track()->BaseTerrainFrictionData()) {
        m_engine->SetTerrainData(*dirt);
    }
}

void BaseCar::InitializeModel(const engine::Object& p_template) {
    m_trackView->InitializeModel(p_template);
    // The light stays on until the first `Update` sets it from the engine.
    m_trackView->SetBrakeLightOn(true);
}

// A call with false clears the flag and leaves the timer and the subscriptions as they are.
void BaseCar::SetIsActive(bool p_active) {
    m_isActive = p_active;
    if (p_active) {
        OnActivation();
    }
}

void BaseCar::OnActivation() {
    m_lapTimeCounter.StartTimer();
    m_curvePosition->onLapChange.Add(this, &BaseCar::HandleLapChange);
    m_trackView->TireListener()->onTireChanged.Add(this, &BaseCar::OnTireChanged);
    m_lateralController.OnImpulseFinish.Add(this, &BaseCar::RegainControl);
}

// With 3 laps in all, reaching lap 3 still calls `LapTimer` and reaching lap 4 does not, but
// listeners hear of both.
void BaseCar::HandleLapChange(int p_newLap) {
    if (p_newLap <= GxApplication::Instance()->Game()->TotalLaps()) {
        m_lapTimeCounter.LapTimer();
    }
    OnLapChange.Raise(p_newLap);
}

void BaseCar::OnTireChanged(bool /*p_insideCurb*/, bool p_insideDirt) {
    m_engine->ReverseEngine().SetIsAccelerating(p_insideDirt);
    if (!p_insideDirt) {
        m_engine->RefreshGears();
    }
}

void BaseCar::HandleGameFinish() {
    m_isActive = false;
    // From here `IsAccelerating` answers false whatever the engine does.
    m_accelOverride = false;
    m_trackView.As<engine::Component>()->SetEnabled(false);
    m_curvePosition->SetEnabled(false);
}

void BaseCar::Update() {
    // Nitro goes first so that, when it runs out in this step, the engine already steps without
    // it.
    if (IsNitroOn()) {
        UpdateNitro();
    }
    m_lateralController.Update();
    m_engine->UpdateEngine();
    if (m_carFeedback) {
        m_carFeedback->Speed = m_engine->CurrentSpeed();
    }
    m_trackView->SetBrakeLightOn(m_engine->IsBrakeLightOn());
    // During a contact the saved place stays frozen, which lets `RestoreLateralOffset` return the
    // car to where it was before.
    if (!m_isColliding) {
        RememberContactFreePlace();
    }
    VerifyTrackPosition();
    UpdateDriftTimer();
}

void BaseCar::VerifyTrackPosition() {
    GameManager& game = *GxApplication::Instance()->Game();
    if (!game.HasGameStarted()) {
        return;
    }
    BaseCar* ahead = game.GetNextCar(m_racePosition);
    // The comparison is strict, so two cars level at 1.25 laps keep their order. At most one swap
    // is requested in a step.
    if (ahead && CurrentTravelled() > ahead->CurrentTravelled()) {
        game.SwitchCarPosition(*this, *ahead);
    }
}

void BaseCar::UpdateDriftTimer() {
    if (!GxApplication::Instance()->Configuration()->DriftOnTolerance) {
        return;
    }
    if (m_driftTimerRunning) {
        m_driftTimer += TimeManager::deltaTime();
        // Once set, the flag holds until the timer stops, even if a new surface raises the
        // tolerance. With a tolerance of 0.5 s and steps of 0.2 s, the drift starts in the third
        // step, at 0.6 s.
        m_isDriftingFromTimer = m_isDriftingFromTimer || m_driftTimer >= DriftTimeTolerance();
    } else {
        m_driftTimer = 0.0f;
        m_isDriftingFromTimer = false;
    }
}

int BaseCar::CompareTo(const BaseCar* p_other) const {
    // Position 1 against position 4 gives -3, clamped to -1.
    return p_other ? engine::Clamp(m_racePosition - p_other->m_racePosition, -1, 1) : 1;
}

float BaseCar::CurrentTravelled() const {
    return m_curvePosition->TravelledPercentage();
}

float BaseCar::CurrentSpeed() const {
    return m_engine ? m_propertyManager->GetCurrentSpeed(*m_engine) : 0.0f;
}

float BaseCar::CurrentSpeedKPH() const {
    return m_engine ? m_propertyManager->GetCurrentSpeedKPH(*m_engine) : 0.0f;
}

float BaseCar::CurrentSpeedKPHMasked() const {
    return m_engine ? m_propertyManager->GetCurrentSpeedKPHMasked(*m_engine) : 0.0f;
}

float BaseCar::NormalizedSpeed() const {
    return m_engine ? m_propertyManager->GetNormalizedSpeed(*m_engine) : 0.0f;
}

float BaseCar::MaxSpeed() const {
    return m_engine ? m_propertyManager->GetCarMaxSpeed() : 0.0f;
}

float BaseCar::MaxSpeedKPH() const {
    return m_engine ? m_propertyManager->GetCarMaxSpeedKPH() : 0.0f;
}

float BaseCar::MaxTurningStrength() const {
    return m_engine ? m_propertyManager->GetMaxTurningStrength() : 0.0f;
}

float BaseCar::GetCurrentTurningStrength() const {
    return m_engine ? m_propertyManager->GetTurningStrength(*m_engine) : 0.0f;
}

void BaseCar::ApplySpeedBoost(float p_speedKPH, bool p_override) {
    if (p_override) {
        m_engine->OverrideSpeedKPH(p_speedKPH);
    } else {
        m_engine->ApplySpeedBostKPH(p_speedKPH);
    }
}

bool BaseCar::CanUseNitro() const {
    return m_propertyManager->RemainingNitroUses() > 0 && GxApplication::Instance()->Game()->HasGameStarted();
}

void BaseCar::DoNitro() {
    // Asking again while nitro burns is ignored and does not count as a failure, so `OnNitroFail`
    // stays silent.
    if (IsNitroOn()) {
        return;
    }
    if (!CanUseNitro()) {
        OnNitroFail.Raise();
        return;
    }
    // Nitro is lit before the use is spent, so listeners to `OnNitro` find it already on.
    StartNitro();
    SpendNitroUse();
}

void BaseCar::StartNitro() {
    SetIsNitroOn(true);
    m_nitroTimer = m_propertyManager->GetNitroDuration();
}

void BaseCar::SpendNitroUse() {
    m_propertyManager->SetRemainingNitroUses(m_propertyManager->RemainingNitroUses() - 1);
    OnNitro.Raise(m_propertyManager->RemainingNitroUses());
}

void BaseCar::UpdateNitro() {
    m_nitroTimer -= TimeManager::deltaTime();
    // The end falls on a whole step: a duration of 1 s with steps of 0.4 s leaves 0.6, 0.2 and
    // then -0.2, and stops there.
    if (m_nitroTimer <= 0.0f) {
        SetIsNitroOn(false);
        OnNitroEnd.Raise(m_propertyManager->RemainingNitroUses());
    }
}

void BaseCar::SetIsNitroOn(bool p_on) {
    m_engine->SetIsNitroOn(p_on);
    m_trackView->SetNitroOn(p_on);
}

void BaseCar::ApplyLateralImpact(float p_force, float p_forceSign) {
    // Used when the sign is 0: a car 2 m right of the centre is pushed left, and one exactly on
    // the centre line is pushed right.
    const float towardsCentre = LateralOffset() > 0.0f ? -1.0f : 1.0f;
    m_lateralController.ApplyForce(p_force * (p_forceSign == 0.0f ? towardsCentre : p_forceSign));
    // This also makes `IsDrifting` true, until the end of the impulse calls `RegainControl`.
    m_lostControl = true;
}

float BaseCar::GetCarWidth() const {
    return m_trackView->Width();
}

}  // namespace velmora
