#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "services/leaderboard/Requests.h"
#include "services/leaderboard/ReturnWS.h"

namespace velmora {

/// Where the leaderboard service is, and what requests to it are signed with.
struct GoogleCloudSettings {
    /// From `OnlineSettings` and the environment.
    static GoogleCloudSettings Current();

    std::string AppAddress;
    std::string AppSecret;
};

/// Race times among friends. Each call answers whether its request was sent; only then is its callback called, once.
class ILeaderboardService {
public:
    /// Gets nothing when the transfer failed or the reply can't be read.
    using OnReply = engine::Callback<const std::optional<ReturnWS>&>;

    virtual ~ILeaderboardService() = default;

    virtual bool setScore(SetScoreRequest p_request, OnReply p_callback) = 0;
    virtual bool getScore(GetScoreRequest p_request, OnReply p_callback) = 0;
};

/// The client of the game's own leaderboard service. It refuses a request with an empty field, and all of them while
/// its address or secret is empty. Calls may overlap, and outlast both the client and the scene.
class VelmoraServices : public ILeaderboardService {
public:
    explicit VelmoraServices(GoogleCloudSettings p_settings = GoogleCloudSettings::Current())
        : m_settings(std::move(p_settings)) {}

    bool setScore(SetScoreRequest p_request, OnReply p_callback) override;
    bool getScore(GetScoreRequest p_request, OnReply p_callback) override;

private:
    bool Process(std::string_view p_path, Request& p_request, ReturnWS::DataKind p_kind, OnReply p_callback) const;

    GoogleCloudSettings m_settings;
};

}  // namespace velmora
