/*
 * Turns a city's YAML into palette, surfaces and scenery runs, and serves them to the code that
 * builds a track. Load fills the maps in order of dependence: colours first, then surfaces that
 * use them, then runs that name surfaces. Other parts of the source stay as nodes and are read on
 * demand. Bad input fails at its own node, so that the message can point to it. Check goes on to
 * load the meshes, measure how far they reach towards the road, and build the skyline and skies.
 */
#include "road/tracks/CityTheme.h"

#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "road/tracks/SkyClip.h"
#include "road/tracks/Skyline.h"

namespace velmora {

using engine::Color;
using engine::Node;

namespace {

/// A strip that gives one colour alternates with this shade of it.
constexpr float kSecondTone = 0.93f;
constexpr Color kWetPaving{0.24f, 0.3f, 0.42f, 0.5f};
constexpr Color kSnow{0.96f, 0.98f, 1.0f, 0.88f};
constexpr float kLeastSpacing = 2.0f;  // metres

// Alpha is left as it is, because Covered reads it as a share and not as brightness. A factor
// above 1 brightens, up to the clamp.
Color Shaded(const Color& p_color, float p_factor) {
    return {engine::Clamp01(p_color.r * p_factor), engine::Clamp01(p_color.g * p_factor),
            engine::Clamp01(p_color.b * p_factor), p_color.a};
}

/// The cover's alpha says how much it hides. The stripes stay, as they are what shows the speed.
Stripes Covered(const Stripes& p_stripes, const Color& p_cover) {
    // With the wet paving's alpha of 0.5, a red of 0.5 becomes 0.37, halfway to 0.24. The second
    // tone moves towards a darker cover, which keeps the two stripes apart.
    return {engine::Lerp(p_stripes[0], p_cover, p_cover.a),
            engine::Lerp(p_stripes[1], Shaded(p_cover, kSecondTone), p_cover.a)};
}

template <class Value>
void ReadIfGiven(const Node& p_node, Value& p_value) {
    // An absent key leaves the default of the field untouched.
    if (p_node) {
        engine::ReadValue(p_node, p_value);
    }
}

SceneryRow ReadRow(const Node& p_node) {
    p_node.AllowKeys({"mesh", "side", "every", "out", "scale", "span", "at", "natural", "solid"});
    SceneryRow row;
    const Node& mesh = p_node.Require("mesh");
    // A single mesh becomes a list of one, so that users of the row handle one form.
    row.meshes = mesh.IsList() ? std::vector(mesh.Items().begin(), mesh.Items().end()) : std::vector{mesh};
    ReadIfGiven(p_node["side"], row.side);
    ReadIfGiven(p_node["every"], row.every);
    ReadIfGiven(p_node["out"], row.out);
    ReadIfGiven(p_node["scale"], row.scale);
    ReadIfGiven(p_node["span"], row.span);
    // Read after 'span', so it replaces the start alone: 'at: 0.25' without a span gives 0.25 to
    // 1, and the one prop stands at 0.25.
    ReadIfGiven(p_node["at"], row.span.x);
    ReadIfGiven(p_node["natural"], row.natural);
    ReadIfGiven(p_node["solid"], row.solid);

    // The two sides are equal when both keys are given or neither is, and both cases are refused.
    if (row.every.has_value() == static_cast<bool>(p_node["at"])) {
        p_node.Fail("a row needs either 'every' (metres) or 'at' (a fraction of its section)");
    }
    // Written as a negated comparison so that NaN is refused too; the span test below does the
    // same.
    if (row.every && !(*row.every >= kLeastSpacing)) {
        p_node.Fail(fmt::format("'every' must be at least {} metres", kLeastSpacing));
    }
    if (!(0.0f <= row.span.x && row.span.x <= row.span.y && row.span.y <= 1.0f)) {
        p_node.Fail("'span' and 'at' are fractions of the section, in rising order from 0 to 1");
    }
    return row;
}

}  // namespace

std::shared_ptr<CityTheme> CityTheme::Load(const engine::AssetFile& p_file) {
    auto theme = std::make_shared<CityTheme>();
    const Node source = engine::Assets::ReadYaml("themes/common.yaml").MergedWith(p_file.ReadYaml());
    source.AllowKeys({"palette", "sky", "weather", "figures", "skyline", "grounds", "surfaces", "runs"});
    // Has to be set before the surfaces are read, as ReadGround looks up "grounds" in it.
    theme->m_source = source;

    // ReadColor searches the palette while it is being filled, so an entry can refer to another
    // name only once that one has been stored.
    for (const auto& [name, color] : source["palette"].Entries()) {
        theme->m_palette[name] = theme->ReadColor(color);
    }
    const Node& mainSurface = source["surfaces"].Require("main");
    // Each surface is laid over "main", and so needs to list just what differs from it.
    for (const auto& [name, surface] : source["surfaces"].Entries()) {
        theme->m_surfaces[name] = theme->ReadSurface(mainSurface.MergedWith(surface));
    }
    for (const auto& [name, run] : source["runs"].Entries()) {
        theme->m_runs[name] = theme->ReadRun(run);
    }
    return theme;
}

Color CityTheme::ReadColor(const Node& p_node) const {
    // "#ffcc00*0.8" splits into the colour and 0.8; without a star the factor is 1.
    const std::vector<std::string> pieces = engine::Split(p_node.AsString(), '*');
    const std::optional<float> factor = pieces.size() == 2 ? engine::ParseFloat(pieces[1]) : 1.0f;
    const auto named = m_palette.find(pieces.at(0));
    // Refuses a factor that isn't a number, a second star, and an unknown name that doesn't start
    // with '#'.
    if (!factor || pieces.size() > 2 || (named == m_palette.end() && !pieces[0].starts_with('#'))) {
        p_node.Fail(
            fmt::format("'{}' is neither a name of the palette nor a colour such as \"#ffcc00\"", p_node.AsString()));
    }
    return Shaded(named != m_palette.end() ? named->second : Node::Scalar(pieces[0], p_node.Where()).AsColor(),
                  *factor);
}

Stripes CityTheme::ReadStripes(const Node& p_node) const {
    if (p_node.IsList()) {
        const auto tones = engine::ReadAs<std::array<Node, 2>>(p_node);
        return {ReadColor(tones[0]), ReadColor(tones[1])};
    }
    const Color color = ReadColor(p_node);
    return {color, Shaded(color, kSecondTone)};
}

TrackParticle CityTheme::ReadGround(const Node& p_name) const {
    const Node& ground = m_source["grounds"][p_name.AsString()];
    if (!ground) {
        p_name.Fail(fmt::format("there is no ground called '{}'", p_name.AsString()));
    }
    return engine::ReadAs<TrackParticle>(ground);
}

Surface::Side CityTheme::ReadSide(const Node& p_surface, const Node& p_side) const {
    // Checked before the merge, because the merged node also holds the surface's own keys, such as
    // "road", which aren't allowed here.
    p_side.AllowKeys({"verge", "ground", "far", "dirt"});
    const Node side = p_side ? p_surface.MergedWith(p_side) : p_surface;
    const Stripes ground = ReadStripes(side.Require("ground"));
    // Without "far", the distant strip takes the tones of the ground.
    return {ReadStripes(side.Require("verge")), ground, side["far"] ? ReadStripes(side["far"]) : ground,
            ReadGround(side.Require("dirt"))};
}

Surface CityTheme::ReadSurface(const Node& p_node) const {
    p_node.AllowKeys({"road", "line", "kerb", "paving", "verge", "ground", "far", "dirt", "left", "right"});
    // The values are matched to the fields of Surface by position, so this order must follow the
    // struct's.
    return {ReadStripes(p_node.Require("road")), ReadStripes(p_node.Require("line")),
            ReadStripes(p_node.Require("kerb")), ReadGround(p_node.Require("paving")),
            ReadSide(p_node, p_node["left"]),    ReadSide(p_node, p_node["right"])};
}

SceneryRun CityTheme::ReadRun(const Node& p_node) const {
    p_node.AllowKeys({"surface", "rows", "fixtures"});
    // "main" is a sound default because Load requires that surface and has read it by now.
    SceneryRun run{p_node["surface"] ? p_node["surface"].AsString() : "main", {}};
    if (!m_surfaces.contains(run.surface)) {
        p_node["surface"].Fail(fmt::format("there is no surface called '{}'", run.surface));
    }
    // Fixtures and rows end up in one list, fixtures first.
    for (const char* key : {"fixtures", "rows"}) {
        for (const Node& row : p_node[key].Items()) {
            run.rows.push_back(ReadRow(row));
        }
    }
    return run;
}

// Works on a copy, so the stored surface stays dry for the next race. An unknown name throws;
// names taken from a run were checked by ReadRun.
Surface CityTheme::GetSurface(const std::string& p_name, EWeather p_weather) const {
    Surface surface = m_surfaces.at(p_name);
    if (p_weather == EWeather::Rain) {
        surface.paving = ReadGround(Node::Scalar("wet"));
        surface.road = Covered(surface.road, kWetPaving);
    } else if (p_weather == EWeather::Snow) {
        // Snow leaves the road and its paving alone and hides 88 % of each strip beside them.
        for (Surface::Side* side : {&surface.left, &surface.right}) {
            *side = {Covered(side->verge, kSnow), Covered(side->ground, kSnow), Covered(side->far, kSnow),
                     ReadGround(Node::Scalar("snow"))};
        }
    }
    return surface;
}

/// A car hits what lies between these heights, in metres.
constexpr float kLowestHit = -0.5f;
constexpr float kHighestHit = 1.6f;

// Goes by vertices alone: a triangle that rises past the upper limit counts with its lower
// corners. Vertices below the lower limit still widen the footprint.
std::optional<engine::MeshBounds> Footprint(const engine::Mesh& p_mesh) {
    std::optional<engine::MeshBounds> bounds;
    for (const engine::Vertex& vertex : p_mesh.GetGeometry().Vertices) {
        if (vertex.Position.y <= kHighestHit) {
            const engine::MeshBounds before = bounds.value_or(engine::MeshBounds{vertex.Position, vertex.Position});
            bounds = {glm::min(before.Min, vertex.Position), glm::max(before.Max, vertex.Position)};
        }
    }
    if (bounds) {
        // Once a vertex counts, the box spans the full range of heights, whatever the mesh's own.
        bounds->Min.y = kLowestHit;
        bounds->Max.y = kHighestHit;
    }
    return bounds;
}

const SceneryRun& CityTheme::Run(const Node& p_name) const {
    const auto found = m_runs.find(p_name.AsString());
    if (found == m_runs.end()) {
        p_name.Fail(fmt::format("the theme '{}' has no run called '{}'", Name(), p_name.AsString()));
    }
    return found->second;
}

std::shared_ptr<engine::Mesh> CityTheme::LoadMesh(const Node& p_name) const {
    return engine::Mesh::Load(p_name.AsString(), m_palette, p_name.Where());
}

void CityTheme::CheckClearOfTheRoad(const SceneryRow& p_row, const Node& p_mesh, engine::CheckReport& p_report) const {
    // The mesh is loaded even for a row that is then skipped, so a mesh that can't be read still
    // comes to light.
    const std::optional<engine::MeshBounds> footprint = Footprint(*LoadMesh(p_mesh));
    if (!footprint || p_row.side == RowSide::Over) {
        return;
    }
    // Meshes stand on the right, with the road towards -x; a natural row turns them every way. A solid one is judged
    // by the least it reaches, as its collider is narrower than its mesh. Whatever else lies on the road, every car
    // drives through, so it is judged by the most it reaches.
    const engine::Vec2 far = glm::max(glm::abs(engine::Vec2(footprint->Min.x, footprint->Min.z)),
                                      glm::abs(engine::Vec2(footprint->Max.x, footprint->Max.z)));
    const float turned = p_row.solid ? std::min(far.x, far.y) : std::max(far.x, far.y);
    // Takes the largest scale against the least distance. A mesh that reaches 2 m towards the road
    // at scale 1.5 needs 3 m; with 2.5 m to the kerb it stands 0.5 m onto the road.
    const float reach = (p_row.natural ? turned : -footprint->Min.x) * p_row.scale.y;
    if (reach > p_row.out.x) {
        p_report.Add(
            p_mesh.Where(),
            fmt::format("'{}' stands {:.1f} m onto the road, where every car {} it: set its row further out, "
                        "or make it smaller",
                        p_mesh.AsString(), reach - p_row.out.x, p_row.solid ? "crashes into" : "drives through"));
    }
}

void CityTheme::Check(engine::CheckReport& p_report) const {
    for (const auto& [name, run] : m_runs) {
        for (const SceneryRow& row : run.rows) {
            for (const Node& mesh : row.meshes) {
                p_report.Try([&] { CheckClearOfTheRoad(row, mesh, p_report); });
            }
        }
    }
    // Built and dropped at once: the constructor reads the whole recipe, which is enough to meet
    // its errors.
    p_report.Try([this] { Skyline{*this}; });
    // Three times of day with four weathers make twelve skies.
    for (const ETimeOfDay time : {ETimeOfDay::Day, ETimeOfDay::Sunset, ETimeOfDay::Night}) {
        for (const EWeather weather : {EWeather::None, EWeather::Cloudy, EWeather::Rain, EWeather::Snow}) {
            p_report.Try([&] { MakeSkyClip(*this, {time, weather}); });
        }
    }
}

}  // namespace velmora
