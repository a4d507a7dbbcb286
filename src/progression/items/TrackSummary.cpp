/*
 * Passes questions about tracks to one registered `TrackReader`, so this code needn't know how
 * tracks are read. `SetTrackReader` must run before any other call.
 */
#include "progression/items/TrackSummary.h"

#include <stdexcept>

namespace velmora {

namespace {

TrackReader& Reader() {
    // Created at first use, so registration doesn't depend on the order in which globals are
    // initialized.
    static TrackReader reader;
    return reader;
}

const TrackReader& RegisteredReader() {
    // A reader with even one of the four functions unset counts as unregistered.
    if (!Reader().HasTrack || !Reader().DescribeTrack || !Reader().ReadAhead || !Reader().ForgetReadAhead) {
        throw std::logic_error("No track reader is registered: RegisterRoad sets it, before any cup is loaded");
    }
    return Reader();
}

}  // namespace

void SetTrackReader(TrackReader p_reader) {
    Reader() = std::move(p_reader);
}

bool HasTrack(std::string_view p_raceId) {
    return RegisteredReader().HasTrack(p_raceId);
}

TrackSummary DescribeTrack(std::string_view p_raceId) {
    return RegisteredReader().DescribeTrack(p_raceId);
}

TracksReadAhead::TracksReadAhead(const std::vector<std::string>& p_raceIds) {
    RegisteredReader().ReadAhead(p_raceIds);
}

TracksReadAhead::~TracksReadAhead() {
    RegisteredReader().ForgetReadAhead();
}

}  // namespace velmora
