/*
 * Reads the servers' base addresses and the timeout from the settings asset, and the two secrets
 * from environment variables. FromNode checks an address as it is read, so Url joins base and path
 * without another check. An empty base stays empty through Url, which is how a caller can tell
 * that a service is off.
 */
#include "services/web/OnlineSettings.h"

#include "engine/assets/Assets.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Schema.h"

namespace velmora {

OnlineSettings::Address OnlineSettings::Address::FromNode(const engine::Node& p_node) {
    std::string base = engine::ReadAs<std::string>(p_node);
    // For an empty text or one of slashes alone the search gives npos, and npos + 1 is 0, so
    // everything is erased.
    base.erase(base.find_last_not_of('/') + 1);
    if (!base.empty() && !engine::Http::IsWebAddress(base)) {
        p_node.Fail("an address starts with http:// or https:// and has no spaces; \"\" switches the service off");
    }
    return {base};
}

std::string OnlineSettings::Address::Url(std::string_view p_path) const {
    // Nothing is put in between, so the path has to bring its own leading slash.
    return Base.empty() ? std::string() : Base + std::string(p_path);
}

void OnlineSettings::Describe(engine::Schema<OnlineSettings>& p_schema) {
    p_schema.Field("promotions", &OnlineSettings::Promotions);
    p_schema.Field("downloads", &OnlineSettings::Downloads);
    p_schema.Field("connectivity_probe", &OnlineSettings::ConnectivityProbe);
    p_schema.Field("remote_log", &OnlineSettings::RemoteLog);
    p_schema.Field("leaderboard", &OnlineSettings::Leaderboard);
    p_schema.Field("driver_page", &OnlineSettings::DriverPage);
    p_schema.Field("foundation_page", &OnlineSettings::FoundationPage);
    p_schema.Field("timeout", &OnlineSettings::Timeout).Positive();
}

std::shared_ptr<const OnlineSettings> OnlineSettings::Instance() {
    return engine::Assets::Load<OnlineSettings>("OnlineSettings");
}

std::string OnlineSettings::LogToken() {
    return engine::Platform::Environment("VELMORA_LOG_TOKEN").value_or("");
}

std::string OnlineSettings::AppSecret() {
    return engine::Platform::Environment("VELMORA_APP_SECRET").value_or("");
}

}  // namespace velmora
