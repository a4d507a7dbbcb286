/*
 * Holds the one client in use, first the desktop's; Install destroys the previous client, so no
 * reference from Instance may be kept across it.
 */
#include "services/social/GameServices.h"

#include "services/social/DesktopGameServices.h"

namespace velmora {

namespace {

std::unique_ptr<GameServices>& Client() {
    static std::unique_ptr<GameServices> client = std::make_unique<DesktopGameServices>();
    return client;
}

}  // namespace

GameServices& GameServices::Instance() {
    return *Client();
}

void GameServices::Install(std::unique_ptr<GameServices> p_client) {
    Client() = std::move(p_client);
}

}  // namespace velmora
