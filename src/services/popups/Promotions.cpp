/*
 * Chooses one banner to promote, at most one per call, and hands it over with its picture already
 * decoded. `FetchPromotion` drives the rest: it downloads the list, `ParsePromoArray` turns it
 * into entries with whole addresses, `ChooseAndMarkSeen` picks one, and `DecodeBanner` checks the
 * picture before it becomes a texture. What was seen is kept in the preferences under the entry's
 * name, so entries that share a name share that mark. A failure on the way ends in an empty
 * result, never in a missing callback.
 */
#include "services/popups/Promotions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "services/web/OnlineSettings.h"
#include "services/web/ServerJson.h"
#include "services/web/WebRequest.h"

namespace velmora {
namespace {

using nlohmann::json;

/// How every PNG file starts. The width and the height follow, as four bytes each with the highest first.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kPngNumberBytes = 4;
constexpr std::uint32_t kLongestBannerSide = 2048;  // pixels: the texture size that every OpenGL ES 3 device has

std::uint32_t PngNumberAt(std::string_view p_png, std::size_t p_offset) {
    std::uint32_t number = 0;
    // The offset is capped because `substr` throws when it lies past the end. A text that is too
    // short gives fewer bytes, or 0.
    for (const char byte : p_png.substr(std::min(p_offset, p_png.size()), kPngNumberBytes)) {
        // The bytes 00 00 08 00 give 8 * 256 = 2048. Without the cast, a signed char of 0x80 or
        // more would set all the higher bits.
        number = number << CHAR_BIT | static_cast<unsigned char>(byte);
    }
    return number;
}

std::string BasePromoPath() {
    return OnlineSettings::Instance()->Promotions.Url("/promo/");
}

std::string PromoDataPath() {
    return OnlineSettings::Instance()->Promotions.Url("/promo/promo_data.json");
}

std::string TextMember(const json& p_entry, const char* p_name) {
    // A member of another kind reads as empty, so a number under "Link" doesn't cost the whole
    // list.
    const auto found = p_entry.find(p_name);
    return found != p_entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// Anything but a whole web address lies below the base. Empty when it names no file there.
std::string BannerAddress(std::string p_image) {
    p_image = engine::ReplaceAll(p_image, " ", "%20");
    if (engine::Http::IsWebAddress(p_image)) {
        return p_image;
    }
    // "/cards/a b.png" ends up as "cards/a%20b.png" below the base. An image of slashes alone
    // finds no other character, so all of it is erased.
    p_image.erase(0, p_image.find_first_not_of('/'));
    // The slash put in front lets "../x.png" match as well as "cards/../../x.png".
    const bool climbsOut = engine::Contains("/" + p_image, "/../");
    return p_image.empty() || climbsOut ? std::string() : BasePromoPath() + p_image;
}

std::optional<PromoData> ChooseAndMarkSeen(const std::vector<PromoData>& p_promotions) {
    const std::string moment = StaticData::GetRace() ? StaticData::GetRace()->CityId : "start";
    for (const PromoData& promotion : p_promotions) {
        // The list's order is the priority: the first match wins, and later ones wait for another
        // call.
        if (promotion.Event == moment && !promotion.HasSeenPromo()) {
            promotion.SetHasSeenPromo(true);
            return promotion;
        }
    }
    return std::nullopt;
}

}  // namespace

bool PromoData::HasSeenPromo() const {
    return engine::Preferences::GetInt(PlayerPrefsKey()) > 0;
}

void PromoData::SetHasSeenPromo(bool p_seen) const {
    engine::Preferences::SetInt(PlayerPrefsKey(), p_seen ? 1 : 0);
}

std::vector<PromoData> ParsePromoArray(std::string_view p_text) {
    std::vector<PromoData> promotions;
    try {
        // `value` returns a copy of the array, which therefore outlives the parsed document. It
        // throws if the document is no object or the member is no array.
        for (const json& entry : ParseServerJson(p_text).value("PromoDatas", json::array_t())) {
            const std::string image = TextMember(entry, "Image");
            const std::string name = TextMember(entry, "Name");
            if (const std::string address = BannerAddress(image); !address.empty()) {
                // Without a name, the file's name serves: "/cards/summer.png" gives "summer.png".
                // An image with no slash is taken whole, since `npos` + 1 is 0.
                promotions.push_back({name.empty() ? image.substr(image.rfind('/') + 1) : name, address,
                                      TextMember(entry, "Link"), TextMember(entry, "Event")});
            }
        }
    } catch (const std::exception& error) {
        // Entries added before the error are still returned.
        engine::LogWarning("PE:{}", error.what());
    }
    return promotions;
}

std::shared_ptr<engine::Texture> DecodeBanner(std::string_view p_bytes) {
    // The size is checked before decoding, since a small file can describe a picture of gigabytes.
    const std::uint32_t width = PngNumberAt(p_bytes, kPngStart.size());
    const std::uint32_t height = PngNumberAt(p_bytes, kPngStart.size() + kPngNumberBytes);
    // A picture of 2048 x 512 passes, one of 2049 x 1 doesn't.
    const bool isFit = p_bytes.starts_with(kPngStart) && std::max(width, height) <= kLongestBannerSide;
    return isFit ? engine::Texture::FromBytes(p_bytes) : nullptr;
}

engine::Routine FetchPromotion(engine::Callback<const std::optional<Promotion>&> p_onFinish) {
    const WebRequest list = WebRequest::Get(PromoDataPath());
    co_await list.Completion();
    std::optional<PromoData> chosen;
    if (list.Response().Succeeded()) {
        chosen = ChooseAndMarkSeen(ParsePromoArray(list.Response().body));
    }

    std::shared_ptr<engine::Texture> banner;
    // The ending is compared exactly, so an address ending in ".PNG" or in a query is not
    // downloaded, though its promotion is already marked.
    if (chosen && chosen->Image.ends_with(".png")) {
        const WebRequest image = WebRequest::Get(chosen->Image);
        co_await image.Completion();
        if (image.Response().Succeeded()) {
            banner = DecodeBanner(image.Response().body);
        }
    }
    p_onFinish(banner ? std::optional(Promotion{*chosen, banner}) : std::nullopt);
}

}  // namespace velmora
