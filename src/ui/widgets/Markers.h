#pragma once

#include <string>
#include <vector>

#include "ui/navigation/UINavAction.h"

namespace velmora {

/// Marks an object that only the publisher's edition shows.
class EnableOnlyIfBrennix : public engine::Component {
private:
    void OnCreate() override;
};

/// Removes the log console that it stands on: this edition has none.
class ConsoleManager : public engine::Component {
private:
    void OnStart() override { engine::Destroy(GetObject()); }
};

// The rest do nothing in this edition. They let content mark objects for other editions, ports and tools.

class DisableIfBrennix : public engine::Component {};
class DisableIfDisableGamepad : public engine::Component {};
class DeletePreferences : public engine::Component {};

/// Marks a graphic whose triangles depend on its place. The canvas makes all of them afresh for each frame anyway.
class GeometryForceUpdater : public engine::Component {};

/// What becomes of its object in an edition without online features.
struct OnlineRemover : engine::Component {
    enum class ActionType { Disable, Center };

    static void Describe(engine::Schema<OnlineRemover>& p_schema);

    ActionType Action = ActionType::Disable;
};

struct TakeScreenshot : engine::Component {
    static void Describe(engine::Schema<TakeScreenshot>& p_schema);

    int ScreenshotCount = 1;
};

/// The scenes of the publisher's edition.
struct BrennixScenes : engine::Component {
    static void Describe(engine::Schema<BrennixScenes>& p_schema);

    std::vector<std::string> Scenes;
};

/// A context's default actions in the publisher's edition.
struct BrennixUINavActionGroupOverride : engine::Component {
    static void Describe(engine::Schema<BrennixUINavActionGroupOverride>& p_schema);

    UINavActionGroup DefaultNavActions;
};

}  // namespace velmora
