/*
 * Tests the network clock against a small UDP server that runs inside the test. The manager sends
 * its request from the loaded scene, the test receives it on the loopback address, and then either
 * answers by hand or stays silent. Receiving has to come before answering, because it records the
 * address to reply to.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/time/NTPManager.h"
#include "engine/scene/Registry.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Without the rest of the game, so that it is quick to build for ThreadSanitizer.
class NetworkTimeTest : public engine::EngineTest {
protected:
    NetworkTimeTest() { engine::Registry::Instance().Add<NTPManager>(); }
};

/// A time server on the loopback address, answered by hand.
class TimeServer {
public:
    using Packet = std::array<unsigned char, 48>;

    TimeServer() {
        // The port stays zero, so that bind picks a free one, and getsockname reads it back for
        // the scene.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        // Without this limit a request that is not sent would block the test for ever instead of
        // failing it after ten seconds.
        const timeval patience{.tv_sec = 10};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~TimeServer() { ::close(m_socket); }

    /// The first address has no server, so the manager must go on to the second.
    std::string ManagerScene() const {
        return fmt::format("- {{name: clock, NTPManager: {{servers: [127.0.0.2, 127.0.0.1], port: {}, timeout: 60}}}}",
                           m_port);
    }

    Packet Receive() {
        Packet request{};
        socklen_t length = sizeof(m_client);
        EXPECT_EQ(::recvfrom(m_socket, request.data(), request.size(), 0, &m_client, &length), std::ssize(request));
        return request;
    }

    void Answer(const Packet& p_request, engine::UtcTime p_time) const {
        constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
        const auto seconds = std::chrono::floor<std::chrono::seconds>(p_time).time_since_epoch().count();
        const std::uint32_t stamp = htonl(static_cast<std::uint32_t>(seconds + kSecondsFrom1900To1970));
        Packet reply{0x24, 1};  // version 4, from a server of stratum 1
        // An NTP reply repeats the transmit time of the request, bytes 40 to 47, as its originate
        // time in bytes 24 to 31. The client can tell by it which request is being answered.
        std::memcpy(&reply[24], &p_request[40], 8);
        // Only the whole seconds are filled in and the fractions stay zero, so the reply can be
        // almost a second behind p_time.
        std::memcpy(&reply[32], &stamp, sizeof(stamp));
        std::memcpy(&reply[40], &stamp, sizeof(stamp));
        ::sendto(m_socket, reply.data(), reply.size(), 0, &m_client, sizeof(m_client));
    }

private:
    int m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    int m_port = 0;
    sockaddr m_client{};
};

TEST_F(NetworkTimeTest, NetworkTimeComesOnlyFromTheAnswerToItsOwnRequest) {
    TimeServer server;
    LoadScene(server.ManagerScene());
    Step();
    const TimeServer::Packet request = server.Receive();
    EXPECT_FALSE(NTPManager::HasNTPTime());

    const engine::UtcTime trueTime = engine::WallClock::UtcNow() + 2h;
    // This reply echoes a blank packet instead of the request. If it were believed, the clock
    // would be 1000 hours off.
    server.Answer({}, trueTime + 1000h);
    server.Answer(request, trueTime);
    // The answer arrives in real time and without a Step, so the loop sleeps, for about ten
    // seconds at most.
    for (int attempt = 0; attempt < 1000 && !NTPManager::HasNTPTime(); ++attempt) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(std::chrono::abs(NTPManager::CorrectedUTCTime() - trueTime), 2s);
}

TEST_F(NetworkTimeTest, ASilentTimeServerDoesNotHoldUpTheExit) {
    TimeServer server;
    LoadScene(server.ManagerScene());
    Step();
    server.Receive();

    const auto start = std::chrono::steady_clock::now();
    engine::DestroyNow(*engine::FindObject("clock"));
    // The manager is still waiting for its reply, with a timeout of 60, and its destruction must
    // cut that wait short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(NTPManager::HasNTPTime());
}

}  // namespace
}  // namespace velmora
