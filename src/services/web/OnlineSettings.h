#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace velmora {

/// Where the game's servers are: content/data/OnlineSettings.yaml. A service whose address is empty is never asked.
class OnlineSettings : public engine::Asset {
public:
    /// The base of a server's addresses, or empty.
    struct Address {
        static Address FromNode(const engine::Node& p_node);

        /// The base followed by the path, or empty when there is no base.
        std::string Url(std::string_view p_path = {}) const;

        std::string Base;
    };

    static void Describe(engine::Schema<OnlineSettings>& p_schema);
    static std::shared_ptr<const OnlineSettings> Instance();

    /// The two secrets come from the environment, so that no file holds them. Never log them.
    static std::string LogToken();
    static std::string AppSecret();

    Address Promotions;
    Address Downloads;
    Address ConnectivityProbe;
    Address RemoteLog;
    Address Leaderboard;
    /// Web pages that the driver campaign's screens open in the browser; their buttons hide while these are empty.
    Address DriverPage;
    Address FoundationPage;
    float Timeout = 10.0f;  // seconds, for each request
};

}  // namespace velmora
