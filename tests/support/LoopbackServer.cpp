/*
 * Answers the engine's HTTP requests on a thread of its own, with replies that a test sets by
 * path, and records what was asked. A reply can carry a fault that holds the answer back or breaks
 * it off. The test's thread and the server's share the replies and the record under one mutex.
 * Destruction first releases held answers, then stops the server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/Http.h"

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::chrono::milliseconds kPollInterval{1};

// Makes a fresh key and a certificate that names itself as its issuer, so a client that verifies
// certificates has no known authority to accept it by.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    Reply Record(const httplib::Request& p_request) {
        const std::scoped_lock lock(mutex);
        // The record keeps the target with its query, while the reply is looked up by the path
        // alone.
        requests.push_back({p_request.method + " " + p_request.target,
                            {p_request.headers.begin(), p_request.headers.end()},
                            p_request.body});
        const auto found = replies.find(p_request.path);
        return found == replies.end() ? Reply{.status = 404} : found->second;
    }

    void Answer(const httplib::Request& p_request, httplib::Response& p_response) {
        // Works on a copy, so a stalled answer holds no lock, and Serve and TakeRequests go on
        // meanwhile.
        const Reply reply = Record(p_request);
        p_response.status = reply.status;
        p_response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.fault == Fault::Stall) {
            // Each handler waits on its own copy, as several may stall at once on different
            // threads.
            std::shared_future(hasEnded).wait();
        } else if (reply.fault == Fault::CutOff) {
            // The body is whole, and would be accepted, but one more byte is announced.
            const auto sendAndHangUp = [body = reply.body](std::size_t, std::size_t, httplib::DataSink& p_sink) {
                p_sink.write(body.data(), body.size());
                return false;
            };
            // For the body "ok" this announces three bytes and sends two; returning false then
            // drops the connection.
            p_response.set_content_provider(reply.body.size() + 1, "text/plain", sendAndHangUp);
        } else {
            p_response.set_content(reply.body, "text/plain");
        }
    }

    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;
    std::promise<void> end;
    // Declared after the promise, since members are initialised in this order.
    const std::shared_future<void> hasEnded = end.get_future();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Protocol p_protocol) : m_state(std::make_unique<State>()) {
    ::setenv("no_proxy", kHost, 1);
    const bool isPlain = p_protocol == Protocol::Http;
    m_state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *m_state->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, m_state.get());
    // Matches every path, so a request nobody prepared for is still recorded, and answered with
    // 404.
    server.Get(".*", answer).Post(".*", answer);
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the end

    const int port = server.bind_to_any_port(kHost);
    // Thrown before the thread starts, so there is nothing to join when the half-built object is
    // discarded.
    if (port < 0) {
        throw std::runtime_error("the test's server has no port to listen on");
    }
    m_state->url = fmt::format("{}://{}:{}", isPlain ? "http" : "https", kHost, port);
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Without this wait, a test that ends at once could call stop before the server is running,
    // and the join might not return.
    while (!server.is_running()) {
        std::this_thread::sleep_for(kPollInterval);
    }
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler stalled on this promise would keep the server's thread from
    // ending, and the join would wait forever.
    m_state->end.set_value();
    m_state->server->stop();
    m_state->listener.join();
}

std::string LoopbackServer::Url(const std::string& p_path) const {
    return m_state->url + p_path;
}

void LoopbackServer::Serve(const std::string& p_path, Reply p_reply) {
    const std::scoped_lock lock(m_state->mutex);
    // Replaces an earlier reply for the same path, which lets a test change the answer between two
    // fetches.
    m_state->replies[p_path] = std::move(p_reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::scoped_lock lock(m_state->mutex);
    // Leaves an empty list behind, so each request is handed out once.
    return std::exchange(m_state->requests, {});
}

std::vector<std::string> LoopbackServer::TakeRequestLines() {
    std::vector<std::string> lines;
    // Takes the whole record, so headers and bodies of these requests are gone afterwards.
    for (const Request& request : TakeRequests()) {
        lines.push_back(request.line);
    }
    return lines;
}

void FinishTransfers() {
    // Real time passes here while engine time stands still. A stalled transfer therefore ends only
    // by its own timeout.
    while (Http::IsBusy()) {
        Http::Poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace engine
