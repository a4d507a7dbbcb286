/*
 * Turns a loaded track into objects in a race's scene: a spline root with a child for each layout
 * node, and marker components on those nodes that say what appears from there on. BuildTrackScene
 * runs a short-lived builder, which loads the theme and the rivals' preset and then writes rules
 * for surfaces, scenery, pickups, the finish line and extras. The nodes have to come first, since
 * later steps find their place by child index. One running seed serves both rivals and rules, so
 * the order of the steps decides which numbers each gets.
 */
#include "road/tracks/TrackScene.h"

#include "engine/assets/CheckReport.h"
#include "engine/audio/AudioClip.h"
#include "engine/contacts/Collider.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "road/props/PropShadow.h"
#include "road/spline/SplineMaster.h"
#include "road/tracks/CityTheme.h"
#include "road/tracks/TrackFile.h"
#include "road/view/TrackManager.h"

namespace velmora {

using engine::Handle;
using engine::Node;
using engine::Object;
using engine::Vec3;

namespace {

/// A prop is taken away when its origin passes the camera, so no more of it than this may lie beyond the origin.
constexpr float kLongestOverhang = 4.0f;  // metres
/// A car's centre strays this many half-lanes past the widest road's edge, and its side a little more.
constexpr float kStrayHalfLanes = 3.8f;
constexpr float kGantryLanes = 4.0f;  // the width that the gantry is modelled for

Handle<Object> UseTemplate(std::string p_name, Object& p_parent) {
    return engine::BuildObject(Node::Map({{"use", Node::Scalar(std::move(p_name))}}), p_parent);
}

/// A row's distance from the kerb, as a prop's offset.
float ToPropOffset(float p_metresFromKerb) {
    // A row exactly MINIMUM_PROP_OFFSET from the kerb gets offset 0, and each further
    // OFFSET_PER_LANE metres adds 1. Nearer distances, and negative ones on the road's side of the
    // kerb, give negative offsets.
    return (p_metresFromKerb - TrackManager::MINIMUM_PROP_OFFSET) / TrackManager::OFFSET_PER_LANE;
}

/// A colour strip for the road's shaders: one column for each strip, one row for each of the two tones.
std::shared_ptr<engine::Texture> MakeSwatches(const Surface& p_surface, std::string p_name) {
    // The order of this list fixes which column a strip is read from, so it has to agree with the
    // shaders: the road is column 0, the left verge column 3, the right far ground column 8.
    const std::array columns{p_surface.road,        p_surface.line,         p_surface.kerb,
                             p_surface.left.verge,  p_surface.left.ground,  p_surface.left.far,
                             p_surface.right.verge, p_surface.right.ground, p_surface.right.far};
    engine::Pixels pixels = engine::Pixels::Blank(static_cast<int>(columns.size()), 2);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        pixels.Set(static_cast<int>(column), 0, columns[column][0]);
        pixels.Set(static_cast<int>(column), 1, columns[column][1]);
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromPixels(std::move(pixels));
    texture->SetName(std::move(p_name));
    return texture;
}

/// Scenery is modelled as it stands on the right. The mover turns a side-dependent prop round and mirrors it there,
/// which together flip its depth, so the mesh is flipped beforehand; on the left it then comes out mirrored.
/// Such a prop always lies ahead of the camera, and the road only bends it sideways, so a face that looks straight
/// ahead, away from the driver, is never seen: its triangles are left out, and its corners kept for the bounds.
/// Its coarser levels are shifted as the whole mesh is, so that they do not jump.
std::shared_ptr<engine::Mesh> FaceTheRoad(const std::shared_ptr<engine::Mesh>& p_mesh,
                                          std::optional<float> p_shift = std::nullopt) {
    constexpr float kAwayFromTheDriver = 0.999f;
    // With Max.z at 6, the shift is 6 - 4 = 2, so the deepest point lands at 2 - 6 = -4, just the
    // overhang allowed. With Max.z at 3 the shift is 0 and that point lands at -3.
    const float shift = p_shift.value_or(std::max(p_mesh->Bounds().Max.z - kLongestOverhang, 0.0f));
    engine::Geometry geometry = p_mesh->GetGeometry();
    std::vector<std::uint32_t> seen;
    seen.reserve(geometry.Indices.size());
    for (std::size_t corner = 0; corner + 2 < geometry.Indices.size(); corner += 3) {
        const auto triangle = std::span(geometry.Indices).subspan(corner, 3);
        // A triangle is dropped only if all three of its corners face away; one that shares a
        // single such normal with a slanting face stays.
        if (!std::ranges::all_of(triangle, [&](std::uint32_t p_index) {
                return geometry.Vertices[p_index].Normal.z > kAwayFromTheDriver;
            })) {
            seen.insert(seen.end(), triangle.begin(), triangle.end());
        }
    }
    geometry.Indices = std::move(seen);
    for (engine::Vertex& vertex : geometry.Vertices) {
        vertex.Position.z = shift - vertex.Position.z;
        vertex.Normal.z = -vertex.Normal.z;
    }
    // Negating z turns the triangles inside out. Reversing the whole list makes (a, b, c) into (c,
    // b, a), which restores their winding; the triangles' own order is reversed too, which does
    // not matter to their shape.
    std::ranges::reverse(geometry.Indices);
    auto faced = std::make_shared<engine::Mesh>(std::move(geometry));
    faced->SetName(p_mesh->Name());
    // The capture keeps the source mesh alive for as long as the faced one may ask for its levels.
    // Passing the shift on matters because a coarser level's own bounds could give a different
    // one. A null level stays null.
    faced->SetCoarserLevels([p_mesh, shift](int p_level) {
        const std::shared_ptr<engine::Mesh> coarser = p_mesh->Coarser(p_level);
        return coarser ? FaceTheRoad(coarser, shift) : nullptr;
    });
    return faced;
}

// Holds references to the track file and its source node, so both must outlive it. m_source has to
// stay declared ahead of m_theme, whose initializer reads it. The two maps let rows that name the
// same mesh share it and its template.
class TrackSceneBuilder {
public:
    TrackSceneBuilder(const TrackFile& p_track, engine::Scene& p_scene)
        : m_track(p_track),
          m_source(p_track.Source()),
          m_theme(engine::Assets::Load<CityTheme>(m_source["theme"].AsString(), m_source["theme"].Where())),
          m_root(*UseTemplate("road/spline", p_scene.Root())),
          m_scenery(p_scene.CreateObject("scenery_templates")) {
        m_root.SetWhere(m_source.Where());
        m_scenery.SetActive(false);
        // Every track gets its own scenery and rivals, and the same ones on every load.
        for (const char letter : p_scene.Name()) {
            // The remainder keeps the product well within an int: at most 1000002 * 31 + 255,
            // about 31 million. A scene named "ab" gives 97 * 31 + 98 = 3105.
            m_seed = (m_seed * 31 + static_cast<unsigned char>(letter)) % 1000003;
        }
    }

    void Build() {
        AddNodes();
        ConfigureRace();
        for (const TrackSection& section : m_track.Sections()) {
            AddSection(section);
        }
        for (const PickupRun& run : m_track.Pickups()) {
            AddPickups(run);
        }
        AddFinishLine();
        AddExtras();
    }

private:
    // Relies on the root's children being the layout's nodes in the same order, with nothing
    // attached ahead of them. Fractions beyond the end of the lap are accepted, so a section may
    // run across the start.
    Object& NodeAt(float p_percent) const { return m_root.Child(static_cast<int>(m_track.Layout().NodeAt(p_percent))); }

    // Starts a rule for a single centred prop, which the caller then adjusts through the returned
    // reference. The seed is raised for each rule, so putting a new one in the middle shifts the
    // seeds of those that follow.
    SplinePropSettings& AddRule(float p_percent) {
        SplinePropSettings& rule = NodeAt(p_percent).Add<SplineProp>().Settings;
        rule.Amount = 1;
        rule.Position = PropPosition::Center;
        rule.FastSpawnScale = true;
        rule.Seed = ++m_seed;
        return rule;
    }

    void AddNodes() {
        for (const Vec3& position : m_track.Layout().Nodes()) {
            // The count is taken before the child is added, so it equals the child's index: 00000,
            // 00001 and so on.
            Object::Create(fmt::format("{:05}", m_root.ChildCount()), m_root).SetLocalPosition(position);
        }
    }

    void ConfigureRace() {
        const Node& rivals = m_source.Require("rivals");
        const auto preset = engine::Assets::Load<RivalPreset>("rivals/" + rivals.AsString(), rivals.Where());
        for (RivalGroup group : preset->Groups) {
            // The group is a copy, so the loaded preset keeps its own seeds. Adding the track's
            // seed to the group's lets one preset give different rivals on different tracks.
            group.Seed += ++m_seed;
            m_root.Add<SplineEnemies>().SetGroup(group);
        }
        m_root.Add<SplineBanding>().SetBandingData(std::make_shared<RubberBandingData>(preset->Banding));
        if (!preset->RaceObjects.empty()) {
            const Node with = Node::Map({{"rivals", Node::Scalar("rivals/" + rivals.AsString())}});
            engine::BuildObject(Node::Map({{"use", Node::Scalar(preset->RaceObjects)}, {"with", with}}),
                                m_root.GetScene().Root());
        }

        // The road/spline template has to carry a SplineMaster for this to configure.
        SplineMaster& master = *m_root.Get<SplineMaster>();
        master.ReferencePlayerSpeed = preset->ReferencePlayerSpeed;
        master.NumberOfLaps = m_track.Summary().NumberOfLaps;
        engine::ReadValue(m_source["music"], master.Music);
        // A piece that isn't there would otherwise be found only as the race starts.
        if (master.Music && master.Music->Path().empty()) {
            throw engine::ContentError(m_source["music"].Where(),
                                       fmt::format("there is no content/audio/{}.ogg", master.Music->Name()));
        }
        // Without this key the factor stays as the template left it.
        if (m_source["curve_force"]) {
            master.CurveForceFactor = m_source["curve_force"].AsFloat();
        }
    }

    void AddSection(const TrackSection& p_section) {
        const SceneryRun& run = m_theme->Run(p_section.run);
        Surface surface =
            m_theme->GetSurface(run.surface, RaceConditionsMapping::iGetWeather(m_source["sky"].AsString()).Weather);
        if (p_section.flipped) {
            // The surface is a copy, so the theme's own is not altered. The rows' sides are
            // exchanged below as well; doing one without the other would set scenery beside the
            // wrong ground.
            std::swap(surface.left, surface.right);
        }
        auto info = std::make_shared<TrackTextureInfo>();
        info->NumberOfLanes = p_section.lanes;
        info->TrackTexture = MakeSwatches(surface, fmt::format("{}/{}", m_theme->Name(), run.surface));
        info->InsideTrack = surface.paving;
        info->OutsideTrackLeft = surface.left.dirt;
        info->OutsideTrackRight = surface.right.dirt;
        info->isAssymetric = surface.left.dirt.Particle != surface.right.dirt.Particle;
        NodeAt(p_section.start).Add<SplineTexture>().FillInfo(std::move(info));

        const auto [left, right] = p_section.flipped ? std::pair(PropPosition::Right, PropPosition::Left)
                                                     : std::pair(PropPosition::Left, PropPosition::Right);
        for (const SceneryRow& row : run.rows) {
            if (row.side == RowSide::Over) {
                AddRow(p_section, row, PropPosition::Center);
            }
            if (row.side == RowSide::Both || row.side == RowSide::Left) {
                AddRow(p_section, row, left);
            }
            if (row.side == RowSide::Both || row.side == RowSide::Right) {
                AddRow(p_section, row, right);
            }
        }
    }

    // Writes one rule for one side of the road; a row for both sides comes here twice and so gets
    // two seeds. The span is a pair of fractions of the section: with start 0.2, extent 0.1 and
    // span 0.5 to 1, the rule sits at 0.25 of the lap and covers 0.05 of it.
    void AddRow(const TrackSection& p_section, const SceneryRow& p_row, PropPosition p_side) {
        SplinePropSettings& rule = AddRule(p_section.start + p_section.extent * p_row.span.x);
        rule.Position = p_side;
        rule.MinOffset = ToPropOffset(p_row.out.x);
        rule.MaxOffset = ToPropOffset(p_row.out.y);
        rule.MinScale = p_row.scale.x;
        rule.MaxScale = p_row.scale.y;
        if (p_row.every) {
            rule.DistancePercentage = p_section.extent * (p_row.span.y - p_row.span.x);
            const float metres =
                rule.DistancePercentage * m_track.Layout().Length() / TrackManager::METERS_TO_CURVE_UNITS;
            // Rounded up, so a stretch shorter than the spacing still gets a prop: 300 metres at
            // one for each 40 is 7.5, hence 8. A row without a spacing keeps the single prop from
            // AddRule.
            rule.Amount = engine::CeilToInt(metres / *p_row.every);
        }
        rule.UsesPropPrefabsRepetition = !p_row.natural;
        for (const Node& mesh : p_row.meshes) {
            rule.PropPrefabs.push_back({SceneryTemplate(mesh, p_row, p_section.lanes), 1.0f});
        }
        // Moves the last mesh to the front, so A, B, C on the right becomes C, A, B on the left.
        // The check for an empty list is needed because end() - 1 would not exist there.
        if (!p_row.natural && p_side == PropPosition::Left && !rule.PropPrefabs.empty()) {
            std::ranges::rotate(rule.PropPrefabs, rule.PropPrefabs.end() - 1);  // so that the two sides differ
        }
    }

    /// How far beyond the kerb of a road this wide a car can get, in metres.
    float Reach(int p_lanes) const {
        // Needs at least one section. On a 4-lane section of a track that widens to 6 lanes, the
        // reach is (2 + 3.8) * OFFSET_PER_LANE: a car coming off the wide part may be further out
        // than the narrow road suggests.
        const int widest = std::ranges::max(m_track.Sections(), {}, &TrackSection::lanes).lanes;
        return (static_cast<float>(widest - p_lanes) + kStrayHalfLanes) * TrackManager::OFFSET_PER_LANE;
    }

    // Loads a mesh at its first use and keeps it. The flag is part of the key because a natural
    // mesh is used as loaded while others are turned to face the road. The returned reference
    // stays valid as the map grows.
    const std::shared_ptr<engine::Mesh>& SceneryMesh(const Node& p_name, bool p_natural) {
        std::shared_ptr<engine::Mesh>& mesh = m_meshes[{p_name.AsString(), p_natural}];
        if (!mesh) {
            mesh = m_theme->LoadMesh(p_name);
            mesh = p_natural ? mesh : FaceTheRoad(mesh);
        }
        return mesh;
    }

    Handle<Object> SceneryTemplate(const Node& p_meshName, const SceneryRow& p_row, int p_lanes) {
        const std::shared_ptr<engine::Mesh>& mesh = SceneryMesh(p_meshName, p_row.natural);
        const std::optional<engine::MeshBounds> footprint = Footprint(*mesh);
        // Judged by the nearest point the prop can reach at its largest scale: 10 metres out, with
        // a mesh reaching to -3 and a scale up to 1.5, gives 10 - 4.5 = 5.5, which is solid where
        // the reach exceeds 5.5. Out of reach, a prop needs no collider.
        const bool solid = p_row.solid && p_row.side != RowSide::Over && footprint &&
                           p_row.out.x + footprint->Min.x * p_row.scale.y < Reach(p_lanes);
        const std::string base = solid                         ? "road/obstacle"
                                 : p_row.side == RowSide::Over ? "road/overhead"
                                                               : "road/scenery";

        // The base is part of the key because the same mesh may be an obstacle on one section and
        // plain scenery on another. The mesh's address can serve as the other part since m_meshes
        // keeps it alive.
        Handle<Object>& prop = m_templates[{mesh.get(), base}];
        if (prop) {
            return prop;
        }
        const Node turn = Node::Scalar(p_row.natural ? "random" : "side_dependent");
        prop = engine::BuildObject(Node::Map({{"use", Node::Scalar(base)}, {"with", Node::Map({{"turn", turn}})}}),
                                   m_scenery);
        prop->SetName(p_meshName.AsString());
        prop->Get<engine::MeshRenderer>()->SetMesh(mesh);
        if (const Handle<PropShadow> shadow = prop->Get<PropShadow>(); shadow && p_row.side != RowSide::Over) {
            shadow->FitTo(*mesh, p_row.natural);
        }
        if (solid) {
            // A turned box is tested by its upright bounds, which would overstate a round thing.
            const float fit = p_row.natural ? 0.7f : 1.0f;
            engine::BoxCollider& collider = *prop->Get<engine::BoxCollider>();
            collider.SetCenter(footprint->Center());
            // Only width and depth shrink: a natural footprint of 2 by 5 by 2 becomes 1.4 by 5 by
            // 1.4.
            collider.SetSize(footprint->Size() * Vec3(fit, 1.0f, fit));
        }
        return prop;
    }

    void AddPickups(const PickupRun& p_run) {
        static constexpr std::array kTemplates{"road/coin", "road/fuel", "road/nitro"};
        SplinePropSettings& rule = AddRule(p_run.start);
        // The array has to follow the order of the pickup kinds, as the kind is its index; at()
        // throws for a value beyond it.
        rule.PropPrefab = engine::Assets::LoadTemplate(kTemplates.at(static_cast<std::size_t>(p_run.kind)));
        rule.Amount = p_run.count;
        rule.DistancePercentage = static_cast<float>(p_run.count) * PickupRun::kSpacing / m_track.Layout().Length();
        if (p_run.lane != PickupLane::Centre) {
            rule.Position = p_run.lane == PickupLane::Left ? PropPosition::Left : PropPosition::Right;
            // Equal limits leave no spread, so the run forms a straight line. The distance is
            // negative because it lies inside the kerb.
            rule.MinOffset = rule.MaxOffset = ToPropOffset(-TrackManager::CURB_OFFSET - TrackManager::OFFSET_PER_LANE);
        }
    }

    void AddFinishLine() {
        SplinePropSettings& gantry = NodeAt(0.0f).Add<SplineFinishLine>().Settings;
        // Equal limits again fix the size: 6 lanes at the start give 6 / 4 = 1.5.
        gantry.MinScale = gantry.MaxScale = static_cast<float>(m_track.SectionAt(0.0f).lanes) / kGantryLanes;
    }

    void AddExtras() {
        for (const Node& prop : m_source["props"].Items()) {
            const std::span<const Node> items = prop.Items();
            if (items.size() != 2 && items.size() != 3) {
                prop.Fail("expected [percent, template] or [percent, template, lap]");
            }
            SplinePropSettings& rule = AddRule(ReadLapPercent(items[0]));
            rule.PropPrefab = engine::Assets::LoadTemplate(items[1].AsString(), items[1].Where());
            if (items.size() == 3) {
                rule.CustomLapVisibility = true;
                rule.StartingLapVisibility = engine::ReadAs<float>(items[2]);
                // The range covers one lap, so a lap of 2 gives 2 to 3.
                rule.EndingLapVisibility = rule.StartingLapVisibility + 1.0f;
            }
        }
        for (const Node& object : m_source["objects"].Items()) {
            // Built under the scene's root and not the spline's, whose children stand for road
            // nodes.
            engine::BuildObject(object, m_root.GetScene().Root());
        }
    }

    const TrackFile& m_track;
    const Node& m_source;
    std::shared_ptr<const CityTheme> m_theme;
    Object& m_root;
    Object& m_scenery;
    int m_seed = 0;
    std::map<std::pair<std::string, bool>, std::shared_ptr<engine::Mesh>> m_meshes;
    std::map<std::pair<const engine::Mesh*, std::string>, Handle<Object>> m_templates;
};

}  // namespace

void RivalPreset::Describe(engine::Schema<RivalPreset>& p_schema) {
    p_schema.Field("reference_player_speed", &RivalPreset::ReferencePlayerSpeed).Positive();
    p_schema.Field("banding", &RivalPreset::Banding);
    p_schema.Field("groups", &RivalPreset::Groups).Required();
    p_schema.Field("race_objects", &RivalPreset::RaceObjects);
}

void RivalPreset::Check(engine::CheckReport& p_report) const {
    for (const RivalGroup& group : Groups) {
        // Groups without a pilot's name pass. The function is tested before it is called, since
        // calling an empty std::function throws; while it is unset, a named pilot is reported.
        // Each failing group adds its own entry, so one check shows them together.
        if (!group.MarvekPilotName.empty() && !(IsCareerDriver && IsCareerDriver(group.MarvekPilotName))) {
            p_report.Add(Where(), fmt::format("group \"{}\" names \"{}\", who is not a career driver", group.GroupName,
                                              group.MarvekPilotName));
        }
    }
}

// The builder is a temporary, so its maps and references last only for this call.
void BuildTrackScene(const TrackFile& p_track, engine::Scene& p_scene) {
    TrackSceneBuilder(p_track, p_scene).Build();
}

}  // namespace velmora
