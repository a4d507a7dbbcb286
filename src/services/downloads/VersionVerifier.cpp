/*
 * Fetches the required version at start and compares it with the running game's version on demand.
 * Until a download succeeds, and after one that fails, the comparison uses the value already held,
 * which is the built-in one at first.
 */
#include "services/downloads/VersionVerifier.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Platform.h"
#include "services/downloads/DownloadHelper.h"
#include "services/web/OnlineSettings.h"

namespace velmora {
namespace {

constexpr int kAttempts = 3;
constexpr int kRetryDelaySeconds = 2;

std::vector<int> Components(std::string_view p_version) {
    std::vector<int> components;
    for (const std::string& text : engine::Split(p_version, '.')) {
        components.push_back(engine::ParseInt(text).value_or(0));
    }
    return components;
}

}  // namespace

bool VersionVerifier::HasPendrixUpdate() {
    return IsAtLeast(engine::Platform::Version(), s_requiredVersion);
}

bool VersionVerifier::IsAtLeast(std::string_view p_version, std::string_view p_required) {
    const std::vector<int> required = Components(p_required);
    std::vector<int> version = Components(p_version);
    // Pads with zeros so that 1.9 meets 1.9.0; unpadded, the shorter vector would compare as less.
    // Components compare as numbers, so 1.10 meets 1.9.30, since 10 is more than 9.
    version.resize(std::max(version.size(), required.size()));
    return version >= required;
}

void VersionVerifier::OnStart() {
    Log(fmt::format("App Version {}", engine::Platform::Version()));
    DownloadHelper::Download(OnlineSettings::Instance()->Downloads.Url("/pendrix.txt"), kAttempts, kRetryDelaySeconds,
                             &OnDownloadFinished, "pendrixVersion");
}

void VersionVerifier::OnDownloadFinished(bool p_success, const std::string& p_bytes) {
    if (p_success) {
        // The parameter is unsigned because a signed char would never exceed 0x7f.
        const auto isBeyondAscii = [](unsigned char p_byte) { return p_byte > 0x7f; };
        s_requiredVersion = p_bytes;
        std::ranges::replace_if(s_requiredVersion, isBeyondAscii, '?');
        WithLog::Log("VersionVerifier", "Updated Required Versions");
    }
}

}  // namespace velmora
