/*
 * Does the start-up and per-frame work of small components that turn wheels, drive the time scale,
 * fade an image, layer clips, follow another object and scroll a texture. They do not call one
 * another. Values arrive through the fields named in the Describe methods, and the update methods
 * turn them into writes on objects, images and materials. Fading and scrolling take their time
 * step from TimeManager, while the time scale is written straight to the engine and so affects
 * more than the component's own object.
 */
#include "core/components/MotionComponents.h"

#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"

namespace velmora {
namespace {

/// Takes each axis from the second where its flag is set.
engine::Vec3 Choose(engine::Vec3 p_own, engine::Vec3 p_other, bool p_x, bool p_y, bool p_z) {
    return {p_x ? p_other.x : p_own.x, p_y ? p_other.y : p_own.y, p_z ? p_other.z : p_own.z};
}

// Takes off at most one whole texture and keeps the direction: 1.25 becomes 0.25 and -1.25 becomes
// -0.25, while exactly 1 stays as it is.
float WrapOnce(float p_offset) {
    return std::abs(p_offset) > 1.0f ? p_offset - engine::Sign(p_offset) : p_offset;
}

}  // namespace

void AnimateCarWheels::Describe(engine::Schema<AnimateCarWheels>& p_schema) {
    p_schema.Field("wheels", &AnimateCarWheels::m_wheels);
    p_schema.Field("current_rotation", &AnimateCarWheels::m_currentRotation);
}

void AnimateCarWheels::Update() {
    for (const engine::Handle<engine::Object>& wheel : m_wheels) {
        // Handles that point to nothing are skipped, so the list may have gaps.
        if (wheel) {
            wheel->SetLocalEuler({m_currentRotation, 0.0f, 0.0f});
        }
    }
}

void AnimatedTimeScale::Describe(engine::Schema<AnimatedTimeScale>& p_schema) {
    p_schema.Field("time_scale", &AnimatedTimeScale::m_timeScale);
    p_schema.Field("restore_ts_on_disable", &AnimatedTimeScale::m_restoreTSOnDisable);
    p_schema.Field("restore_ts_on_destroy", &AnimatedTimeScale::m_restoreTSOnDestroy);
}

// Written again each frame, so a scale set elsewhere does not last while this component updates.
void AnimatedTimeScale::Update() {
    engine::Time::SetScale(m_timeScale);
}

// Goes back to 1, not to the scale that was in force before this component took over.
void AnimatedTimeScale::OnDisable() {
    if (m_restoreTSOnDisable) {
        engine::Time::SetScale(1.0f);
    }
}

void AnimatedTimeScale::OnDestroy() {
    if (m_restoreTSOnDestroy) {
        engine::Time::SetScale(1.0f);
    }
}

void ImageFlasher::Describe(engine::Schema<ImageFlasher>& p_schema) {
    p_schema.Field("flash_duration", &ImageFlasher::m_flashDuration);
}

void ImageFlasher::OnCreate() {
    m_image = GetObject().GetInChildren<engine::Image>();
}

void ImageFlasher::Update() {
    m_timer += TimeManager::deltaTime();
    // With a duration of 0.5 and 0.125 seconds gone, InverseLerp gives 0.25 and the alpha is 0.75.
    // Red, green and blue are kept.
    m_image->SetColor(m_image->GetColor().WithAlpha(1.0f - engine::InverseLerp(0.0f, m_flashDuration, m_timer)));
    if (m_timer >= m_flashDuration) {
        engine::Destroy(GetObject());
    }
}

void ParentOnStart::Describe(engine::Schema<ParentOnStart>& p_schema) {
    p_schema.Field("parent", &ParentOnStart::m_parent);
}

void SetAnimationLayers::Describe(engine::Schema<SetAnimationLayers>& p_schema) {
    p_schema.Field("layer_pairs", &SetAnimationLayers::m_layerPairs);
}

void SetAnimationLayers::OnCreate() {
    const auto player = Get<engine::ClipPlayer>();
    for (const auto& [name, layer] : m_layerPairs) {
        // Without a player, or without a clip of that name, the pair is passed over and the others
        // still apply.
        if (engine::ClipState* state = player ? player->Find(name) : nullptr) {
            state->SetLayer(layer);
            state->SetWeight(1.0f);
        }
    }
}

void TransformCopier::Describe(engine::Schema<TransformCopier>& p_schema) {
    p_schema.Field("reference", &TransformCopier::m_reference);
    p_schema.Field("copy_position_x", &TransformCopier::m_copyPositionX);
    p_schema.Field("copy_position_y", &TransformCopier::m_copyPositionY);
    p_schema.Field("copy_position_z", &TransformCopier::m_copyPositionZ);
    p_schema.Field("copy_rotation_x", &TransformCopier::m_copyRotationX);
    p_schema.Field("copy_rotation_y", &TransformCopier::m_copyRotationY);
    p_schema.Field("copy_rotation_z", &TransformCopier::m_copyRotationZ);
}

void TransformCopier::LateUpdate() {
    engine::Object& own = GetObject();
    // Without a chosen axis nothing is written at all. With one, the whole vector is written, and
    // the other axes get back the values just read from the own object.
    if (m_reference && (m_copyPositionX || m_copyPositionY || m_copyPositionZ)) {
        own.SetPosition(
            Choose(own.Position(), m_reference->Position(), m_copyPositionX, m_copyPositionY, m_copyPositionZ));
    }
    // Rotation is copied between local angles, unlike position, so two objects with differently
    // turned parents can still face different ways in the world.
    if (m_reference && (m_copyRotationX || m_copyRotationY || m_copyRotationZ)) {
        own.SetLocalEuler(
            Choose(own.LocalEuler(), m_reference->LocalEuler(), m_copyRotationX, m_copyRotationY, m_copyRotationZ));
    }
}

void UVScrollerInstance::Describe(engine::Schema<UVScrollerInstance>& p_schema) {
    p_schema.Field("mesh", &UVScrollerInstance::m_mesh).Required();
    p_schema.Field("multiplier_x", &UVScrollerInstance::m_multiplierX);
    p_schema.Field("multiplier_y", &UVScrollerInstance::m_multiplierY);
    p_schema.Field("percentage_x", &UVScrollerInstance::m_percentageX);
    p_schema.Field("percentage_y", &UVScrollerInstance::m_percentageY);
}

void UVScrollerInstance::Update() {
    // The offset is carried from frame to frame: at 0.5 textures a second, a frame of 0.1 seconds
    // adds 0.05. Wrapping keeps the number from growing over a long run.
    m_percentageX = WrapOnce(m_percentageX + TimeManager::deltaTime() * m_multiplierX);
    m_percentageY = WrapOnce(m_percentageY + TimeManager::deltaTime() * m_multiplierY);
    m_mesh->OwnMaterial()->SetMainTextureOffset({m_percentageX, m_percentageY});
}

}  // namespace velmora
