#include "services/platform/PlatformServices.h"

namespace velmora {
namespace {

/// It ends as a store does that chooses not to show its dialog, so that a player who agreed is not asked again.
class NoStore : public IInAppReview {
    engine::Operation RequestReviewFlow() override { return {}; }
    engine::Operation LaunchReviewFlow() override {
        engine::LogInfo("There is no store here to rate the game in");
        return {};
    }
};

class NoShareSheet : public INativeShare {
    void Share(const std::filesystem::path& p_file, const std::string& /*p_subject*/,
               const std::string& /*p_text*/) override {
        engine::LogInfo("There is no share sheet here; the picture is {}", p_file.string());
    }
};

class NoPushService : public IPushClient {
    void Start() override { engine::LogInfo("There is no push service here"); }
};

}  // namespace

PlatformServices& PlatformServices::Instance() {
    static PlatformServices services{std::make_unique<NoStore>(), std::make_unique<NoShareSheet>(),
                                     std::make_unique<NoPushService>()};
    return services;
}

}  // namespace velmora
