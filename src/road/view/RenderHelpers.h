#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace velmora {

class BakedCurve;

/// Draws a road's outline with the line renderer on its object.
class BakedTrackLineRenderer : public engine::Component {
public:
    void SetPoints(std::span<const engine::Vec3> p_points);
    void OnCurveFinishedBaking(const BakedCurve& p_curve);
};

/// Bends a row of props, its children, along an animated chain of road nodes, as a race does.
class PropCutsceneController : public engine::Component {
public:
    static void Describe(engine::Schema<PropCutsceneController>& p_schema);

    engine::Vec2 GetNodeOffset(float p_depth) const;

private:
    void OnEnable() override;
    void Update() override;

    engine::Handle<engine::Object> m_trackRoot;
    std::vector<std::pair<engine::Handle<engine::Object>, float>> m_originalOffsets;
};

/// Sets textures of a shared material each time it is switched on.
class ChangeMaterialTexturesOnEnable : public engine::Component {
public:
    /// A texture given directly, or by its key among the track assets.
    struct TextureSwapEntry {
        static void Describe(engine::Schema<TextureSwapEntry>& p_schema);

        std::string TextureName;
        std::shared_ptr<engine::Texture> Texture;
        std::string TexturePath;
    };

    static void Describe(engine::Schema<ChangeMaterialTexturesOnEnable>& p_schema);

private:
    void OnEnable() override { Start(SwapTextures()); }
    engine::Routine SwapTextures();

    engine::Handle<engine::MeshRenderer> m_targetRenderer;
    std::vector<TextureSwapEntry> m_textureSwaps;
};

/// Holds its object at a weighted sum of other objects' x and y.
class PathSkinner : public engine::Component {
public:
    struct PathDot {
        static void Describe(engine::Schema<PathDot>& p_schema);

        engine::Handle<engine::Object> Reference;
        float Weight = 0.0f;
    };

    static void Describe(engine::Schema<PathSkinner>& p_schema);

private:
    void Update() override;

    std::vector<PathDot> m_list;
};

}  // namespace velmora
