#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {
class Texture;
}

namespace velmora {

/// One entry of the promotion server's list.
struct PromoData {
    std::string PlayerPrefsKey() const { return "_HasSeenPromo@" + Name; }
    bool HasSeenPromo() const;
    void SetHasSeenPromo(bool p_seen) const;

    std::string Name;
    /// The banner's address.
    std::string Image;
    std::string Link;
    /// When it is due: "start", or the id of the city in which the player has just raced.
    std::string Event;
};

/// A promotion that is ready to be shown.
struct Promotion {
    PromoData Data;
    std::shared_ptr<engine::Texture> Banner;
};

/// The entries of the server's list that name a banner, each with its whole address. A broken list is empty.
std::vector<PromoData> ParsePromoArray(std::string_view p_text);
/// Null unless the bytes are a PNG of at most 2048 pixels a side.
std::shared_ptr<engine::Texture> DecodeBanner(std::string_view p_bytes);

/// Downloads the list, and the banner of the first unseen promotion that is due. That one counts as seen from then on,
/// even if its banner never arrives. The callback is called once, with nothing when there is nothing to show.
engine::Routine FetchPromotion(engine::Callback<const std::optional<Promotion>&> p_onFinish);

}  // namespace velmora
