#include "campaigns/Register.h"

#include "campaigns/driver/race/Register.h"
#include "engine/scene/Registry.h"

namespace velmora {

void RegisterCampaigns(engine::Registry& p_registry) {
    RegisterDriverRace(p_registry);
}

}  // namespace velmora
