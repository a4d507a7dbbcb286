#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// The store's own rating dialog. Each step is an operation that fails when the store reports an error.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    virtual engine::Operation RequestReviewFlow() = 0;
    /// Only after a request has succeeded. Success does not say that a dialog was shown, or a rating given.
    virtual engine::Operation LaunchReviewFlow() = 0;
};

/// The system's dialog for handing a file to another program.
class INativeShare {
public:
    virtual ~INativeShare() = default;

    virtual void Share(const std::filesystem::path& p_file, const std::string& p_subject,
                       const std::string& p_text) = 0;
};

class IPushClient {
public:
    virtual ~IPushClient() = default;

    virtual void Start() = 0;
};

/// What a phone's system offers and a desktop does not. Each starts as a stand-in that only logs the call; a port
/// puts its own here before the first scene.
struct PlatformServices {
    static PlatformServices& Instance();

    std::unique_ptr<IInAppReview> Review;
    std::unique_ptr<INativeShare> Sharing;
    std::unique_ptr<IPushClient> Push;
};

/// Starts the push-notification client.
class PushServiceInitializer : public engine::Component {
private:
    void OnStart() override { PlatformServices::Instance().Push->Start(); }
};

}  // namespace velmora
