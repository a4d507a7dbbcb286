#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace velmora {

/// What the menus need to know of a race, derived from its track file.
struct TrackSummary {
    int NumberOfCoins = 0;
    int NumberOfLaps = 0;
    /// One lap in curve units, of ten metres each.
    float Length = 0.0f;
    /// The road from above, from the start line round to it again, centred and fitted into [-1, 1] with y up.
    std::vector<engine::Vec2> Outline;
    /// Keys of the race's backdrop, for `LoadTrackTexture` and `LoadTrackClip`.
    std::string DayTexture;
    std::string NightTexture;
    std::string AlphaTexture;
    std::string Animation;
};

/// How the tracks' files are read. The road knows them, and registers its reader at start; the cups derive their
/// races from it.
struct TrackReader {
    std::function<bool(std::string_view p_raceId)> HasTrack;
    std::function<TrackSummary(std::string_view p_raceId)> DescribeTrack;
    /// Starts reading the files of these races side by side, for `DescribeTrack` to take up.
    std::function<void(const std::vector<std::string>& p_raceIds)> ReadAhead;
    /// Waits for what was read ahead and not taken up, and lets it go.
    std::function<void()> ForgetReadAhead;
};

void SetTrackReader(TrackReader p_reader);

bool HasTrack(std::string_view p_raceId);
/// Reads what the summary needs of content/tracks/<race id>.yaml, without building its scene. Throws a `ContentError`.
TrackSummary DescribeTrack(std::string_view p_raceId);

/// While it lives, the tracks of these races are read side by side on worker threads. `DescribeTrack` takes each up
/// and throws what reading it threw, so that the races are described and refused as if read one after another.
class TracksReadAhead {
public:
    explicit TracksReadAhead(const std::vector<std::string>& p_raceIds);
    ~TracksReadAhead();
    TracksReadAhead(const TracksReadAhead&) = delete;
    TracksReadAhead& operator=(const TracksReadAhead&) = delete;
};

}  // namespace velmora
