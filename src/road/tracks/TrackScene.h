#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "road/spline/SplineEnemies.h"

namespace engine {
class Scene;
}

namespace velmora {

class TrackFile;

/// The field of a race, which track files name: content/data/rivals/NAME.yaml.
class RivalPreset : public engine::Asset {
public:
    static void Describe(engine::Schema<RivalPreset>& p_schema);

    float ReferencePlayerSpeed = 380.0f;  // km/h
    RubberBandingData Banding;
    /// The front of the grid first.
    std::vector<RivalGroup> Groups;
    /// A template that the race's scene also holds, given this preset as `rivals`; empty for none.
    std::string RaceObjects;

    /// Whether a name is one of the career's drivers, as the driver campaign answers it. Unset, none is.
    static inline std::function<bool(std::string_view)> IsCareerDriver;

    /// A group's career driver must be one of the career's.
    void Check(engine::CheckReport& p_report) const override;
};

/// Expands a track into a race's scene: the spline root, its chain of nodes and their markers.
void BuildTrackScene(const TrackFile& p_track, engine::Scene& p_scene);

}  // namespace velmora
