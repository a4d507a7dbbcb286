/*
 * Sends signed leaderboard requests and passes on the parsed replies. Both public calls go through
 * Process, which checks the fields, signs, posts and starts a coroutine that waits for the answer.
 */
#include "services/leaderboard/VelmoraServices.h"

#include <algorithm>

#include "core/util/CoroutineHelper.h"
#include "services/web/OnlineSettings.h"
#include "services/web/WebRequest.h"

namespace velmora {
namespace {

constexpr std::string_view kApiVersion = "v1";

/// The service reads ASCII. Escaping the rest keeps the fields equal to those that were signed.
std::string ToAscii(const nlohmann::ordered_json& p_json) {
    return p_json.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// The request and the callback are taken by value, since they must outlive Process. The callback
// can't tell a failed transfer from an unreadable reply, as both give nothing.
engine::Routine AwaitReply(WebRequest p_post, ReturnWS::DataKind p_kind, ILeaderboardService::OnReply p_callback) {
    co_await p_post.Completion();
    const engine::HttpResponse& response = p_post.Response();
    p_callback(response.Succeeded() ? ReturnWS::Parse(response.body, p_kind) : std::nullopt);
}

}  // namespace

GoogleCloudSettings GoogleCloudSettings::Current() {
    // The values are copied at this moment, so later changes to the settings don't reach a client
    // already built. OnlineSettings needs an instance by then.
    return {OnlineSettings::Instance()->Leaderboard.Url(), OnlineSettings::AppSecret()};
}

bool VelmoraServices::setScore(SetScoreRequest p_request, OnReply p_callback) {
    return Process("setScore", p_request, ReturnWS::DataKind::Anything, std::move(p_callback));
}

bool VelmoraServices::getScore(GetScoreRequest p_request, OnReply p_callback) {
    return Process("getScore", p_request, ReturnWS::DataKind::Leaderboard, std::move(p_callback));
}

bool VelmoraServices::Process(std::string_view p_path, Request& p_request, ReturnWS::DataKind p_kind,
                              OnReply p_callback) const {
    if (m_settings.AppAddress.empty() || m_settings.AppSecret.empty() ||
        std::ranges::any_of(p_request.GetProperties(), &std::string::empty)) {
        return false;
    }
    if (!p_callback) {
        engine::LogError("Can not find callback action");
    }
    // Signing comes before ToJson, which copies the hash into the body; in the other order the
    // body would lack the new signature.
    p_request.hash = HashProvider(m_settings.AppSecret).BuildHash(p_request);
    WebRequest post = WebRequest::Post(fmt::format("{}/{}/{}", m_settings.AppAddress, kApiVersion, p_path),
                                       "application/json", ToAscii(p_request.ToJson()));
    CoroutineHelper::FireCoroutine(AwaitReply(std::move(post), p_kind, std::move(p_callback)));
    return true;
}

}  // namespace velmora
