#include "menus/Register.h"

#include "engine/scene/Registry.h"
#include "menus/main_menu/Register.h"
#include "menus/map/Register.h"
#include "menus/race_ui/UIManager.h"

namespace velmora {

void RegisterMenus(engine::Registry& p_registry) {
    RegisterMainMenu(p_registry);
    RegisterRaceUi(p_registry);
    RegisterMap(p_registry);
}

}  // namespace velmora
