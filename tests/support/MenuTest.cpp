/*
 * Steers the running game through its menus by drive scripts and reads back what the screen holds.
 * `OpenMainMenu` comes first, `Press` then sends its keys one by one, and the static helpers look
 * at the state that this leaves.
 */
#include "support/MenuTest.h"

#include "core/flow/LoadingManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/UiEvents.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

void MenuTest::OpenMainMenu() {
    // A loaded profile means that the test has launched already, so its changes to that profile
    // are kept.
    if (!UserProfilePersistence::Instance().GetUserProfile()) {
        Launch();
    }
    Drive("wait 2");
    LoadingManager::LoadMainMenu();
    Drive("until scene main_menu\nwait 0.5");
}

void MenuTest::Press(std::string_view p_keys) {
    for (const std::string& key : engine::Split(p_keys, ' ')) {
        Drive("key " + key + "\nwait 0.5");
    }
}

std::string MenuTest::Focus() {
    const engine::Handle<engine::Object> selected = engine::UiEvents::Selected();
    return selected ? selected->Name() : std::string();
}

bool MenuTest::Shows(std::string_view p_text) {
    return engine::CanvasProbe::ShowsText(p_text);
}

// The search result is dereferenced unchecked: the path must name an object, though an inactive
// one will do.
engine::Object& MenuTest::Find(std::string_view p_path) {
    return *engine::FindObject(p_path, engine::Search::IncludeInactive);
}

}  // namespace velmora
