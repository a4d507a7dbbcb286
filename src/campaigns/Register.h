#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterCampaigns(engine::Registry& p_registry);

}  // namespace velmora
