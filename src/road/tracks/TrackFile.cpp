/*
 * Reads a race's YAML into sections, pickups and a summary, and refuses values that could not be
 * raced by failing on the node that holds them. The full path lays out the road first, then places
 * sections and pickups on it, and summarises last. The cheap path splits in two: a plan that needs
 * the file alone and can be made on a worker thread, and a summary that looks up the theme and sky
 * on the main thread. Reader joins the two through a shared map of futures, which is filled ahead
 * and emptied as tracks are described.
 */
#include "road/tracks/TrackFile.h"

#include <future>
#include <map>

#include "engine/assets/Parameters.h"
#include "engine/scene/Schema.h"
#include "road/tracks/CityTheme.h"

namespace velmora {

using engine::Node;
using engine::Vec2;

namespace {

const std::initializer_list<std::string_view> kKeys = {"theme",       "sky",     "laps",  "rivals",   "music",
                                                       "curve_force", "corners", "hills", "sections", "coins",
                                                       "fuel",        "nitro",   "props", "objects"};

constexpr int kFewestLanes = 2;
constexpr int kMostLanes = 5;
constexpr int kFewestGridLanes = 3;
constexpr int kUsualCoinsInLine = 5;
constexpr int kMostPickupsInLine = 20;
constexpr std::size_t kNodesPerOutlinePoint = 6;
constexpr std::string_view kPickupForm = "[percent, left, centre or right], and optionally a count";

// In curve units. One transition must have passed the camera before the next comes into view.
constexpr float kShortestSection = 30.0f;
/// A pickup is placed from the road's edge, which is not certain this near a change of width.
constexpr float kTaperClearance = 8.0f;
/// What the grid sees of the lap, behind and ahead of the line, has to lie in one section.
constexpr float kGridView = 8.0f;
constexpr float kStartView = 22.0f;

// Takes exactly the required count or one more, so callers find the optional last value by
// comparing the size. The span looks into the node's items, so the node has to outlive it.
std::span<const Node> Tuple(const Node& p_node, std::size_t p_required, std::string_view p_form) {
    if (p_node.Items().size() != p_required && p_node.Items().size() != p_required + 1) {
        p_node.Fail(fmt::format("expected {}", p_form));
    }
    return p_node.Items();
}

// Takes every sixth node seen from above, repeats the first to close the loop, and scales the
// longer side to run from -1 to 1 with the shape centred. With x from 40 to 140 and z from -20 to
// 30, x becomes -1 to 1 and z becomes -0.5 to 0.5. There must be at least one node.
std::vector<Vec2> FitOutline(const std::vector<engine::Vec3>& p_nodes) {
    std::vector<Vec2> outline;
    Vec2 least(p_nodes.front().x, p_nodes.front().z);
    Vec2 most = least;
    for (std::size_t index = 0; index < p_nodes.size(); index += kNodesPerOutlinePoint) {
        const Vec2 point = outline.emplace_back(p_nodes[index].x, p_nodes[index].z);
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    outline.push_back(outline.front());
    for (Vec2& point : outline) {
        point = (2.0f * point - least - most) / std::max(most.x - least.x, most.y - least.y);
    }
    return outline;
}

/// What a summary takes from its file alone, which any thread may read.
struct TrackPlan {
    // Kept so that the main thread can still read the names, and can point at the right node when
    // one of them is refused.
    Node source;
    float length = 0.0f;
    std::vector<Vec2> outline;
    int coins = 0;
};

/// The coins of a track's list, as its runs are read: the count that a run gives, or the usual.
int CountCoins(const Node& p_list) {
    // A run of two values adds the usual 5 and a run of three adds its third, so [10, left] and
    // [40, centre, 8] make 13. The limits on a count are applied in ReadPickups.
    int coins = 0;
    for (const Node& node : p_list.Items()) {
        const std::span<const Node> values = Tuple(node, 2, kPickupForm);
        coins += values.size() > 2 ? values[2].AsInt() : kUsualCoinsInLine;
    }
    return coins;
}

TrackPlan ReadPlan(const Node& p_source) {
    p_source.AllowKeys(kKeys);
    const TrackLayout layout = TrackLayout::ReadPlan(p_source.Require("corners"));
    return {p_source, layout.Length(), FitOutline(layout.Nodes()), CountCoins(p_source["coins"])};
}

/// Checks what the plan names, which only the main thread may look up.
TrackSummary SummaryOf(TrackPlan p_plan) {
    // These references look into the plan's source, which is why only the outline is moved out of
    // the plan further down.
    const Node& theme = p_plan.source.Require("theme");
    const Node& sky = p_plan.source.Require("sky");
    const Node& laps = p_plan.source.Require("laps");
    if (!engine::Assets::Exists<CityTheme>(theme.AsString())) {
        theme.Fail(fmt::format("there is no theme called '{}' in content/themes", theme.AsString()));
    }
    if (!RaceConditionsMapping::Find(sky.AsString())) {
        sky.Fail(fmt::format("there is no sky called '{}' in RaceConditionsMapping_asset.yaml", sky.AsString()));
    }
    if (laps.AsInt() < 1) {
        laps.Fail("a race has at least one lap");
    }
    TrackSummary summary;
    summary.NumberOfCoins = p_plan.coins;
    summary.NumberOfLaps = laps.AsInt();
    summary.Length = p_plan.length;
    summary.Outline = std::move(p_plan.outline);
    summary.DayTexture = theme.AsString() + "/day";
    summary.NightTexture = theme.AsString() + "/night";
    summary.AlphaTexture = theme.AsString() + "/alpha";
    summary.Animation = fmt::format("{}/{}.anim", theme.AsString(), sky.AsString());
    return summary;
}

/// Track files being read and planned on worker threads, by race id.
std::map<std::string, std::future<TrackPlan>, std::less<>>& ReadingAhead() {
    // The transparent comparison lets a race id be looked up as a string_view. Workers never touch
    // this map: each one fills only its own future. The futures come from std::async, so
    // destroying an unfinished one, as clearing the map may do, waits for its worker.
    static std::map<std::string, std::future<TrackPlan>, std::less<>> reading;
    return reading;
}

}  // namespace

float ReadLapPercent(const Node& p_node) {
    const float percent = p_node.AsFloat();
    // Written as a negated range so that NaN is refused too. 100 is refused because it is the same
    // place as 0; 25 becomes 0.25.
    if (!(percent >= 0.0f && percent < 100.0f)) {
        p_node.Fail("a place on the lap is a percentage, from 0 up to 100");
    }
    return percent / 100.0f;
}

std::shared_ptr<TrackFile> TrackFile::Load(const engine::AssetFile& p_file) {
    return Read(p_file.ReadYaml());
}

std::shared_ptr<TrackFile> TrackFile::Read(const Node& p_source) {
    p_source.AllowKeys(kKeys);
    auto track = std::make_shared<TrackFile>();
    track->m_source = p_source;
    track->m_layout = TrackLayout::Read(p_source.Require("corners"), p_source["hills"]);
    // The order matters: sections need the layout's length to check their extents, and side
    // pickups need finished sections to find the road's width.
    track->ReadSections(p_source.Require("sections"));
    track->ReadPickups(p_source["coins"], PickupKind::Coin);
    track->ReadPickups(p_source["fuel"], PickupKind::Fuel);
    track->ReadPickups(p_source["nitro"], PickupKind::Nitro);
    track->m_summary = SummaryOf(
        {p_source, track->m_layout.Length(), FitOutline(track->m_layout.Nodes()), CountCoins(p_source["coins"])});
    return track;
}

void TrackFile::ReadSections(const Node& p_list) {
    for (const Node& node : p_list.Items()) {
        const std::span<const Node> values = Tuple(node, 3, "[percent, run, lanes], and optionally 'flip'");
        // The extent stays 0 until the loop below, since a section ends where the next one starts
        // and that is not read yet.
        const TrackSection section{ReadLapPercent(values[0]), 0.0f, values[1], values[2].AsInt(), values.size() > 3};
        if (section.lanes < kFewestLanes || section.lanes > kMostLanes) {
            node.Fail(fmt::format("a road has {} to {} lanes", kFewestLanes, kMostLanes));
        }
        if (section.flipped && values[3].AsString() != "flip") {
            node.Fail("only 'flip' may follow a section's lanes");
        }
        m_sections.push_back(section);
    }
    if (m_sections.empty()) {
        p_list.Fail("a track needs at least one section");
    }
    for (std::size_t index = 0; index < m_sections.size(); ++index) {
        // The last section ends where the first begins, one lap on: starts of 0.1 and 0.6 give
        // extents of 0.5 and 1.1 - 0.6 = 0.5. A lone section gets the whole lap.
        const float end = index + 1 < m_sections.size() ? m_sections[index + 1].start : m_sections.front().start + 1.0f;
        m_sections[index].extent = end - m_sections[index].start;
        // Sections out of order or with equal starts have a negative or zero extent, so this one
        // test refuses them as well.
        if (m_sections[index].extent * m_layout.Length() < kShortestSection) {
            p_list.Items()[index].Fail(
                fmt::format("sections come in rising order, each at least {:.1f} % of this lap long",
                            100.0f * kShortestSection / m_layout.Length()));
        }
    }
    const TrackSection& grid = m_sections.back();
    // On a lap of 1000 units the last section must start by 99.2 % and the first no earlier than
    // 2.2 %. A lone section surrounds the line wherever it starts, so it is tested for lanes
    // alone.
    const bool holdsGrid = (1.0f - grid.start) * m_layout.Length() >= kGridView &&
                           m_sections.front().start * m_layout.Length() >= kStartView;
    if (grid.lanes < kFewestGridLanes || (m_sections.size() > 1 && !holdsGrid)) {
        p_list.Items().back().Fail(fmt::format(
            "the last section holds the grid: it needs {} lanes, from {} units before the line to {} after it",
            kFewestGridLanes, kGridView, kStartView));
    }
}

void TrackFile::ReadPickups(const Node& p_list, PickupKind p_kind) {
    for (const Node& node : p_list.Items()) {
        const std::span<const Node> values = Tuple(node, 2, kPickupForm);
        const int usualCount = p_kind == PickupKind::Coin ? kUsualCoinsInLine : 1;
        const PickupRun run{p_kind, ReadLapPercent(values[0]), engine::ReadAs<PickupLane>(values[1]),
                            values.size() > 2 ? values[2].AsInt() : usualCount};
        if (run.count < 1 || run.count > kMostPickupsInLine) {
            node.Fail(fmt::format("a line has 1 to {} pickups", kMostPickupsInLine));
        }
        // Only the side lanes are measured from the road's edge, so a centre line may cross a
        // change of width.
        if (run.lane != PickupLane::Centre) {
            // A line of n pickups has n - 1 gaps: 5 coins cover 6 units, or 0.006 of a lap of
            // 1000.
            const float extent = static_cast<float>(run.count - 1) * PickupRun::kSpacing / m_layout.Length();
            RefuseNearWidthChange(node, run.start, run.start + extent);
        }
        m_pickups.push_back(run);
    }
}

void TrackFile::RefuseNearWidthChange(const Node& p_where, float p_from, float p_to) const {
    // Turned into a fraction of the lap, as the places are. Near the finish line the widened range
    // can pass 0 or 1, which SectionAt wraps round.
    const float clearance = kTaperClearance / m_layout.Length();
    if (SectionAt(p_from - clearance).lanes != SectionAt(p_to + clearance).lanes) {
        p_where.Fail(
            fmt::format("keep side pickups {:.1f} % of this lap away from a change of width", 100.0f * clearance));
    }
}

const TrackSection& TrackFile::SectionAt(float p_percent) const {
    // Finds the first section that starts after the place; the one before it holds the place. With
    // starts of 0.1 and 0.6, 0.1 gives the first section, while 0.05 lies before every start and
    // gives the last, which runs on through the line. The sections must be sorted and not empty,
    // as ReadSections leaves them.
    const auto next = std::ranges::upper_bound(m_sections, engine::Repeat(p_percent, 1.0f), {}, &TrackSection::start);
    return next == m_sections.begin() ? m_sections.back() : *(next - 1);
}

TrackSummary TrackFile::Summarise(const Node& p_source) {
    return SummaryOf(ReadPlan(p_source));
}

TrackReader TrackFile::Reader() {
    return {.HasTrack = [](std::string_view p_raceId) { return engine::Assets::Exists<TrackFile>(p_raceId); },
            .DescribeTrack =
                [](std::string_view p_raceId) {
                    if (const auto ahead = ReadingAhead().find(p_raceId); ahead != ReadingAhead().end()) {
                        // The future leaves the map before get, which waits for the worker and
                        // rethrows whatever it threw. A failed plan is therefore not kept, and
                        // asking again reads the file afresh.
                        std::future<TrackPlan> reading = std::move(ahead->second);
                        ReadingAhead().erase(ahead);
                        return SummaryOf(reading.get());
                    }
                    const std::optional<engine::AssetFile> file = engine::Assets::Find(kKind, p_raceId);
                    // Without a file, loading it says what is missing.
                    return file ? Summarise(file->ReadYaml()) : engine::Assets::Load<TrackFile>(p_raceId)->Summary();
                },
            .ReadAhead =
                [](const std::vector<std::string>& p_raceIds) {
                    // Read here, so that the workers only look in it.
                    engine::Parameters::Theme();
                    for (const std::string& raceId : p_raceIds) {
                        std::optional<engine::AssetFile> file = engine::Assets::Find(kKind, raceId);
                        // A race without a file is passed over here and reported when it is
                        // described. One already being read is skipped, because emplace would drop
                        // the second future and wait for its worker on the spot.
                        if (file && !ReadingAhead().contains(raceId)) {
                            ReadingAhead().emplace(raceId, std::async(std::launch::async, [file = *std::move(file)] {
                                                       return ReadPlan(file.ReadYaml());
                                                   }));
                        }
                    }
                },
            .ForgetReadAhead = [] { ReadingAhead().clear(); }};
}

}  // namespace velmora
