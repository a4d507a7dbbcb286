#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "road/view/LaneTextures.h"
#include "road/weather/RaceConditions.h"

namespace velmora {

/// The two alternating tones of a strip of road or ground.
using Stripes = std::array<engine::Color, 2>;

/// The colours and the ground of a cross-section of road, whatever its width.
struct Surface {
    struct Side {
        Stripes verge;
        Stripes ground;
        Stripes far;
        TrackParticle dirt;
    };

    Stripes road;
    Stripes line;
    Stripes kerb;
    TrackParticle paving;
    Side left;
    Side right;
};

enum class RowSide { Both, Left, Right, Over };

/// One line of scenery along the road.
struct SceneryRow {
    std::vector<engine::Node> meshes;
    RowSide side = RowSide::Both;
    /// Metres between props; without it the row is one prop, at the start of its span.
    std::optional<float> every;
    engine::Vec2 out{};  // metres from the kerb, least and most
    engine::Vec2 scale{1.0f};
    engine::Vec2 span{0.0f, 1.0f};  // of the section
    bool natural = false;           // turned at random and picked at random
    bool solid = true;
};

/// What stands along one section of a track.
struct SceneryRun {
    std::string surface;
    std::vector<SceneryRow> rows;
};

/// The part of a mesh that a car could touch: a tree's trunk, say, without its crown. Empty when all of it stands
/// higher.
std::optional<engine::MeshBounds> Footprint(const engine::Mesh& p_mesh);

/// All the art of one city; see docs/tracks.md. Every theme starts from themes/common.yaml.
class CityTheme : public engine::Asset {
public:
    /// Let go once the track that was built from it is gone.
    static constexpr engine::AssetKind kKind{"themes", ".yaml", true};

    static std::shared_ptr<CityTheme> Load(const engine::AssetFile& p_file);

    /// A palette name or a colour, optionally followed by "*0.8" to darken it.
    engine::Color ReadColor(const engine::Node& p_node) const;
    /// Fails at the node when the theme has no such run.
    const SceneryRun& Run(const engine::Node& p_name) const;
    /// Rain wets the paving, and snow covers the ground beside it.
    Surface GetSurface(const std::string& p_name, EWeather p_weather) const;
    /// In this city's colours.
    std::shared_ptr<engine::Mesh> LoadMesh(const engine::Node& p_name) const;
    /// One of the file's top keys, for the parts that are read on demand: "skyline", "figures", "sky" and "weather".
    const engine::Node& Part(std::string_view p_key) const { return m_source.Require(p_key); }

    /// Loads every mesh, sees that none stands on the road, and draws up the skyline and each sky.
    void Check(engine::CheckReport& p_report) const override;

private:
    void CheckClearOfTheRoad(const SceneryRow& p_row, const engine::Node& p_mesh, engine::CheckReport& p_report) const;
    Stripes ReadStripes(const engine::Node& p_node) const;
    Surface::Side ReadSide(const engine::Node& p_surface, const engine::Node& p_side) const;
    Surface ReadSurface(const engine::Node& p_node) const;
    SceneryRun ReadRun(const engine::Node& p_node) const;
    TrackParticle ReadGround(const engine::Node& p_name) const;

    engine::Node m_source;
    engine::Palette m_palette;
    std::map<std::string, Surface> m_surfaces;
    std::map<std::string, SceneryRun> m_runs;
};

}  // namespace velmora
