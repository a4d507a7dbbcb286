#pragma once

#include "engine/render/Renderable.h"

namespace velmora {

/// A prop's shadow on the ground. It is cast by one of three simple shapes that stands in for the prop's mesh, so all
/// the shadows in view take three draw calls.
class PropShadow : public engine::Renderable {
public:
    static void Describe(engine::Schema<PropShadow>& p_schema);

    /// Chooses and sizes the stand-in. Something flat, thin or as large as a hill gets none, and casts no shadow.
    void FitTo(const engine::Mesh& p_mesh, bool p_isNatural);

    void Submit(engine::DrawList& p_list) override;
    void SubmitSamples(engine::DrawList& p_list) const override;

private:
    std::shared_ptr<engine::Mesh> m_shape;
    engine::Vec3 m_foot{0.0f};
    engine::Vec3 m_size{1.0f};
};

}  // namespace velmora
