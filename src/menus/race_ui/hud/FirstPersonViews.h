#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The touch button for the cockpit view. Only the driver campaign has one.
class FirstPersonButtonView : public engine::Component {
public:
    static void Describe(engine::Schema<FirstPersonButtonView>& p_schema);

    /// Shows the button, unless the player has a controller.
    void UpdateInputType();

private:
    void OnCreate() override;
};

/// The hint about the cockpit view, which is there in the first race of the driver campaign only.
class FirstPersonTutorialView : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace velmora
