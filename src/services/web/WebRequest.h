#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Routine.h"

namespace velmora {

/// One request under way, for a routine to wait for. It has the settings' time-out, and goes on when it is dropped.
/// With an empty address nothing is sent, and it has failed at once.
///
///     const WebRequest request = WebRequest::Get(url);
///     co_await request.Completion();
class WebRequest {
public:
    static WebRequest Get(std::string p_url);
    static WebRequest Head(std::string p_url);
    static WebRequest Post(std::string p_url, std::string p_contentType, std::string p_body);

    const engine::Operation& Completion() const { return m_completion; }
    /// Only after the completion.
    const engine::HttpResponse& Response() const { return *m_response; }

private:
    WebRequest(engine::HttpRequest::Method p_method, std::string p_url, engine::HttpFields p_headers = {},
               std::string p_body = {});

    engine::Operation m_completion;
    std::shared_ptr<engine::HttpResponse> m_response = std::make_shared<engine::HttpResponse>();
};

}  // namespace velmora
