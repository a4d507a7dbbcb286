#pragma once

#include <string>

#include "core/util/Logging.h"

namespace engine {
class MeshRenderer;
}

namespace velmora {

/// Gives a part of a car model its mesh from the car's body in the bundles. The loading screen waits for it.
class LoadCarMeshFromAssetBundle : public ComponentWithLog {
public:
    static void Describe(engine::Schema<LoadCarMeshFromAssetBundle>& p_schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopCounting(); }
    void OnDestroy() override { StopCounting(); }

    engine::Routine RequestMesh();
    void OnBodyLoaded(bool p_success, engine::Handle<engine::Object> p_body);
    std::string FindCarName() const;
    void StopCounting();

    bool m_isFlagCar = false;
    bool m_isCounted = false;  // among the loader's pending car meshes
    bool m_hasStarted = false;
    bool m_hasAsked = false;
};

/// Gives a renderer the mesh of one child of an object in the bundles.
class LoadMeshFromAssetBundle : public engine::Component {
public:
    static void Describe(engine::Schema<LoadMeshFromAssetBundle>& p_schema);

private:
    void OnStart() override { Start(RequestMesh()); }

    engine::Routine RequestMesh();
    void OnObjectLoaded(bool p_success, engine::Handle<engine::Object> p_loaded);

    engine::Handle<engine::MeshRenderer> m_targetMeshFilter;
    std::string m_key;
    std::string m_meshName;
};

}  // namespace velmora
