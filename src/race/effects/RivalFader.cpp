/*
 * Computes an opacity from the rival's place relative to the player and to the road's end, and
 * applies it to the parts of the rival's model. SetModel must come first, as it records each
 * part's solid material and alpha, from which SetOpacity works. Fade may then be called
 * repeatedly, since an unchanged opacity costs nothing further.
 */
#include "race/effects/RivalFader.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace velmora {

namespace {

// Each is where the fading starts and where it is complete, in metres.
constexpr engine::Vec2 kBehindPlayer{1.5f, 3.2f};
// The start exceeds the end because the fading grows as the sideways gap shrinks: 2.3 metres is
// halfway.
constexpr engine::Vec2 kBesidePlayer{2.7f, 1.9f};
constexpr engine::Vec2 kFromRoadsEnd{1.2f, 0.0f};

float Progress(engine::Vec2 p_span, float p_metres) {
    return engine::InverseLerp(p_span.x, p_span.y, p_metres);
}

}  // namespace

void RivalFader::Describe(engine::Schema<RivalFader>& p_schema) {
    p_schema.Base<Renderable>();
    p_schema.Field("least_opacity", &RivalFader::m_leastOpacity);
}

// Call this while the model wears its normal materials and tints, since whatever it wears now is
// what full opacity restores.
void RivalFader::SetModel(const engine::Object& p_model) {
    m_opacity = 1.0f;
    m_parts.clear();
    for (const auto& renderer : p_model.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        m_parts.push_back({renderer, renderer->SharedMaterial(), renderer->Tint().a});
    }
}

void RivalFader::Fade(engine::Vec3 p_rival, engine::Vec3 p_player) {
    // Both conditions must hold, hence the product. A rival 2.35 metres behind and 2.3 to the side
    // scores 0.5 * 0.5 = 0.25, giving an opacity of 0.825 with the default least opacity; at a
    // depth of 0.6 that is halved again.
    const float inTheWay =
        Progress(kBehindPlayer, p_player.z - p_rival.z) * Progress(kBesidePlayer, std::abs(p_player.x - p_rival.x));
    SetOpacity(engine::Lerp(1.0f, m_leastOpacity, inTheWay) * (1.0f - Progress(kFromRoadsEnd, p_rival.z)));
}

void RivalFader::SetOpacity(float p_opacity) {
    if (std::exchange(m_opacity, p_opacity) == p_opacity) {
        return;
    }
    for (const Part& part : m_parts) {
        if (!part.renderer) {
            continue;
        }
        engine::Color tint = part.renderer->Tint();
        // Scales the recorded alpha, not the current one, so repeated fades do not multiply
        // together.
        tint.a = part.alpha * p_opacity;
        part.renderer->SetTint(tint);
        // Only parts whose shader matches the fading material are swapped; the others change by
        // tint alone.
        if (&part.material->GetShader() == &SharedMaterial()->GetShader()) {
            part.renderer->SetSharedMaterial(p_opacity < 1.0f ? SharedMaterial() : part.material);
        }
    }
}

// One part with a mesh is enough to present the material, so the loop ends at the first.
void RivalFader::SubmitSamples(engine::DrawList& p_list) const {
    for (const Part& part : m_parts) {
        if (part.renderer && part.renderer->GetMesh()) {
            p_list.Add(*part.renderer->GetMesh(), *SharedMaterial(), engine::Mat4(1.0f), Tint());
            return;
        }
    }
}

}  // namespace velmora
