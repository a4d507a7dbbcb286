#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class Group;
}

// Each of these works on the renderer of its own object.
namespace Fenwold::TechnicalArt {

/// Fades a model together with the screen that it stands on.
class CopyCanvasGroupAlphaToMeshRenderer : public engine::Component {
public:
    static void Describe(engine::Schema<CopyCanvasGroupAlphaToMeshRenderer>& p_schema);

private:
    void OnCreate() override;
    void Update() override;

    engine::Handle<engine::Group> m_copyThisCanvas;  // by default the nearest one above
    std::string m_materialProperty;
    std::shared_ptr<engine::Material> m_materialToModify;
};

/// Swaps the material for a copy, so that changes leave the asset alone.
class InstantiateMaterial : public engine::Component {
public:
    static void Describe(engine::Schema<InstantiateMaterial>& p_schema);

private:
    void OnCreate() override;

    bool m_shareBetweenObjects = false;  // one copy for all that have the same material
};

/// Feeds the material a clock that ignores the time scale.
class UnscaledTimeMaterialParameter : public engine::Component {
public:
    static void Describe(engine::Schema<UnscaledTimeMaterialParameter>& p_schema);

private:
    void OnStart() override;
    void LateUpdate() override;

    std::string m_parameterName = "_UnscaledTime";
    engine::ParameterId m_parameterId;
    std::shared_ptr<engine::Material> m_material;
};

}  // namespace Fenwold::TechnicalArt
