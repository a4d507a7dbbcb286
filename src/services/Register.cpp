#include "services/Register.h"

#include "engine/scene/Registry.h"
#include "services/popups/CallToActionHandler.h"
#include "services/social/AchievementsScreen.h"

namespace velmora {

void RegisterServices(engine::Registry& p_registry) {
    p_registry.Add<AchievementsScreen>();
    p_registry.Add<CallToActionHandler>();
}

}  // namespace velmora
