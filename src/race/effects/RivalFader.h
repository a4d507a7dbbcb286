#pragma once

#include <vector>

#include "engine/render/Renderable.h"

namespace velmora {

/// Makes a rival see-through while it is between the camera and the player's car, and fades it out before it leaves
/// the near end of the road. It draws nothing itself: its material is what the rival's solid parts wear meanwhile.
class RivalFader : public engine::Renderable {
public:
    static void Describe(engine::Schema<RivalFader>& p_schema);

    void SetModel(const engine::Object& p_model);
    /// Both places are in the world, where the road begins at a depth of 0.
    void Fade(engine::Vec3 p_rival, engine::Vec3 p_player);

    void Submit(engine::DrawList& /*p_list*/) override {}
    void SubmitSamples(engine::DrawList& p_list) const override;

private:
    struct Part {
        engine::Handle<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
        float alpha;
    };

    void SetOpacity(float p_opacity);

    float m_leastOpacity = 0.3f;
    float m_opacity = 1.0f;
    std::vector<Part> m_parts;
};

}  // namespace velmora
