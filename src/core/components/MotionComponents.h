#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

// Small components that move, scale, fade and time things.
namespace velmora {

/// Turns wheels to an angle that a clip drives.
class AnimateCarWheels : public engine::Component {
public:
    static void Describe(engine::Schema<AnimateCarWheels>& p_schema);

private:
    void Update() override;

    std::vector<engine::Handle<engine::Object>> m_wheels;
    float m_currentRotation = 0.0f;  // degrees
};

/// Lets a clip drive the engine's time scale.
class AnimatedTimeScale : public engine::Component {
public:
    static void Describe(engine::Schema<AnimatedTimeScale>& p_schema);

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    float m_timeScale = 1.0f;
    bool m_restoreTSOnDisable = true;
    bool m_restoreTSOnDestroy = true;
};

/// Fades the first image on or below its object over unpaused time, and then removes the object.
class ImageFlasher : public engine::Component {
public:
    static void Describe(engine::Schema<ImageFlasher>& p_schema);

private:
    void OnCreate() override;
    void Update() override;

    float m_flashDuration = 0.5f;  // seconds
    engine::Handle<engine::Image> m_image;
    float m_timer = 0.0f;
};

/// Moves under another parent when it starts, staying where it is in the world.
class ParentOnStart : public engine::Component {
public:
    static void Describe(engine::Schema<ParentOnStart>& p_schema);

private:
    void OnStart() override { GetObject().SetParent(m_parent); }

    engine::Handle<engine::Object> m_parent;
};

/// Moves to the top of its scene when it starts, staying where it is in the world.
class RuntimeMoveToRoot : public engine::Component {
    void OnStart() override { GetObject().SetParent({}); }
};

/// Puts clips of its object's player on layers, at full weight.
class SetAnimationLayers : public engine::Component {
public:
    static void Describe(engine::Schema<SetAnimationLayers>& p_schema);

private:
    void OnCreate() override;

    std::map<std::string, int> m_layerPairs;  // by clip name
};

/// Follows chosen axes of another object's world position and local rotation.
class TransformCopier : public engine::Component {
public:
    static void Describe(engine::Schema<TransformCopier>& p_schema);

private:
    void LateUpdate() override;

    engine::Handle<engine::Object> m_reference;
    bool m_copyPositionX = false;
    bool m_copyPositionY = false;
    bool m_copyPositionZ = false;
    bool m_copyRotationX = false;
    bool m_copyRotationY = false;
    bool m_copyRotationZ = false;
};

/// Scrolls the main texture of one renderer over unpaused time.
class UVScrollerInstance : public engine::Component {
public:
    static void Describe(engine::Schema<UVScrollerInstance>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::MeshRenderer> m_mesh;
    float m_multiplierX = 0.0f;  // textures a second
    float m_multiplierY = 0.0f;
    float m_percentageX = 0.0f;
    float m_percentageY = 0.0f;
};

}  // namespace velmora
