/*
 * Hands the registry the types of the service layer, two on their own and four in one call. It
 * passes types and no instances, so their work begins in their own hooks.
 */
#include "services/Register.h"

#include "engine/scene/Registry.h"
#include "services/downloads/VersionVerifier.h"
#include "services/platform/PlatformServices.h"
#include "services/popups/CallToActionHandler.h"
#include "services/remote_log/LogglyOutputHandler.h"
#include "services/social/AchievementsScreen.h"
#include "services/web/OnlineSettings.h"

namespace velmora {

void RegisterServices(engine::Registry& p_registry) {
    p_registry.Add<AchievementsScreen>();
    p_registry.Add<CallToActionHandler>();
    p_registry.Add<OnlineSettings, VersionVerifier, LogglyOutputHandler, PushServiceInitializer>();
}

}  // namespace velmora
