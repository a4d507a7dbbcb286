#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace velmora {

/// What one kind of ground does under a tyre.
struct TrackParticle {
    static void Describe(engine::Schema<TrackParticle>& p_schema);

    engine::Handle<engine::Object> Particle;
    engine::Handle<engine::Object> DriftParticle;
    /// The speed in km/h above which the particles show without a drift.
    float SpeedTolerance = 0.0f;
    float DriftCurveTimeTolerance = 0.4f;     // seconds
    float DriftStraightTimeTolerance = 0.8f;  // seconds
    std::string DefaultSound;
    std::string DriftSound;
};

/// One cross-section of road: its width, its colours and its ground.
struct TrackTextureInfo {
    static void Describe(engine::Schema<TrackTextureInfo>& p_schema);

    int NumberOfLanes = 0;
    /// A strip of colour swatches; content/shaders/include/road.glsl has its layout.
    std::shared_ptr<engine::Texture> TrackTexture;
    TrackParticle InsideTrack;
    bool isAssymetric = false;
    TrackParticle OutsideTrackLeft;
    TrackParticle OutsideTrackRight;
    bool HasCurb = true;

    /// Null when the two sides differ.
    const TrackParticle* OutsideTrack() const { return isAssymetric ? nullptr : &OutsideTrackLeft; }
    /// The ground beside the road, on the side of this lateral offset.
    const TrackParticle& OutsideAt(float p_lateralOffset) const {
        return isAssymetric && p_lateralOffset >= 0.0f ? OutsideTrackRight : OutsideTrackLeft;
    }
    std::string TextureName() const;
};

/// The shape of the taper between two widths. The original count is the larger one.
struct TrackTransitionInfo {
    static void Describe(engine::Schema<TrackTransitionInfo>& p_schema);

    int OriginalNumberOfLanes = 0;
    int NewNumberOfLanes = 0;
    std::shared_ptr<engine::Texture> TransitionTexture;

    bool operator==(const TrackTransitionInfo&) const = default;
};

/// One segment of a race's road.
struct SplineTextureInfo {
    static void Describe(engine::Schema<SplineTextureInfo>& p_schema);

    std::shared_ptr<const TrackTextureInfo> TrackInfo;
    /// Of the blend into this segment, as a fraction of the view's depth; 0 for the view's minimum.
    float TransitionLength = 0.0f;
    /// Where it begins, on the lap and in the window that announced it.
    float SplinePosition = 0.0f;
    float TrackPosition = 0.0f;

    int Lanes() const { return TrackInfo ? TrackInfo->NumberOfLanes : 0; }
    std::string ToString() const;
};

/// The first transition of the list between two lane counts, or null.
const TrackTransitionInfo* FindTransition(std::span<const TrackTransitionInfo> p_list, int p_bigger, int p_smaller);

}  // namespace velmora
