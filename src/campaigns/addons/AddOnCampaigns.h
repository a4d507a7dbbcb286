#pragma once

namespace velmora {

/// Offers the seasonal campaign and each cup of the car pack in the campaign chooser.
void OfferAddOnCampaigns();

}  // namespace velmora
