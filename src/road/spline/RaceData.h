#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "road/props/PropData.h"
#include "road/spline/RubberBandingData.h"
#include "road/view/LaneTextures.h"

namespace engine {
class AnimationClip;
class AudioClip;
}  // namespace engine

namespace velmora {

struct MarvekPilot;

/// What every rival of a group has in common.
struct RivalHabits {
    bool AvoidFrontalCollision = false;
    int NumberOfLaneOccupations = 0;
    int NumberOfNitros = 0;
    bool ActivateTrackBalance = false;
    float TrackBalanceDistance = 0.0f;
    float TrackBalanceBuffFactor = 0.0f;
    bool ActivateLapBalance = false;
    int BalancedLapCount = 0;
    float LapBalanceBuffFactor = 0.0f;
};

/// One rival of a race.
struct SplineEnemyInfo : RivalHabits {
    engine::Handle<engine::Object> CustomModel;
    std::shared_ptr<velmora::MarvekPilot> MarvekPilot;
    std::string GroupName;
    engine::Color GroupColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Its index within its group.
    int CarId = 0;
    float Speed = 0.0f;
    float Acceleration = 0.0f;
    float HoverFactor = 0.0f;
    float ObstructPassage = 0.0f;
};

/// Everything that one race is made of, built when its scene loads.
struct RaceData {
    /// For data assets that keep a race. Rivals are made from their groups, and never written out.
    static void Describe(engine::Schema<RaceData>& p_schema);

    std::shared_ptr<engine::Texture> DayTexture;
    std::shared_ptr<engine::Texture> NightTexture;
    std::shared_ptr<engine::Texture> AlphaTexture;
    /// The build leaves these two empty.
    engine::Handle<engine::Object> Spline;
    std::shared_ptr<engine::AnimationClip> EnvironmentAnimation;
    std::vector<TrackTransitionInfo> TransitionList;
    /// Both in track order.
    std::vector<SplineTextureInfo> TextureInfos;
    std::vector<std::shared_ptr<velmora::PropData>> PropData;
    float FinishLinePercentage = 0.0f;
    int NumberOfLaps = 0;
    /// The front of the grid first.
    std::vector<SplineEnemyInfo> EnemyInfos;
    std::shared_ptr<engine::AudioClip> Music;
    /// How much the road's bends (x) and hills (y) are magnified on screen; 10 is true to scale.
    engine::Vec2 OffsetMultiplier{};
    float CurveForceFactor = 1.0f;
    float ReferencePlayerSpeed = 0.0f;  // km/h
    std::shared_ptr<RubberBandingData> RubberBanding;

    /// In either order. A missing one is a warning, and null.
    std::shared_ptr<engine::Texture> GetTransitionTexture(int p_from, int p_to) const;
    /// By the larger lane count, then the smaller.
    std::map<int, std::map<int, std::shared_ptr<engine::Texture>>> TransitionDictionary() const;
};

/// A race's data as an asset of its own.
class RaceDataHolder : public engine::Asset {
public:
    static void Describe(engine::Schema<RaceDataHolder>& p_schema);

    std::shared_ptr<RaceData> Data;
};

/// A finish line for each width of road.
class FinishLineData : public engine::Asset {
public:
    static void Describe(engine::Schema<FinishLineData>& p_schema);

    std::vector<engine::Handle<engine::Object>> FinishLinePrefabByLanes;
};

}  // namespace velmora
