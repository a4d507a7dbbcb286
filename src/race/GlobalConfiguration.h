#pragma once

#include "core/util/SpeedConverterUtils.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "progression/rules/CompletionWeights.h"

namespace velmora {

/// The tuning that every race shares. A challenge or the credits ride may overwrite some of it.
class GlobalConfiguration : public engine::Component, public TourCompletionWeights {
public:
    static void Describe(engine::Schema<GlobalConfiguration>& p_schema);

    float TimeBeforeRaceCountdown = 0.0f;  // seconds
    engine::Vec3 CarModelOffset{0.0f};
    /// Grid slots left empty between the last rival and the player.
    float AdditionalPlayerPositionFractionInGrid = 0.0f;
    /// The player's car always accelerates, and corners do not push it.
    bool RunOnRails = false;

    /// Steering is averaged over this many seconds, and longer in bad weather.
    float InputFilterWindowDuration = 0.25f;
    float InputFilterRainAdditionalDuration = 0.0f;
    float InputFilterSnowAdditionalDuration = 0.32f;
    /// How far the steering must be turned to count as steering, and as the start of a drift.
    float TiltSteeringThreshold = 0.5f;
    float TiltDriftingThreshold = 0.5f;

    /// The outward push at 100 km/h, in metres a second for each unit of the sine of the turn angle.
    float BaseCurveForce = 100.0f;
    float RainAdditionalCurveFactor = 0.15f;
    float SnowAdditionalCurveFactor = 0.0f;
    float CurveTolerance = 0.3f;  // degrees

    /// The player is shown the real speed times this.
    float SpeedMaskingFactor = 0.55f;
    bool ActivateSpeedMasking = true;
    /// Each second spent pressed against the car ahead multiplies the speed loss by this.
    float CollisionDebuffFactor = 2.0f;

    float FuelDepletionRate = 2.0f;  // a second, while accelerating
    float FuelNitroDepletionFactor = 1.1f;
    float FuelLowThreshold = 0.3f;  // of the tank
    float PropCollisionFuelLoss = 0.0f;
    float CarCollisionFuelLoss = 0.0f;

    /// The range of seconds after the start for which a rival holds its lane.
    engine::Vec2 EnemyActivationDelay{1.5f, 4.0f};
    float EnemyCurveTolerance = 0.15f;  // degrees
    float EnemyTurningSpeedFactor = 0.9f;
    bool NoEnemyCars = false;
    bool ShowEnemyDebug = false;

    float DriftSpeedToleranceKPH = 200.0f;
    bool DriftOnTolerance = true;
    bool DriftOnHardTurn = true;

    /// In the pixel mode the car turns in steps of this many degrees.
    float RetroYawAngleSnap = 4.5f;
    float RetroRollAngleSnap = 4.5f;
    float RetroPitchAngleSnap = 4.5f;

    /// Scenes may set these, but nothing reads them: each view has its own factor, and props are never eased.
    float DriftRotationFactor = 1.5f;
    bool ShouldLerpProps = true;
    engine::Curve PropLerpCurve;
};

/// The speed figure that the player is shown, on the HUDs and the car stats: `p_speed`, measured in `p_from`, in
/// `p_to`, times the tuning's masking factor while its masking is on. Without a tuning nothing is masked.
float ShownSpeed(float p_speed, SpeedConverterUtils::SpeedUnit p_from, SpeedConverterUtils::SpeedUnit p_to,
                 const engine::Handle<GlobalConfiguration>& p_tuning);

}  // namespace velmora
