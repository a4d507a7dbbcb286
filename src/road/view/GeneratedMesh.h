#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Gives its object's renderer one of the meshes that only the road's and the sky's own shaders can make sense of.
class GeneratedMesh : public engine::Component {
public:
    enum class Shape { Road, Ground, Dome, Skyline, Clouds, Stars, Drops };

    static void Describe(engine::Schema<GeneratedMesh>& p_schema);

private:
    void OnCreate() override;

    Shape m_shape = Shape::Road;
};

}  // namespace velmora
