#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Counts a scene's `UIInitializer`s, and says when the last one is done.
class UIInitializationHelper : public engine::Component {
public:
    void IncrementInitializerCount() { ++m_initializerCount; }
    void ReportInitializerDone();

    /// Loses its listeners each time that it is raised.
    engine::Event<> OnActivationComplete;

private:
    int m_initializerCount = 0;
};

/// Switches hidden screens on for a moment when the scene opens, so that they have set themselves up before use.
class UIInitializer : public engine::Component {
public:
    static void Describe(engine::Schema<UIInitializer>& p_schema);

private:
    void OnStart() override { Start(Initialize()); }

    engine::Routine Initialize();
    void SetObjectsActive(bool p_active) const;

    std::vector<engine::Handle<engine::Object>> m_objectsToActivate;
    int m_framesUntilDeactivation = 1;
};

}  // namespace velmora
