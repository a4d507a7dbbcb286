/*
 * Lets the player quit from the notice. Quit is offered by name through the schema and is also
 * called by Update when a listed key or gamepad button was pressed, so both ways end in the same
 * request to the platform.
 */
#include "ui/modals/ClosingNotice.h"

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"

namespace velmora {

void ClosingNotice::Describe(engine::Schema<ClosingNotice>& p_schema) {
    p_schema.Method("Quit", &ClosingNotice::Quit);
}

void ClosingNotice::Quit() {
    engine::Platform::RequestQuit();
}

void ClosingNotice::Update() {
    using engine::Input;
    constexpr std::array kKeys{engine::Key::Return, engine::Key::Escape, engine::Key::Space};
    constexpr std::array kButtons{engine::PadButton::South, engine::PadButton::East, engine::PadButton::Start};
    // The keyboard is asked first, and one match in either list is enough, so several presses at
    // once still call Quit a single time in this update.
    if (std::ranges::any_of(kKeys, [](engine::Key p_key) { return Input::WasPressed(p_key); }) ||
        std::ranges::any_of(kButtons, [](engine::PadButton p_button) { return Input::WasPressed(p_button); })) {
        Quit();
    }
}

}  // namespace velmora
