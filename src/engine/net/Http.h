#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Time.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Head, Post };

    Method method = Method::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// For the whole exchange, on the real clock.
    float timeoutSeconds = 30.0f;
};

struct HttpResponse {
    /// Why it failed, or empty. A status of 400 or more, a cut-off body and a time-out are all failures.
    std::string error;
    int status = 0;
    HttpFields headers;
    std::string body;

    bool Succeeded() const { return error.empty(); }
    /// The name's case does not matter.
    std::optional<std::string> Header(std::string_view p_name) const;
};

/// HTTP and HTTPS, with certificates checked, polled once a step so that it never blocks a frame.
class Http {
public:
    /// The callback is called exactly once, on a later step, unless its owner has died by then.
    static void Send(HttpRequest p_request, Callback<const HttpResponse&> p_onDone);
    /// As a form post's body: "a=1&b=two%20words".
    static std::string EncodeForm(const HttpFields& p_fields);
    static bool IsBusy();

    /// Whether it starts with http:// or https://, and holds no space or control character.
    static bool IsWebAddress(std::string_view p_address);
    /// Reads a header's date, "Sun, 01 Mar 2026 12:00:00 GMT".
    static std::optional<UtcTime> ParseDate(const std::string& p_text);

    /// For the main loop.
    static void Poll();
    static void Shutdown();
};

}  // namespace engine
