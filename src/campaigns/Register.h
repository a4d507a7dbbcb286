#pragma once

namespace engine {
class Registry;
}

namespace velmora {

void RegisterCampaigns(engine::Registry& p_registry);
/// Offers the seasonal campaign and each cup of the car pack in the campaign chooser.
void OfferAddOnCampaigns();

}  // namespace velmora
