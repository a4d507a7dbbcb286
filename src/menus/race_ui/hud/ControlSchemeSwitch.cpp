/*
 * Switches objects on and off to suit the input type stored in the player's profile. Every update
 * works out the device from that type, and the cases are applied only when the pair of the two has
 * changed.
 */
#include "menus/race_ui/hud/ControlSchemeSwitch.h"

#include "core/input/InputSourceManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/scene/Schema.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {
namespace {

ControlSchemeSwitch::Device DeviceFor(EInputType p_scheme) {
    using enum ControlSchemeSwitch::Device;
    if (!UsesInputSource(p_scheme)) {
        return Touch;
    }
    if (p_scheme != EInputType::Controller) {
        return Remote;
    }
    // On an Android PC a controller scheme without a gamepad means the keyboard. Elsewhere it
    // counts as a gamepad even when none is connected.
    return PlatformUtils::IsAndroidPC() && !InputSourceManager::Instance().HasGamepadConnected() ? Keyboard : Gamepad;
}

template <class T>
bool Admits(const std::vector<T>& p_list, T p_value) {
    return p_list.empty() || std::ranges::find(p_list, p_value) != p_list.end();
}

}  // namespace

void ControlSchemeSwitch::Case::Describe(engine::Schema<Case>& p_schema) {
    p_schema.Field("target", &Case::Target).Required();
    p_schema.Field("schemes", &Case::Schemes);
    p_schema.Field("devices", &Case::Devices);
}

void ControlSchemeSwitch::Describe(engine::Schema<ControlSchemeSwitch>& p_schema) {
    p_schema.Field("cases", &ControlSchemeSwitch::m_cases).Required();
}

void ControlSchemeSwitch::Update() {
    const EInputType scheme = UserProfilePersistence::Instance().GetInputType();
    const std::pair current(scheme, DeviceFor(scheme));
    // The stored pair starts empty, so the first update applies the cases. The device is compared
    // too, since plugging in a gamepad can change it while the scheme stays the same.
    if (std::exchange(m_shown, current) != current) {
        for (const Case& entry : m_cases) {
            entry.Target->SetActive(Admits(entry.Schemes, scheme) && Admits(entry.Devices, current.second));
        }
    }
}

}  // namespace velmora
