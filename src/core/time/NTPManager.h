#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Time.h"
#include "engine/net/Sntp.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Asks time servers, on a worker thread, what the time really is. Without servers it asks nobody.
class NTPManager : public engine::Component {
public:
    static void Describe(engine::Schema<NTPManager>& p_schema);

    /// Once this is true the two times are there. They are those of the moment at which the answer came.
    static bool HasNTPTime();
    static engine::UtcTime CorrectedUTCTime();
    static engine::LocalTime CorrectedLocalTime();

    static void Log(std::string_view p_message);

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<std::string> m_servers;
    int m_port = engine::kSntpPort;
    float m_timeout = 3.0f;  // seconds for each server
    std::jthread m_worker;
};

/// A diagnostic: logs the corrected time shortly after it starts.
class NTPTester : public engine::Component {
    void OnStart() override;
};

}  // namespace velmora
