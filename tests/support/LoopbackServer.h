#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real web server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    /// `SelfSignedHttps` shows a certificate for the right address, which nobody vouches for.
    enum class Protocol { Http, SelfSignedHttps };
    enum class Fault { None, Stall, CutOff };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Fault fault = Fault::None;
    };

    struct Request {
        std::string line;  // "GET /path"
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// Where nothing listens.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

    explicit LoopbackServer(Protocol p_protocol = Protocol::Http);
    ~LoopbackServer();

    std::string Url(const std::string& p_path = {}) const;
    /// For every method. A path without a reply gets a 404.
    void Serve(const std::string& p_path, Reply p_reply);
    /// What has arrived since the last call of either.
    std::vector<Request> TakeRequests();
    std::vector<std::string> TakeRequestLines();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

/// Lets every transfer end while engine time stands still, so that no test depends on how fast the machine is.
void FinishTransfers();

}  // namespace engine
