/*
 * Moves a place along a closed baked curve and counts its laps. PlaceOnCurve has to run first,
 * through Initialize or on its own; until then advances do nothing and the road readers return
 * zero. Each Update turns the followed car's speed into curve units for HandleOffsetChange, which
 * renews the wrapped percent, moves the object if asked and then checks the lap. The wrapped
 * percent says where on the loop the place is, while the travelled percentage keeps growing across
 * laps.
 */
#include "road/curve/CurvePosition.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/PercentageUtils.h"
#include "engine/scene/Schema.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"
#include "road/curve/BakedCurve.h"
#include "road/curve/CurveSampler.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineManager.h"
#include "road/view/TrackManager.h"

namespace velmora {

void CurvePosition::Describe(engine::Schema<CurvePosition>& p_schema) {
    p_schema.Field("object_to_move", &CurvePosition::m_objectToMove);
    p_schema.Field("moves_object", &CurvePosition::m_movesObject);
}

void CurvePosition::Initialize(float p_startingOffset, engine::Handle<engine::Object> p_minimapModel) {
    const GxApplication& race = *GxApplication::Instance();
    PlaceOnCurve(race.Spline()->LastBakedCurve(), race.GetRaceDataManager()->RaceStartingPosition(), p_startingOffset);
    if (!m_carToFollow) {
        m_carToFollow = RoadRace::Current()->PlayerCar();
    }
    onPlaced.Raise(*this, p_minimapModel, static_cast<bool>(Get<CurveSampler>()));
}

void CurvePosition::PlaceOnCurve(std::shared_ptr<const BakedCurve> p_curve, float p_raceStart, float p_startingOffset) {
    if (!m_objectToMove) {
        m_objectToMove = GetObject();
    }
    // The length has to be read before the next line moves the pointer away.
    m_aproxLen = p_curve->CalculateLinearLength();
    m_baked = std::move(p_curve);
    m_percent = PercentageUtils::NormalizeRatio(p_raceStart + p_startingOffset);
    m_percentageTravelled = p_startingOffset;
    m_distance = m_percent * m_aproxLen;
    m_currentLap = 1;
    m_nextLapPercentage = 1.0f;
}

void CurvePosition::Update() {
    if (m_carToFollow) {
        HandleOffsetChange(m_carToFollow->CurrentSpeed() * TimeManager::deltaTime() * TrackManager::UNIT_TO_OFFSET);
    }
}

// With a length of 1000, a distance of 995 and an advance of 10, the distance goes to 1005, wraps
// to 5 and gives percent 0.005, while the travelled part grows by 0.01. An advance before
// placement returns early and leaves the forced offset pending.
void CurvePosition::HandleOffsetChange(float p_offset) {
    if (!m_baked) {
        return;
    }
    const float advance = m_forcedOffset + p_offset;
    m_distance += advance;
    if (m_distance > m_aproxLen) {
        m_distance -= m_aproxLen;
    }
    m_percent = PercentageUtils::NormalizeRatio(engine::Repeat(m_distance, m_aproxLen) / m_aproxLen);

    if (m_movesObject) {
        m_objectToMove->SetPosition(m_baked->GetPositionAt(m_percent));
        m_objectToMove->SetRotation(engine::LookRotation(m_baked->GetTangentAt(m_percent)));
    }

    m_percentageTravelled += advance / m_aproxLen;
    CheckLap();
    m_forcedOffset = 0.0f;
}

// Raising the threshold by a whole lap keeps a car that rolls back over the line and crosses it
// again from counting the same lap twice.
void CurvePosition::CheckLap() {
    if (m_percentageTravelled >= m_nextLapPercentage) {
        m_nextLapPercentage += 1.0f;
        onLapChange.Raise(++m_currentLap);
    }
}

void CurvePosition::ForcePercent(float p_percent) {
    m_percent = PercentageUtils::NormalizeRatio(p_percent);
}

engine::Vec3 CurvePosition::GetPointAtCurvePercentOffset(float p_offset) const {
    return m_baked ? m_baked->GetPositionAt(FixLoop(m_percent + p_offset)) : engine::Vec3(0.0f);
}

engine::Vec3 CurvePosition::GetTangentAtCurvePercentOffset(float p_offset) const {
    return m_baked ? m_baked->GetTangentAt(FixLoop(m_percent + p_offset)) : engine::Vec3(0.0f);
}

float CurvePosition::GetSlopeAt(float p_percent) const {
    return m_baked ? m_baked->GetSlopeAt(p_percent) : 0.0f;
}

float CurvePosition::GetCurrentCurvatureHorizontal() const {
    return m_baked ? m_baked->GetCurvatureAt(m_percent) : 0.0f;
}

float CurvePosition::DistanceInMeters(float p_percent) const {
    return m_aproxLen / TrackManager::METERS_TO_CURVE_UNITS * p_percent;
}

// From 0.9 to 0.1 the way leads over the line: 1 - 0.8 = 0.2.
float CurvePosition::LoopDistance(float p_from, float p_to) {
    return p_from <= p_to ? p_to - p_from : 1.0f - (p_from - p_to);
}

float CurvePosition::FixLoop(float p_percent) {
    const float belowOne = p_percent > 1.0f ? p_percent - 1.0f : p_percent;
    return belowOne < 0.0f ? belowOne + 1.0f : belowOne;
}

}  // namespace velmora
