#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class UpgradeButtonComponent;

/// The panel of upgrades. Each time it is shown it marks those that the car has in the current game mode.
class UpgradeView : public engine::Component {
public:
    static void Describe(engine::Schema<UpgradeView>& p_schema);

    static engine::Handle<UpgradeView> Instance() { return s_instance; }

private:
    void OnCreate() override { s_instance = this; }
    void OnEnable() override;

    std::vector<engine::Handle<UpgradeButtonComponent>> m_buttons;

    static inline engine::Handle<UpgradeView> s_instance;
};

}  // namespace velmora
