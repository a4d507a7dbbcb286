/*
 * Small independent components for the scenery: they drive a shadow material, aim or spin an
 * object, copy render targets and fill materials with textures. Some work on every update and
 * others once at the start. The last one loads its textures through a routine and applies them
 * only after all its requests are answered.
 */
#include "road/sky/SmallComponents.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/sky/TrackAssetRequests.h"

namespace velmora {

void LightToShadow::Describe(engine::Schema<LightToShadow>& p_schema) {
    p_schema.Field("shadow_material", &LightToShadow::m_shadowMaterial).Required();
    p_schema.Field("angle_range", &LightToShadow::m_angleRange);
    p_schema.Field("shadow_range", &LightToShadow::m_shadowRange);
}

// The object needs a parent, since the heading is read from there.
engine::Vec2 LightToShadow::Angles() const {
    return {GetObject().LocalEuler().x, GetObject().Parent()->LocalEuler().y};
}

void LightToShadow::Update() {
    const engine::Vec2 angles = Angles();
    // Exact comparison is enough, as it only saves pushing an unchanged angle. The first values to
    // compare with are taken in OnCreate, so the material keeps its own settings until an angle
    // moves.
    if (angles.x != m_lastAngles.x) {
        // With an angle range of 10 to 50 and a shadow range of 0 to 2, a pitch of 30 gives a
        // fraction of 0.5 and pushes 1.
        const float fraction = engine::InverseLerp(m_angleRange.x, m_angleRange.y, angles.x);
        m_shadowMaterial->SetFloat("_Degrees", engine::Lerp(m_shadowRange.x, m_shadowRange.y, fraction));
    }
    if (angles.y != m_lastAngles.y) {
        // The heading is split into two parts: 0 degrees gives X 0 and Z 1, and 90 degrees gives X
        // 1 and Z 0.
        m_shadowMaterial->SetFloat("_StretchX", std::sin(angles.y * engine::kDegreesToRadians));
        m_shadowMaterial->SetFloat("_StretchZ", std::cos(angles.y * engine::kDegreesToRadians));
    }
    m_lastAngles = angles;
}

void LookAtTransform::Describe(engine::Schema<LookAtTransform>& p_schema) {
    p_schema.Field("target_to_look_at", &LookAtTransform::m_targetToLookAt);
}

void LookAtTransform::Update() {
    if (m_targetToLookAt) {
        GetObject().LookAt(m_targetToLookAt->Position());
    }
}

void MaterialTextureChanger::Describe(engine::Schema<MaterialTextureChanger>& p_schema) {
    p_schema.Field("mesh", &MaterialTextureChanger::m_mesh).Required();
    p_schema.Field("list", &MaterialTextureChanger::m_list);
}

void MaterialTextureChanger::OnCreate() {
    for (const auto& [name, texture] : m_list) {
        m_mesh->SharedMaterial()->SetTexture(name, texture);
    }
}

void MultipleRenderTextures::Update() {
    for (const auto& destination : Destinies) {
        destination->CopyFrom(Origin);
    }
}

void SimpleRotation::Describe(engine::Schema<SimpleRotation>& p_schema) {
    p_schema.Field("rotate_speed", &SimpleRotation::m_rotateSpeed);
}

// Scaling by the step's length keeps the speed independent of the frame rate: 90 degrees a second
// turns 1.5 degrees in a step of 1/60 second.
void SimpleRotation::Update() {
    GetObject().Rotate(m_rotateSpeed * engine::Time::Delta());
}

void SetMaterialTexturesSourcedFromAssetBundle::Describe(
    engine::Schema<SetMaterialTexturesSourcedFromAssetBundle>& p_schema) {
    p_schema.Field("keys", &SetMaterialTexturesSourcedFromAssetBundle::m_keys).Required();
}

engine::Routine SetMaterialTexturesSourcedFromAssetBundle::LoadTextures() {
    co_await AssetBundleManager::WaitUntilLoaded();
    // Declared before the requests so that it is destroyed after them. Answers are written
    // straight into these slots, which must therefore outlive the object that receives them.
    std::array<std::shared_ptr<engine::Texture>, kParameters.size()> textures;
    TrackAssetRequests requests;
    for (std::size_t slot = 0; slot < textures.size(); ++slot) {
        requests.Request(m_keys[slot], textures[slot]);
    }
    co_await requests.WaitForAnswers();
    for (std::size_t slot = 0; slot < textures.size(); ++slot) {
        // Keys and parameters are paired by position, so their order must match. A slot with an
        // empty key is still null here, and that null is set too.
        Get<engine::Renderable>()->SharedMaterial()->SetTexture(kParameters[slot], textures[slot]);
    }
}

}  // namespace velmora
