#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "progression/items/TrackSummary.h"
#include "road/tracks/TrackLayout.h"

namespace velmora {

/// A stretch of a track with one width and one run of scenery.
struct TrackSection {
    float start = 0.0f;  // fractions of the lap; the last section runs on through the finish line
    float extent = 0.0f;
    engine::Node run;
    int lanes = 0;
    /// The run's left and right are swapped.
    bool flipped = false;
};

enum class PickupKind { Coin, Fuel, Nitro };
enum class PickupLane { Left, Centre, Right };

/// One pickup, or a line of them.
struct PickupRun {
    static constexpr float kSpacing = 1.5f;  // curve units

    PickupKind kind = PickupKind::Coin;
    float start = 0.0f;
    PickupLane lane = PickupLane::Centre;
    int count = 1;
};

/// One race as it is written in content/tracks; see docs/tracks.md. Loading it reads no theme and no mesh.
class TrackFile : public engine::Asset {
public:
    static constexpr engine::AssetKind kKind{"tracks", ".yaml"};

    /// Throws a `ContentError` for a track that could not be raced.
    static std::shared_ptr<TrackFile> Load(const engine::AssetFile& p_file);
    static std::shared_ptr<TrackFile> Read(const engine::Node& p_source);
    /// Reads the files of content/tracks for those who may not know them. Their summaries are read apart, with the
    /// pickups counted but not placed, and the road seen only from above: the whole file is read and checked when
    /// its race loads it, and by velmora-check.
    static TrackReader Reader();
    /// What `Summary` would be, read as cheaply as it can be. Throws a `ContentError`.
    static TrackSummary Summarise(const engine::Node& p_source);

    const engine::Node& Source() const { return m_source; }
    const TrackLayout& Layout() const { return m_layout; }
    const std::vector<TrackSection>& Sections() const { return m_sections; }
    const std::vector<PickupRun>& Pickups() const { return m_pickups; }
    const TrackSummary& Summary() const { return m_summary; }
    const TrackSection& SectionAt(float p_percent) const;

private:
    void ReadSections(const engine::Node& p_list);
    void ReadPickups(const engine::Node& p_list, PickupKind p_kind);
    void RefuseNearWidthChange(const engine::Node& p_where, float p_from, float p_to) const;

    engine::Node m_source;
    TrackLayout m_layout;
    std::vector<TrackSection> m_sections;
    std::vector<PickupRun> m_pickups;
    TrackSummary m_summary;
};

/// A fraction of the lap, from a percentage in a track file.
float ReadLapPercent(const engine::Node& p_node);

}  // namespace velmora
