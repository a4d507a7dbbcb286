/*
 * Builds the leaderboard requests and signs them. A concrete request lists its fields twice:
 * GetProperties gives the text that is hashed, and ToJson the body that is sent. HashProvider
 * joins the former with the secret, so the order in GetProperties is part of the signature. The
 * hash has to be stored in the request before ToJson is called, which copies it as it stands.
 */
#include "services/leaderboard/Requests.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace velmora {

LeaderboardRequest::LeaderboardRequest(std::string p_fbid, std::string p_token, std::string p_track)
    : fbid(std::move(p_fbid)), token(std::move(p_token)), track(std::move(p_track)) {}

nlohmann::ordered_json LeaderboardRequest::ToJson() const {
    return {{"hash", hash}, {"fbid", fbid}, {"token", token}, {"track", track}};
}

SetScoreRequest::SetScoreRequest(std::string p_fbid, std::string p_token, std::string p_track, std::int64_t p_time,
                                 std::string p_car, std::string p_platform)
    : LeaderboardRequest(std::move(p_fbid), std::move(p_token), std::move(p_track)),
      time(p_time),
      car(std::move(p_car)),
      platform(std::move(p_platform)) {}

std::vector<std::string> SetScoreRequest::GetProperties() const {
    return {fbid, token, track, std::to_string(time), car, platform};
}

nlohmann::ordered_json SetScoreRequest::ToJson() const {
    nlohmann::ordered_json json = LeaderboardRequest::ToJson();
    json["time"] = time;
    json["car"] = car;
    json["platform"] = platform;
    return json;
}

GetScoreRequest::GetScoreRequest(std::string p_fbid, std::string p_token, std::string p_track,
                                 std::vector<std::string> p_friends)
    : LeaderboardRequest(std::move(p_fbid), std::move(p_token), std::move(p_track)), friends(std::move(p_friends)) {}

std::vector<std::string> GetScoreRequest::GetProperties() const {
    // A semicolon follows each friend, the last too: 7 and 9 give "7;9;". With no friends the
    // property is empty, and VelmoraServices::Process refuses a request with an empty property.
    return {fbid, token, track, friends.empty() ? "" : engine::Join(friends, ";") + ";"};
}

nlohmann::ordered_json GetScoreRequest::ToJson() const {
    nlohmann::ordered_json json = LeaderboardRequest::ToJson();
    json["friends"] = friends;
    return json;
}

std::string HashProvider::StringToMD5(std::string_view p_text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(p_text.data(), p_text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("a request can't be signed: this system's OpenSSL has no MD5");
    }
    // The format applies to each byte, so 10 becomes 0a and the text is always 32 characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashProvider::BuildHash(const std::vector<std::string>& p_properties) const {
    return p_properties.empty() ? "" : StringToMD5(engine::Join(p_properties, "") + m_appSecret);
}

bool HashProvider::ValidateHash(const Request& p_request) const {
    // An unsigned request is refused first, since BuildHash is also empty for one without
    // properties and the two would match.
    return !p_request.hash.empty() && p_request.hash == BuildHash(p_request);
}

}  // namespace velmora
