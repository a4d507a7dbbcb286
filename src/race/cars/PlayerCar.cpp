/*
 * Drives the player's car through each step: input and then the corner's push move the lateral
 * offset, fuel is burnt, and drift, gears and shakes follow before the base car's own update.
 * Steering comes before the corner because the hard-turn test compares the push with the input
 * that steering has stored. Hits are sorted by the kind of object, and those with props and cars
 * are reported with a strength. SetCarModel has to come before the first update, as it creates the
 * gearbox and the tank.
 */
#include "race/cars/PlayerCar.h"

#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"
#include "progression/tuning/CarData.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/IRaceHud.h"
#include "race/ResourceMapper.h"
#include "race/collisions/CarCollidable.h"
#include "race/collisions/IPlayerTrigger.h"
#include "race/effects/CarAnimationController.h"
#include "race/effects/CarShaderEffects.h"
#include "race/input/InputHandler.h"
#include "race/rivals/EnemyCar.h"
#include "race/stats/UpgradeManager.h"
#include "race/views/PlayerCarTrackView.h"
#include "road/curve/CurvePosition.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

namespace {

constexpr float kCoastingSteeringFactor = 1.06f;
/// How far the model leans into a corner that the player does not steer through.
constexpr float kUnsteeredLean = 0.3f;
constexpr float kCurveForceReferenceKPH = 100.0f;
constexpr float kWeakShakeFromKPH = 300.0f;
constexpr float kDirtShakeFromKPH = 25.0f;
/// How far ahead and behind the slope is compared, as a share of a lap.
constexpr float kSlopeProbePercent = 0.00012f;

GxApplication& TheRace() {
    return *GxApplication::Instance();
}

}  // namespace

PlayerCar::PlayerCar(engine::Handle<CurvePosition> p_evaluator)
    : BaseCar(p_evaluator, std::make_unique<BaseCarPropertyManager>()) {}

void PlayerCar::SetBaseData(const CarData& p_data) {
    BaseCar::SetBaseData(p_data);
    PropertyManager().SetUpgradeValues(TheRace().Upgrades()->GetUpgradeValues());
}

void PlayerCar::SetCarModel(std::shared_ptr<CarModel> p_model) {
    BaseCar::SetCarModel(p_model);
    m_gearBox.emplace(PropertyManager().BaseCarData().RPMCurve);
    // Emplacing destroys an earlier tank together with its events, so the handler is added to each
    // new one. The capacity is handed over as a number, and a maximum that changes later does not
    // reach this tank.
    m_fuelTank.emplace(PropertyManager().GetMaxFuel(), TheRace().Configuration());
    m_fuelTank->OnOutOfFuel.Add(this, &PlayerCar::HandleOutOfFuel);
    // A model without nitro of its own gets the base's, uses included.
    SetNitroData(p_model->NitroData ? p_model->NitroData : ResourceMapper::Instance()->BaseNitroData());
}

void PlayerCar::SetNitroData(std::shared_ptr<NitroEngineData> p_data) {
    if (p_data) {
        PropertyManager().SetNitroData(std::move(p_data));
    }
}

// Needs an existing engine, which is told at once. SetNitroData only stores its data, and
// InitializeEngine passes the word on to the engine.
void PlayerCar::SetSlopeData(std::shared_ptr<SlopeEngineData> p_data) {
    PropertyManager().SetSlopeData(std::move(p_data));
    m_engine->UpdateSlopeData();
}

void PlayerCar::SetMotorData(Clips p_sounds, float p_minMotorPitch, float p_maxMotorPitch, engine::MixerGroup p_group) {
    m_motorSounds = std::move(p_sounds);
    m_minMotorPitch = p_minMotorPitch;
    m_maxMotorPitch = p_maxMotorPitch;
    m_engineAudioMixerGroup = std::move(p_group);
}

void PlayerCar::InitializeEngine() {
    BaseCar::InitializeEngine();
    m_engine->UpdateNitroData();
}

void PlayerCar::OnActivation() {
    BaseCar::OnActivation();
    const ICarPropertyManager& stats = PropertyManager();
    TheRace().Game()->onResultsShown.Add(this, &PlayerCar::OnResultsShown);
    OnNitroCollect.Add(this, &PlayerCar::CountNitroCollectInLap);
    TheRace().Hud()->SetNitroCount(stats.RemainingNitroUses());

    m_engine->UpdateSlopeData();
    m_engine->UpdateDriftingData(stats.GetDriftFrictionData());
    m_engine->SetLesserBrakingValues(stats.GetBrakingSpeedThreshold(), stats.GetLesserBrakingForce());
    m_engine->SteeringAccelFactor = stats.GetSteeringAccelFactor();
    m_engine->DriftingAccelFactor = stats.GetDriftingAccelFactor();
    // Worked out once per activation. GetCurrentCurveForce then scales it by speed and weather in
    // each step.
    m_curveForce = TheRace().GetRaceDataManager()->Data()->CurveForceFactor * TheRace().Configuration()->BaseCurveForce;
}

void PlayerCar::Update() {
    // Skips the base update too, so the car gets no further step once the results are up.
    if (m_afterResults) {
        return;
    }
    if (m_shaderSpecialEffect) {
        m_shaderSpecialEffect->Speed = CurrentSpeed();
    }
    if (IsActive()) {
        HandleInputs();
        HandleCurveForce();
        m_fuelTank->UpdateFuel(*m_engine);
    } else {
        // While the car is inactive the race alone decides on the throttle: released until the
        // finish, held after it.
        m_engine->SetIsAccelerating(TheRace().Game()->HasGameFinished());
        View()->SetTurningDirection(0.0f);
    }
    // Comes after the input and the corner, because it reads the last input and the hard-turn flag
    // that they write.
    UpdateDrift();
    m_gearBox->Update(NormalizedSpeed());
    UpdateShakes();
    BaseCar::Update();
}

void PlayerCar::HandleInputs() {
    if (TimeManager::isPaused()) {
        return;
    }
    if (LostControl()) {
        // The result is dropped, but the filter still takes a zero for each step without control,
        // so that steering from before the loss fades out of its window.
        ProcessAxisInput(0.0f);
        m_engine->SetIsAccelerating(true);
        m_lastPlayerInput = 0.0f;
        m_maxInputForce = 0.0f;
        View()->SetTurningDirection(0.0f);
    } else {
        const InputHandler& input = *TheRace().Input();
        m_engine->SetIsAccelerating(TheRace().Configuration()->RunOnRails || input.GetVerticalAxis() > 0.0f);
        Steer(input.GetHorizontalAxis());
    }
    // Read outside the branches above, so nitro can be asked for even while control is lost.
    // DoNitro makes its own checks.
    if (engine::Input::WasPressed(engine::Key::Y)) {
        DoNitro();
    }
}

void PlayerCar::Steer(float p_input) {
    const float fullLockStep = GetCurrentTurningStrength() * TimeManager::deltaTime();
    // The speed test also demands acceleration, so the throttle must be set before Steer is
    // called, as HandleInputs does.
    m_engine->IsSteering =
        IsAboveDriftSpeedTolerance() && std::abs(p_input) > TheRace().Configuration()->TiltSteeringThreshold;
    m_lastPlayerInput = p_input;
    // Kept unfiltered and without the coasting factor, for the hard-turn test. With a strength of
    // 5 and a step of 0.02 s, full lock is 0.1 m, and an input of 0.5 stores 0.05 m.
    m_maxInputForce = p_input * fullLockStep;

    // Off the throttle the same input moves the car 6% further.
    const float grip = m_engine->IsAccelerating() ? 1.0f : kCoastingSteeringFactor;
    m_lateralController.IncrementOffset(ProcessAxisInput(p_input) * fullLockStep * grip);
    // The curvature is still that of the previous step, as the corner is handled after steering.
    // Its sign is already reversed, so the minus turns the lean back: a corner of 0.5 degrees
    // leans the model by 0.15, and one of 1 degree or more by the full 0.3.
    const float lean = -kUnsteeredLean * engine::Clamp(m_lastCurvature, -1.0f, 1.0f);
    View()->SetTurningDirection(p_input == 0.0f ? lean : p_input);
}

float PlayerCar::ProcessAxisInput(float p_frameInput) {
    // A larger weather value averages over more time, so the car answers the steering later.
    const float window =
        TheRace().Configuration()->InputFilterWindowDuration + TheRace().Environment()->WeatherInputFilter();
    return m_steeringFilter.Process(p_frameInput, TimeManager::deltaTime(), window);
}

void PlayerCar::HandleCurveForce() {
    const GlobalConfiguration& configuration = *TheRace().Configuration();
    if (configuration.RunOnRails || LostControl()) {
        return;
    }
    const float curvature = Evaluator()->GetCurrentCurvatureHorizontal();
    float push = 0.0f;
    // Cleared first, so that a bend within the tolerance counts as a straight. DriftTimeTolerance
    // tests for exactly 0.
    m_lastCurvature = 0.0f;
    if (std::abs(curvature) > m_curveTolerance) {
        // The minus pushes the car out of the corner. With 30 degrees, a force of 4 and a step of
        // 0.02 s, the push is 0.02 * -0.5 * 4 = -0.04 m.
        push = TimeManager::deltaTime() * -std::sin(curvature * engine::kDegreesToRadians) * GetCurrentCurveForce();
        m_lateralController.IncrementOffset(push);
        m_lastCurvature = -curvature;
    }
    m_lastCurveLateralForce = push;

    // True when the push is the larger and points against the input. A push of -0.04 beats an
    // input of 0.03 but not one of 0.05, and without input the product is 0, so there is no hard
    // turn.
    const bool isLosingToTheCorner = std::abs(push) > std::abs(m_maxInputForce) && push * m_maxInputForce < 0.0f;
    m_isDriftingFromHardTurn = configuration.DriftOnHardTurn && isLosingToTheCorner && IsAboveDriftSpeedTolerance() &&
                               std::abs(m_lastPlayerInput) >= configuration.TiltDriftingThreshold;
}

float PlayerCar::GetCurrentCurveForce() const {
    // Grows in proportion to speed: nothing at rest, and twice as much at 200 km/h as at 100.
    return TheRace().Environment()->WeatherCurveFactor() * (CurrentSpeedKPH() / kCurveForceReferenceKPH) * m_curveForce;
}

void PlayerCar::UpdateDrift() {
    const bool isFastEnough = IsAboveDriftSpeedTolerance();
    m_driftTimerRunning =
        isFastEnough && std::abs(m_lastPlayerInput) >= TheRace().Configuration()->TiltDriftingThreshold;
    m_engine->IsDrifting = isFastEnough && IsDrifting();

    const engine::Handle<CarAnimationController> animations = View()->AnimController();
    // The exchange stands first so that the new state is stored even without an animation
    // controller. Past this test a drift has just begun or ended, so the animations below are
    // switched once and not in each step.
    if (std::exchange(m_lastDriftState, IsDrifting()) == IsDrifting() || !animations) {
        return;
    }
    if (IsDrifting()) {
        // An input of exactly 0 counts as right.
        animations->OverridePlay(m_lastPlayerInput < 0.0f ? ECarAnimation::DriftStartLeft
                                                          : ECarAnimation::DriftStartRight);
        animations->Play(ECarAnimation::ShakeMedium);
    } else {
        animations->Stop(ECarAnimation::ShakeMedium);
    }
}

void PlayerCar::UpdateShakes() {
    const engine::Handle<CarAnimationController> animations = View()->AnimController();
    if (!animations) {
        return;
    }
    const float speedKPH = m_engine->CurrentSpeedKPH();
    // Acts only when the limit is crossed, in either direction. Exactly 300 km/h is already fast.
    if (const bool isFast = speedKPH >= kWeakShakeFromKPH; isFast != m_hasHighSpeed) {
        m_hasHighSpeed = isFast;
        animations->SetPlaying(ECarAnimation::ShakeWeak, isFast);
    }
    // A slow car does not shake even on dirt. As m_isOnDirt remembers the surface, the shake
    // resumes when speed returns, and the IsPlaying test avoids a new Play in each step.
    if (speedKPH < kDirtShakeFromKPH) {
        animations->Stop(ECarAnimation::ShakeStrong);
    } else if (m_isOnDirt && !animations->IsPlaying(ECarAnimation::ShakeStrong)) {
        animations->Play(ECarAnimation::ShakeStrong);
    }
}

void PlayerCar::OnTireChanged(bool p_insideCurb, bool p_insideDirt) {
    BaseCar::OnTireChanged(p_insideCurb, p_insideDirt);
    m_isOnDirt = p_insideDirt;
    if (View()->AnimController()) {
        View()->AnimController()->SetPlaying(ECarAnimation::ShakeStrong, p_insideDirt);
    }
}

void PlayerCar::UpdateHUDValues() {
    // After the finish the gauges keep their last values. The second test covers a call before
    // SetCarModel, when there is no tank.
    if (TheRace().Game()->HasGameFinished() || !m_fuelTank) {
        return;
    }
    IRaceHud& hud = *TheRace().Hud();
    hud.SetRevCounter(m_rpmHelper.GetRPM());
    hud.SetFuelGauge(m_fuelTank->FuelLevelNormalized());
}

float PlayerCar::CurrentTravelled() const {
    return BaseCar::CurrentTravelled() + TheRace().Track()->TrackPlayerOffset();
}

float PlayerCar::GetTrackSlopeAngle() const {
    return Evaluator()->GetCurrentSlope();
}

float PlayerCar::GetSlopeDifference() const {
    const CurvePosition& position = *Evaluator();
    // Positive where the road bends upwards. On a lap of 5000 m the probes lie 0.6 m ahead and
    // behind, and slopes of 3 and 1 degrees there answer 2.
    return position.GetSlopeAt(position.CurrentPercent() + kSlopeProbePercent) -
           position.GetSlopeAt(position.CurrentPercent() - kSlopeProbePercent);
}

bool PlayerCar::IsAboveDriftSpeedTolerance() const {
    return m_engine->IsAccelerating() && m_engine->CurrentSpeedKPH() > DriftSpeedTolerance();
}

float PlayerCar::DriftTimeTolerance() const {
    return m_lastCurvature == 0.0f ? DriftTimeStraightTolerance() : DriftTimeCurveTolerance();
}

engine::Handle<PlayerCarTrackView> PlayerCar::PlayerView() const {
    return View().As<PlayerCarTrackView>();
}

void PlayerCar::DoNitro() {
    const GameManager& game = *TheRace().Game();
    // A call at the wrong moment is dropped silently, without the smoke or OnNitroFail.
    if (IsNitroOn() || !game.HasGameStarted() || game.HasGameFinished() || TimeManager::isPaused()) {
        return;
    }
    // Tried before the stored uses, so a free boost spends none of them, and it enters neither the
    // lap's count nor the game mode's events.
    if (HasFreeBoost()) {
        StaticData::AlreadyUseBoost = true;
    } else if (CanUseNitro()) {
        SpendNitroUse();
        ++m_lapCounts.NitrosUsedInLap;
        CurrentGameMode().OnRoadEvent(RoadEvent::NitroUse);
    } else {
        engine::Log(engine::LogLevel::Info, "Call Nitro Fail");
        View()->PlayNitroSmoke();
        OnNitroFail.Raise();
        return;
    }
    engine::Log(engine::LogLevel::Info, "Call Nitro Success");
    StartNitro();
}

bool PlayerCar::HasFreeBoost() const {
    // Reaching the number is enough: with 20 coins set for the race, the 20th unlocks the boost.
    return StaticData::CoinType == CoinTypeEnum::Boost && !StaticData::AlreadyUseBoost &&
           TheRace().Game()->NumberOfCoinsCollected() >= StaticData::GetRace()->NumberOfCoins;
}

void PlayerCar::DoFirstPerson() {
    if (TheRace().Game()->StartCountdown() && !TimeManager::isPaused()) {
        OnFirstPerson.Raise();
    }
}

void PlayerCar::GetFuelPickup() {
    ++m_lapCounts.FuelCollectedInCurrentLap;
    FuelTank().RegainFuel();
    // HandleOutOfFuel set this flag and nothing else in this class clears it. Without this line
    // the engine would still count as out of fuel after a refill.
    m_engine->OutOfFuel = false;
    CurrentGameMode().OnRoadEvent(RoadEvent::FuelPickup);
}

// Adds a use with no upper limit here. The lap's count is kept apart, in CountNitroCollectInLap,
// which listens to OnNitroCollect.
void PlayerCar::GetNitroPickup() {
    const int uses = PropertyManager().RemainingNitroUses() + 1;
    PropertyManager().SetRemainingNitroUses(uses);
    TheRace().Hud()->PickUpNitroAnimation();
    TheRace().Hud()->SetNitroCount(uses);
}

void PlayerCar::CountNitroCollectInLap() {
    ++m_lapCounts.NitrosCollectedInLap;
    CurrentGameMode().OnRoadEvent(RoadEvent::NitroPickup);
}

void PlayerCar::HandleOutOfFuel() {
    m_engine->OutOfFuel = true;
    Sonvale::Play("sfx_ui_outoffuel");
}

void PlayerCar::DisableColliders() {
    PlayerView()->DisableColliders();
}

// Update does nothing from here on, so animations still playing must be stopped now.
void PlayerCar::OnResultsShown() {
    m_afterResults = true;
    if (View()->AnimController()) {
        View()->AnimController()->StopAll();
    }
}

void PlayerCar::TreatCollision(Collidable& p_other) {
    if (p_other.IsCollectible()) {
        // What is driven over after the line is not part of the score, so it stays on the road.
        if (IsActive()) {
            p_other.GetRaceCollectible()->Collect();
        }
    } else if (const auto* const trigger = dynamic_cast<IPlayerTrigger*>(&p_other)) {
        trigger->OnPlayerPass();
    } else if (const auto* const prop = dynamic_cast<PropCollidable*>(&p_other)) {
        onCollision.Raise(HitProp(*prop));
    } else if (auto* const rival = dynamic_cast<CarCollidable*>(&p_other)) {
        onCollision.Raise(HitCar(*rival));
    } else {
        // Anything else still counts as a hit, with no strength.
        onCollision.Raise(0.0f);
    }
}

float PlayerCar::HitProp(const PropCollidable& p_prop) {
    FuelTank().LosePropCollisionFuel();
    // Taken before the boost below can change the speed, so it tells how fast the car came in.
    const float strength = CurrentSpeedKPHMasked();
    if (View()->AnimController()) {
        View()->AnimController()->OverridePlay(LateralOffset() >= 0.0f ? ECarAnimation::SpinLeft
                                                                       : ECarAnimation::SpinRight);
    }
    // An overriding prop sets a speed and must not make a slower car faster: with 80 km/h, a car
    // at 120 is affected and one at 60 is not. Without the override the boost applies at any
    // speed.
    if (!p_prop.OverrideSpeed() || CurrentSpeedKPH() >= p_prop.SpeedBoost()) {
        ApplySpeedBoost(p_prop.SpeedBoost(), p_prop.OverrideSpeed());
    }
    if (p_prop.LateralImpact()) {
        ApplyLateralImpact(p_prop.LateralForce(), 0.0f);
    }
    return strength;
}

float PlayerCar::HitCar(CarCollidable& p_rival) {
    FuelTank().LoseCarCollisionFuel();
    // Brings the rival to the scale of shown speeds. With a factor of 1.5, a rival at 100 counts
    // as 150, and against a shown 210 the strength is 60. It is measured before the base class
    // treats the hit.
    const float rivalShownKPH = p_rival.GetCurrentSpeedInKPH() * TheRace().Configuration()->SpeedMaskingFactor;
    const float strength = std::abs(rivalShownKPH - CurrentSpeedKPHMasked());
    RestoreLateralOffset();
    BaseCar::TreatCollision(p_rival);
    OnCarCollision.Raise();
    return strength;
}

// Lasting contact matters only with another car. Nitro is broken in every such call, so it cannot
// carry on while the two touch.
void PlayerCar::TreatCollisionStay(Collidable& p_other) {
    if (const auto* const rival = dynamic_cast<CarCollidable*>(&p_other)) {
        RestoreLateralOffset();
        rival->Car().RestoreLateralOffset();
        m_engine->BreakNitro();
        BaseCar::TreatCollisionStay(p_other);
    }
}

void PlayerCar::TreatCollisionExit(Collidable& p_other) {
    // Counterpart of DoFrontCollision, which clears the flag: it stays off from a front hit until
    // that contact ends.
    if (RecordedContact(p_other) == Contact::Front) {
        m_accelOverride = true;
    }
    BaseCar::TreatCollisionExit(p_other);
}

void PlayerCar::DoFrontCollision(CarCollidable& p_other, float p_speedDifference) {
    m_accelOverride = false;
    BaseCar::DoFrontCollision(p_other, p_speedDifference);
}

void PlayerCar::DoLateralCollision(CarCollidable& p_other, float p_sign) {
    BaseCar::DoLateralCollision(p_other, p_sign);
    // Only an EnemyCar is told of the hit; another kind of car gets the base treatment alone.
    if (auto* const rival = dynamic_cast<EnemyCar*>(&p_other.Car())) {
        rival->CollidedWithPlayer();
    }
}

}  // namespace velmora
