#pragma once

#include <string>
#include <string_view>

#include "core/util/Logging.h"

namespace velmora {

/// Learns which version of the game the add-on campaign Pendrix requires.
class VersionVerifier : public ComponentWithLog {
public:
    static const std::string& RequiredVersion() { return s_requiredVersion; }
    /// Whether the running game is new enough for the add-on.
    static bool HasPendrixUpdate();
    /// Compares dotted versions from the left. A component that is missing, or is no number, counts as 0.
    static bool IsAtLeast(std::string_view p_version, std::string_view p_required);

private:
    void OnStart() override;

    /// Static, since the download may outlast the component's scene.
    static void OnDownloadFinished(bool p_success, const std::string& p_bytes);

    static inline std::string s_requiredVersion = "1.9.30";
};

}  // namespace velmora
