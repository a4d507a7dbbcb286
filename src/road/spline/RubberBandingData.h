#pragma once

#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Where the player is expected to be at one moment of the race. In content: [share of the race, place].
struct KeyRacePositionPoint {
    static KeyRacePositionPoint FromNode(const engine::Node& p_node);
    static KeyRacePositionPoint GetDefaultInitialPosition() { return {0.0f, 20.0f}; }
    static KeyRacePositionPoint GetDefaultFinalPosition() { return {1.0f, 1.0f}; }

    float RacePercentage = 0.0f;
    float ExpectedPosition = 0.0f;  // 1 for first place

    auto operator<=>(const KeyRacePositionPoint&) const = default;
    std::string ToString() const;
};

/// How the rivals' speed follows the player in one race.
struct RubberBandingData {
    static void Describe(engine::Schema<RubberBandingData>& p_schema);

    /// The weights, in a rival's top speed, of the race's reference speed and of the player's top speed.
    float ReferenceSpeedFactor = 0.5f;
    float ActualSpeedFactor = 0.5f;
    bool ActivatePositionRubberBand = true;
    float BuffFactorByPosition = 0.002f;
    float MinSpeedFactor = 0.5f;
    float MaxSpeedFactor = 1.1f;
    std::vector<KeyRacePositionPoint> RubberBandPositions{KeyRacePositionPoint::GetDefaultInitialPosition(),
                                                          KeyRacePositionPoint::GetDefaultFinalPosition()};
    bool ActivateAverageSpeedRubberBand = false;
    float MinEnemySpeedFactor = 0.75f;
    float MinPlayerSpeedFactor = 0.5f;
};

/// The rubber banding of a race, on its spline root.
class SplineBanding : public engine::Component {
public:
    static void Describe(engine::Schema<SplineBanding>& p_schema);

    /// Set by a tool that has edited the data; a build clears it.
    bool Dirty = false;

    const std::shared_ptr<RubberBandingData>& BandingData() const { return m_bandingData; }
    void SetBandingData(std::shared_ptr<RubberBandingData> p_data) { m_bandingData = std::move(p_data); }

private:
    std::shared_ptr<RubberBandingData> m_bandingData = std::make_shared<RubberBandingData>();
};

}  // namespace velmora
