/*
 * Resolves host names to numeric addresses and measures over UDP how far the wall clock is from a
 * time server's. `ResolveHost` supplies the texts that `QueryClockOffset` takes; the second
 * accepts numeric addresses only, so it never waits on a name server. Each query opens one socket,
 * sends one 48-byte request and waits in short slices until a matching answer, the deadline or a
 * stop request. A failed lookup or exchange comes back as an empty list or as nullopt.
 */
#include "engine/net/Sntp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "engine/base/Time.h"

namespace engine {
namespace {

using std::chrono::microseconds;
using Packet = std::array<unsigned char, 48>;
using Address = std::shared_ptr<addrinfo>;

constexpr std::chrono::milliseconds kPollInterval{20};
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr unsigned char kClientRequest = 4 << 3 | 3;  // version 4, client mode
constexpr int kServerMode = 4;
constexpr int kUnsynchronised = 3;
constexpr int kHighestStratum = 15;
// Offsets in bytes from the packet's start. Each field is eight bytes long, so the transmit time
// ends exactly at byte 48.
constexpr std::size_t kOriginField = 24;
constexpr std::size_t kReceiveField = 32;
constexpr std::size_t kTransmitField = 40;

// Kept on the steady clock, so that setting the wall clock during a query neither shortens nor
// stretches the wait.
struct Deadline {
    std::chrono::steady_clock::time_point end;
    std::stop_token stop;

    bool HasPassed() const { return stop.stop_requested() || std::chrono::steady_clock::now() >= end; }
};

// The pointer frees the whole list through `freeaddrinfo`; on failure it is null. Asking for
// datagram sockets keeps an address from being listed once for each socket type.
Address LookUp(const std::string& p_host, int p_port, int p_flags) {
    const addrinfo hints{.ai_flags = p_flags, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    const bool resolved = ::getaddrinfo(p_host.c_str(), std::to_string(p_port).c_str(), &hints, &found) == 0;
    return resolved ? Address(found, ::freeaddrinfo) : nullptr;
}

std::vector<std::string> NumericAddressesOf(const std::string& p_host) {
    std::vector<std::string> addresses;
    const Address found = LookUp(p_host, kSntpPort, 0);
    for (const addrinfo* address = found.get(); address; address = address->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (::getnameinfo(address->ai_addr, address->ai_addrlen, text.data(), text.size(), nullptr, 0,
                          NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

// Reads eight bytes, highest first, whatever the machine's own byte order. The offset may be 40 at
// most.
std::uint64_t Field(const Packet& p_packet, std::size_t p_offset) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < sizeof(value); ++index) {
        value = value << 8 | p_packet[p_offset + index];
    }
    return value;
}

// The upper 32 bits are seconds since 1900, the lower 32 a binary fraction: 0x80000000 * 1'000'000
// >> 32 is 500'000 microseconds. The product stays well within 64 bits.
UtcTime ToTime(std::uint64_t p_stamp) {
    // The seconds wrap in 2036: those with the top bit clear lie after that.
    const auto seconds = static_cast<std::int64_t>(p_stamp >> 32) + (p_stamp >> 63 ? 0 : std::int64_t{1} << 32);
    const auto fraction = static_cast<std::int64_t>((p_stamp & 0xffffffffu) * 1'000'000 >> 32);
    return UtcTime(std::chrono::seconds(seconds - kSecondsFrom1900To1970) + microseconds(fraction));
}

/// The transmit time is random, since the server only echoes it: a forged answer would have to guess it.
Packet MakeRequest() {
    Packet request{kClientRequest};
    std::random_device random;
    for (std::size_t index = kTransmitField; index < request.size(); ++index) {
        request[index] = static_cast<unsigned char>(random());
    }
    return request;
}

bool Answers(const Packet& p_reply, const Packet& p_request) {
    return (p_reply[0] & 7) == kServerMode && p_reply[0] >> 6 != kUnsynchronised && p_reply[1] >= 1 &&
           p_reply[1] <= kHighestStratum && Field(p_reply, kOriginField) == Field(p_request, kTransmitField) &&
           Field(p_reply, kTransmitField) != 0;
}

// Half the sum cancels the travel time if both ways take equally long. With a server 100 ms ahead
// and 30 ms each way, outwards is 130 and back is 70, which gives 100.
std::optional<microseconds> Exchange(int p_socket, const Deadline& p_deadline) {
    const Packet request = MakeRequest();
    // Taken after the random bytes are drawn, so that drawing them doesn't count as travel time.
    const UtcTime sent = WallClock::UtcNow();
    if (::send(p_socket, request.data(), request.size(), 0) < 0) {
        return std::nullopt;
    }
    while (!p_deadline.HasPassed()) {
        pollfd waiting{p_socket, POLLIN};
        // A time-out and an interrupted wait both lead back to the deadline check.
        if (::poll(&waiting, 1, static_cast<int>(kPollInterval.count())) <= 0) {
            continue;
        }
        Packet reply{};
        // The flag keeps a stale report from `poll` from blocking here past the deadline.
        const ssize_t length = ::recv(p_socket, reply.data(), reply.size(), MSG_DONTWAIT);
        if (length < 0) {
            break;
        }
        // A short or unrelated datagram is passed over and the wait goes on, so a stray one can't
        // end the query.
        if (std::cmp_equal(length, reply.size()) && Answers(reply, request)) {
            const microseconds outwards = ToTime(Field(reply, kReceiveField)) - sent;
            const microseconds back = ToTime(Field(reply, kTransmitField)) - WallClock::UtcNow();
            return (outwards + back) / 2;
        }
    }
    return std::nullopt;
}

std::optional<microseconds> Ask(const addrinfo& p_address, const Deadline& p_deadline) {
    const int socket = ::socket(p_address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return std::nullopt;
    }
    // A connected socket takes datagrams from that server alone.
    const bool connected = ::connect(socket, p_address.ai_addr, p_address.ai_addrlen) == 0;
    const std::optional<microseconds> offset = connected ? Exchange(socket, p_deadline) : std::nullopt;
    ::close(socket);
    return offset;
}

}  // namespace

std::vector<std::string> ResolveHost(const std::string& p_host, std::chrono::milliseconds p_timeout,
                                     std::stop_token p_stop) {
    const Deadline deadline{std::chrono::steady_clock::now() + p_timeout, p_stop};
    // The system's resolver can't be interrupted, so it gets a thread of its own that nobody waits for.
    std::packaged_task lookUp([p_host] { return NumericAddressesOf(p_host); });
    // Unlike a future from `std::async`, this one doesn't wait in its destructor, so the early
    // return below really leaves at once. The task holds its own copy of the host name because it
    // may outlive this call.
    std::future<std::vector<std::string>> addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    while (addresses.wait_for(kPollInterval) != std::future_status::ready) {
        if (deadline.HasPassed()) {
            return {};
        }
    }
    return addresses.get();
}

std::optional<microseconds> QueryClockOffset(const std::string& p_address, int p_port,
                                             std::chrono::milliseconds p_timeout, std::stop_token p_stop) {
    const Address address = LookUp(p_address, p_port, AI_NUMERICHOST);
    return address ? Ask(*address, {std::chrono::steady_clock::now() + p_timeout, p_stop}) : std::nullopt;
}

}  // namespace engine
