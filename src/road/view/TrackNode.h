#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace velmora {

/// A bone of the road mesh. It moves sideways and vertically, never in depth.
class TrackNode : public engine::Component {
public:
    engine::Object& NodeTransform() const { return GetObject(); }
    /// Moves this fraction of the way to the sample less the compensation.
    void SetPosition(engine::Vec3 p_sample, engine::Vec2 p_compensation, float p_fraction);
    void SetLookat(engine::Vec3 p_point) { GetObject().LookAt(p_point); }
    void SetLookat(const engine::Object& p_target) { SetLookat(p_target.Position()); }
};

/// The road at one bone, as a plain value.
class TrackNodeInfo {
public:
    TrackNodeInfo(engine::Vec2 p_position, std::shared_ptr<engine::Texture> p_texture, int p_numberOfLanes)
        : m_v2(p_position), m_texture(std::move(p_texture)), m_numberOfLanes(p_numberOfLanes) {}

    engine::Vec2 GetPosition() const { return m_v2; }
    const std::shared_ptr<engine::Texture>& GetTexture() const { return m_texture; }
    int GetNumberOfLanes() const { return m_numberOfLanes; }

private:
    engine::Vec2 m_v2;
    std::shared_ptr<engine::Texture> m_texture;
    int m_numberOfLanes;
};

/// Knows how deep each bone lies along the road mesh, as a fraction from 0 (near) to 1 (far).
class TrackNodeOffsetCalculator : public engine::Component {
public:
    static void Describe(engine::Schema<TrackNodeOffsetCalculator>& p_schema);

    float GetPercentByIndex(int p_index) const;
    float GetPercentByNode(const engine::Object& p_node) const;
    /// The world position of the bent road's centre line.
    engine::Vec3 GetPositionByPercent(float p_percent) const;
    /// The same, searching from the pair of bones found last time, which the hint keeps. It suits a caller that asks
    /// about a place that moves a little at a time.
    engine::Vec3 GetPositionByPercent(float p_percent, std::size_t& p_hint) const;
    const std::vector<float>& NodeDistancePercents() const { return m_nodeDistancePercents; }
    std::vector<std::pair<engine::Handle<engine::Object>, float>> NodesAndPercents() const;

private:
    void OnCreate() override;
    /// At or beyond an end of the road.
    engine::Vec3 AtEnd(float p_percent) const;
    /// Between the bone at this index, which lies at or beyond the percent, and the one before it.
    engine::Vec3 Between(std::size_t p_beyond, float p_percent) const;

    engine::Handle<engine::Object> m_nodeParent;
    std::vector<engine::Handle<engine::Object>> m_nodes;
    std::vector<float> m_nodeDistancePercents;
};

/// Lays out the bones of the road mesh as its children, closer together near the camera.
class TrackBones : public engine::Component {
public:
    /// The road's shaders count on this number, and on bone i lying at the square of i / (count - 1) of the depth.
    static constexpr int kCount = 50;

    /// Does nothing once the object has children.
    void CreateBones();

private:
    void OnCreate() override { CreateBones(); }
};

}  // namespace velmora
