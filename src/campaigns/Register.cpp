#include "campaigns/Register.h"

#include "engine/scene/Registry.h"

namespace velmora {

void RegisterCampaigns([[maybe_unused]] engine::Registry& p_registry) {}

}  // namespace velmora
