#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/profile/EInputType.h"

namespace velmora {

/// Shows the objects that suit the control scheme and the device in hand: touch buttons, key hints.
class ControlSchemeSwitch : public engine::Component {
public:
    enum class Device { Touch, Keyboard, Gamepad, Remote };

    /// An empty list means any.
    struct Case {
        engine::Handle<engine::Object> Target;
        std::vector<EInputType> Schemes;
        std::vector<Device> Devices;

        static void Describe(engine::Schema<Case>& p_schema);
    };

    static void Describe(engine::Schema<ControlSchemeSwitch>& p_schema);

private:
    void OnEnable() override { Update(); }
    void Update() override;

    std::vector<Case> m_cases;
    std::optional<std::pair<EInputType, Device>> m_shown;
};

}  // namespace velmora
