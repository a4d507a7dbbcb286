#pragma once

#include <array>

#include "engine/render/Pixels.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Gives its object's renderer one of the meshes that only the road's and the sky's own shaders can make sense of.
class GeneratedMesh : public engine::Component {
public:
    enum class Shape { Road, Ground, Dome, Skyline, Clouds, Stars, Drops };

    /// For each of the three kinds of cloud, one above the other in the cloud picture, and each of its eight columns
    /// from left to right: the rows from the top of the kind's band down to its bottom that hold any of it, as shares
    /// of the band. An empty column reads as {0, 0}; a picture with nothing in a kind gives that kind whole columns.
    using CloudOutlines = std::array<std::array<engine::Vec2, 8>, 3>;

    static void Describe(engine::Schema<GeneratedMesh>& p_schema);
    static CloudOutlines OutlineClouds(const engine::Pixels& p_picture);

private:
    void OnCreate() override;

    Shape m_shape = Shape::Road;
};

}  // namespace velmora
