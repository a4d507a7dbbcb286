/*
 * Turns each factory call into a request sent from the private constructor. The engine's callback
 * shares the response and the completion with the object, so the result has a place to go even
 * after the WebRequest is gone. The time-out is read from the settings at construction, so a later
 * change does not touch a request under way.
 */
#include "services/web/WebRequest.h"

#include "services/web/OnlineSettings.h"

namespace velmora {

using Method = engine::HttpRequest::Method;

WebRequest WebRequest::Get(std::string p_url) {
    return {Method::Get, std::move(p_url)};
}

WebRequest WebRequest::Head(std::string p_url) {
    return {Method::Head, std::move(p_url)};
}

WebRequest WebRequest::Post(std::string p_url, std::string p_contentType, std::string p_body) {
    // An empty "Expect" is not sent, and keeps a large body from waiting for the server's go-ahead.
    engine::HttpFields headers{{"Content-Type", std::move(p_contentType)}, {"Expect", ""}};
    return {Method::Post, std::move(p_url), std::move(headers), std::move(p_body)};
}

WebRequest::WebRequest(Method p_method, std::string p_url, engine::HttpFields p_headers, std::string p_body) {
    if (p_url.empty()) {
        m_response->error = "no address is set";
        return;
    }
    m_completion = engine::Operation::Begin();
    const float timeout = OnlineSettings::Instance()->Timeout;
    engine::Http::Send({p_method, std::move(p_url), std::move(p_headers), std::move(p_body), timeout},
                       [completion = m_completion, response = m_response](const engine::HttpResponse& p_response) {
                           *response = p_response;
                           // Finish comes after the copy, because a routine that it wakes reads
                           // the response straight away.
                           completion.Finish();
                       });
}

}  // namespace velmora
