/*
 * Finds how far the device's clock is off and keeps the corrected times. OnStart hands the
 * settings to a worker thread, which tries the servers and their addresses in order and stops at
 * the first offset it gets. Publish stores the outcome in g_result, which the static getters read
 * under the same lock. Nothing here empties g_result again, so it outlives the component, and
 * HasNTPTime stays true once it is true.
 */
#include "core/time/NTPManager.h"

#include <fmt/chrono.h>

#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/Schema.h"

namespace velmora {
namespace {

constexpr float kTesterDelaySeconds = 2.0f;

struct CorrectedTime {
    engine::UtcTime utc;
    engine::LocalTime local;
};

std::mutex g_resultLock;
std::optional<CorrectedTime> g_result;

// Returns a copy, so callers use the times without holding the lock while the worker may be
// writing.
std::optional<CorrectedTime> Result() {
    const std::lock_guard lock(g_resultLock);
    return g_result;
}

std::string ToText(engine::UtcTime p_time) {
    return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(p_time)));
}

void Publish(std::chrono::microseconds p_offset) {
    // One offset shifts both clocks: 1,500,000 microseconds puts each of them 1.5 seconds ahead.
    const CorrectedTime corrected{engine::WallClock::UtcNow() + p_offset, engine::WallClock::LocalNow() + p_offset};
    NTPManager::Log("Got corrected time " + ToText(corrected.utc));
    const std::lock_guard lock(g_resultLock);
    g_result = corrected;
}

void AskServers(std::stop_token p_stop, std::vector<std::string> p_servers, int p_port,
                std::chrono::milliseconds p_timeout) {
    for (const std::string& server : p_servers) {
        const std::vector<std::string> addresses = engine::ResolveHost(server, p_timeout, p_stop);
        if (addresses.empty()) {
            NTPManager::Log("Not able to get address for server: " + server);
        }
        for (const std::string& address : addresses) {
            if (const auto offset = engine::QueryClockOffset(address, p_port, p_timeout, p_stop)) {
                NTPManager::Log(fmt::format("Server: {} {} offset {}", server, address, *offset));
                Publish(*offset);
                return;
            }
            NTPManager::Log(fmt::format("One NTP server did not return, checking next one, Server: {} {} offset ",
                                        server, address));
        }
        // Without this check a stop would go on to the next server, or end in the failure message
        // below.
        if (p_stop.stop_requested()) {
            return;
        }
    }
    engine::LogInfo("Not able to get NTP time");
}

}  // namespace

void NTPManager::Describe(engine::Schema<NTPManager>& p_schema) {
    p_schema.Field("servers", &NTPManager::m_servers);
    p_schema.Field("port", &NTPManager::m_port);
    p_schema.Field("timeout", &NTPManager::m_timeout);
}

bool NTPManager::HasNTPTime() {
    return Result().has_value();
}

engine::UtcTime NTPManager::CorrectedUTCTime() {
    // Before an answer this is a value-initialized time, not the device's clock, so ask HasNTPTime
    // first.
    return Result().value_or(CorrectedTime{}).utc;
}

engine::LocalTime NTPManager::CorrectedLocalTime() {
    return Result().value_or(CorrectedTime{}).local;
}

void NTPManager::Log(std::string_view p_message) {
    engine::LogInfo("[NTPManager] {}", p_message);
}

void NTPManager::OnStart() {
    if (!m_servers.empty()) {
        const auto timeout = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(m_timeout));
        // The thread keeps its own copies of the arguments and supplies the stop token itself, so
        // the worker never touches the component's fields.
        m_worker = std::jthread(AskServers, m_servers, m_port, timeout);
    }
}

void NTPManager::OnDestroy() {
    m_worker = {};  // stops and joins it
}

void NTPTester::OnStart() {
    // Checks just once: an answer that takes longer than the delay is not logged.
    engine::CallLater(kTesterDelaySeconds, {this, [] {
                                                if (NTPManager::HasNTPTime()) {
                                                    engine::LogInfo("{}", ToText(NTPManager::CorrectedUTCTime()));
                                                }
                                            }});
}

}  // namespace velmora
