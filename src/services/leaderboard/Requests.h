#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A request to the leaderboard service. Members are named as in its JSON.
struct Request {
    virtual ~Request() = default;

    /// The signed fields, in order.
    virtual std::vector<std::string> GetProperties() const = 0;
    virtual nlohmann::ordered_json ToJson() const = 0;

    std::string hash;
};

/// A signed-in player's request about one track.
struct LeaderboardRequest : Request {
    LeaderboardRequest(std::string p_fbid, std::string p_token, std::string p_track);

    nlohmann::ordered_json ToJson() const override;

    std::string fbid;
    std::string token;
    std::string track;
};

struct SetScoreRequest : LeaderboardRequest {
    SetScoreRequest(std::string p_fbid, std::string p_token, std::string p_track, std::int64_t p_time,
                    std::string p_car, std::string p_platform);

    std::vector<std::string> GetProperties() const override;
    nlohmann::ordered_json ToJson() const override;

    std::int64_t time;  // milliseconds
    std::string car;
    std::string platform;
};

struct GetScoreRequest : LeaderboardRequest {
    GetScoreRequest(std::string p_fbid, std::string p_token, std::string p_track, std::vector<std::string> p_friends);

    std::vector<std::string> GetProperties() const override;
    nlohmann::ordered_json ToJson() const override;

    std::vector<std::string> friends;
};

/// Signs requests as the service expects: the MD5 of the fields and the secret, joined without a separator.
class HashProvider {
public:
    explicit HashProvider(std::string p_appSecret) : m_appSecret(std::move(p_appSecret)) {}

    /// In lower-case hexadecimal.
    static std::string StringToMD5(std::string_view p_text);

    /// Empty when there are no properties.
    std::string BuildHash(const std::vector<std::string>& p_properties) const;
    std::string BuildHash(const Request& p_request) const { return BuildHash(p_request.GetProperties()); }
    bool ValidateHash(const Request& p_request) const;

private:
    std::string m_appSecret;
};

}  // namespace velmora
