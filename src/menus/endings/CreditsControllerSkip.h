#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/NavActionSet.h"

namespace velmora {

/// Lets any button but a direction leave the credits, after a moment's grace.
class CreditsControllerSkip : public engine::Component, public INavListener {
public:
    void OnNavButton(NavButton p_button) override;

private:
    void OnStart() override;
    void Update() override { m_actionSet.CheckActions(); }

    NavActionSet m_actionSet;
};

}  // namespace velmora
