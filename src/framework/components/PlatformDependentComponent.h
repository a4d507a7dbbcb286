#pragma once

#include "engine/scene/Component.h"

namespace Fenwold::BuildSystem {

/// Hides or removes its object on the platforms that it is not meant for.
class PlatformDependentComponent : public engine::Component {
public:
    static void Describe(engine::Schema<PlatformDependentComponent>& p_schema);

    /// Every device that the game runs on reports itself as Android, so that is the one flag there is.
    virtual bool AvailableForCurrentPlatform() const { return m_android; }
    void SetAll(bool p_active) { m_android = p_active; }
    void DoCheck();

private:
    void OnCreate() override { DoCheck(); }
    void LateUpdate() override { DoCheck(); }

    bool m_disableObjectOnRuntime = true;
    bool m_destroyObjectOnRuntime = false;
    bool m_removeComponentOnRuntime = false;
    bool m_android = false;
};

}  // namespace Fenwold::BuildSystem
