/*
 * Runs web requests through libcurl's multi interface without making the caller wait. Send starts
 * a Transfer on a shared handle, and each Poll moves the transfers along, marks those that are
 * done, takes them off the list and then makes their callbacks. Nothing progresses or is answered
 * outside Poll, and Shutdown drops unfinished requests without an answer. The shared handle and
 * list have no lock, so the calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

// 33,554,432 bytes.
constexpr std::size_t kLargestBody = 32u << 20;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// Makes a deleter type out of a C library's free function, for use with unique_ptr.
template <auto Free>
struct Freed {
    template <class Resource>
    void operator()(Resource* p_resource) const {
        Free(p_resource);
    }
};

/// Whether the system keeps its trusted certificates as single files under hashed names, to be read as they are needed.
bool HasCertificateFolder(CURL* p_easy) {
    const char* folder = nullptr;
    if (curl_easy_getinfo(p_easy, CURLINFO_CAPATH, &folder) != CURLE_OK || !folder) {
        return false;
    }
    // With an error code, a folder that can't be opened gives an empty range instead of an
    // exception, and the answer is false.
    std::error_code unreadable;
    return std::ranges::any_of(std::filesystem::directory_iterator(folder, unreadable),
                               [](const auto& p_file) { return p_file.path().extension() == ".0"; });
}

// One request from its start to its answer. Curl keeps pointers to the response, the header list
// and the posted body inside this object, so it must not move; the list therefore holds it by
// pointer.
class Transfer {
public:
    Transfer(CURLM* p_multi, HttpRequest p_request, Callback<const HttpResponse&> p_onDone)
        : m_multi(p_multi), m_easy(curl_easy_init()), m_request(std::move(p_request)), m_onDone(std::move(p_onDone)) {
        Configure();
        if (curl_multi_add_handle(m_multi, m_easy.get()) != CURLM_OK) {
            // Only marks the failure. The next Poll makes the callback, so it never runs inside
            // Send.
            Finish(CURLE_FAILED_INIT);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Curl wants the handle taken off the multi handle before it is cleaned up, which happens
    // after this body, when the members go.
    ~Transfer() { curl_multi_remove_handle(m_multi, m_easy.get()); }

    CURL* Easy() const { return m_easy.get(); }
    bool IsFinished() const { return m_finished; }

    void Finish(CURLcode p_result) {
        // Stays 0 when no response came at all.
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        if (p_result != CURLE_OK) {
            m_response.error = curl_easy_strerror(p_result);
        } else if (status >= kFirstErrorStatus) {
            // Curl counts a 404 as a success, so it is turned into an error here; the status and
            // body are kept beside it.
            m_response.error = fmt::format("HTTP status {}", status);
        }
        m_finished = true;
    }

    void Answer() const {
        // An exception let through would leave the remaining callbacks of this Poll unmade.
        try {
            m_onDone(m_response);
        } catch (const std::exception& error) {
            LogError("the callback of a web request: {}", error.what());
        }
    }

private:
    void Configure() {
        CURL* easy = m_easy.get();
        for (const auto& [name, value] : m_request.headers) {
            // Appending returns the head of the same list, so the pointer has to be released
            // first, or the reset would free the list it was just given.
            m_headers.reset(curl_slist_append(m_headers.release(), (name + ": " + value).c_str()));
        }
        curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headers.get());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same protocols, so a server can't send the request on to a
        // local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name to resolve, and the frame with it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // The folder is looked at once, for the first request, and the result serves all later
        // ones.
        if (static const bool hasFolder = HasCertificateFolder(easy); hasFolder) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);  // reading them all as one bundle takes three frames
        }
        // Curl takes 0 as no limit, so the least is one millisecond: 2.5 seconds give 2500, and 0
        // gives 1. The limit covers the whole transfer, redirects included.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long{RoundToInt(m_request.timeoutSeconds * 1000.0f)}));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_response);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &m_response);
        if (m_request.method == HttpRequest::Method::Head) {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (m_request.method == HttpRequest::Method::Post) {
            // The explicit size lets a body contain zero bytes. Curl does not copy the body, which
            // is why the request is kept as a member.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_request.body.c_str());
        }
    }

    static std::size_t OnBody(char* p_bytes, std::size_t /*p_one*/, std::size_t p_count, void* p_response) {
        std::string& body = static_cast<HttpResponse*>(p_response)->body;
        body.append(p_bytes, p_count);
        // Any count other than the one given makes curl abort with a write error. A body of
        // exactly the limit still passes, and what has arrived stays in the response.
        return body.size() <= kLargestBody ? p_count : 0;
    }

    static std::size_t OnHeader(char* p_bytes, std::size_t /*p_one*/, std::size_t p_count, void* p_response) {
        HttpFields& headers = static_cast<HttpResponse*>(p_response)->headers;
        const std::string_view line(p_bytes, p_count);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // those of a redirect
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon only, so a time such as 10:30:00 in a value stays whole.
            // Repeated names are kept as separate entries, of which Header finds the first.
            headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return p_count;
    }

    CURLM* m_multi;
    // Declared before the easy handle and so freed after it, as curl uses the list without copying
    // it.
    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> m_headers;
    std::unique_ptr<CURL, Freed<curl_easy_cleanup>> m_easy;
    HttpRequest m_request;
    HttpResponse m_response;
    Callback<const HttpResponse&> m_onDone;
    bool m_finished = false;
};

// Declared before the transfers, so that at exit they are destroyed first, while the handle they
// remove themselves from still exists.
std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> g_multi;
std::vector<std::unique_ptr<Transfer>> g_transfers;

std::string Escape(const std::string& p_text) {
    const std::unique_ptr<char, Freed<curl_free>> escaped(
        curl_easy_escape(nullptr, p_text.c_str(), static_cast<int>(p_text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view p_name) const {
    for (const auto& [name, value] : headers) {
        if (EqualsIgnoringCase(name, p_name)) {
            return value;
        }
    }
    return std::nullopt;
}

void Http::Send(HttpRequest p_request, Callback<const HttpResponse&> p_onDone) {
    if (!g_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        g_multi.reset(curl_multi_init());
    }
    g_transfers.push_back(std::make_unique<Transfer>(g_multi.get(), std::move(p_request), std::move(p_onDone)));
}

std::string Http::EncodeForm(const HttpFields& p_fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : p_fields) {
        // Escaping both sides keeps separators in the data apart from those of the form: a field q
        // with the value a b&c gives q=a%20b%26c.
        pairs.push_back(Escape(name) + "=" + Escape(value));
    }
    return Join(pairs, "&");
}

bool Http::IsBusy() {
    // Finished requests leave the list before their callbacks run, so a callback does not count
    // its own request.
    return !g_transfers.empty();
}

bool Http::IsWebAddress(std::string_view p_address) {
    const std::string scheme = ToLower(p_address.substr(0, p_address.find("://")));
    // The separator is checked again because a text without one is taken whole as the scheme, and
    // a bare "http" would pass. Characters are compared unsigned, or bytes above 127 could be
    // negative and count as control characters.
    return (scheme == "http" || scheme == "https") && Contains(p_address, "://") &&
           std::ranges::none_of(p_address, [](unsigned char p_character) { return p_character <= ' '; });
}

std::optional<UtcTime> Http::ParseDate(const std::string& p_text) {
    // A server may name any year, and a later one than this would overflow the clock's microseconds.
    constexpr auto kLatest = std::chrono::floor<std::chrono::seconds>(UtcTime::max());
    const std::chrono::sys_seconds date{std::chrono::seconds(curl_getdate(p_text.c_str(), nullptr))};
    // Curl answers -1 for a text it can't read, so the lower bound turns away both those and dates
    // before 1970.
    return date.time_since_epoch().count() >= 0 && date <= kLatest ? std::optional<UtcTime>(date) : std::nullopt;
}

void Http::Poll() {
    // Also covers the time before the first Send, when there is no multi handle yet.
    if (g_transfers.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(g_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(g_multi.get(), &remaining)) {
        // Finishing leaves the handle attached, since removing it here could invalidate the
        // message being read.
        const auto transfer = std::ranges::find(g_transfers, message->easy_handle, &Transfer::Easy);
        if (message->msg == CURLMSG_DONE && transfer != g_transfers.end()) {
            (*transfer)->Finish(message->data.result);
        }
    }
    // A callback may send the next request, so the finished ones leave the list first.
    const auto finished = std::ranges::stable_partition(g_transfers, std::not_fn(&Transfer::IsFinished));
    // Owns the finished transfers until their callbacks are done, so a Send from a callback may
    // grow the list without disturbing this loop. The stable partition keeps the answers in the
    // order of sending.
    const std::vector answered(std::move_iterator(finished.begin()), std::move_iterator(finished.end()));
    g_transfers.erase(finished.begin(), finished.end());
    std::ranges::for_each(answered, &Transfer::Answer);
}

void Http::Shutdown() {
    // The transfers must go first, as their destructors use the multi handle. A later Send sets
    // everything up again.
    g_transfers.clear();
    if (g_multi) {
        g_multi.reset();
        curl_global_cleanup();
    }
}

}  // namespace engine
