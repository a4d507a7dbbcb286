#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "services/popups/Promotions.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace velmora {

/// Asks the promotion server for a banner when it starts, and shows it when the scene's other dialogs are done.
class PromoPopup : public engine::Component {
public:
    static void Describe(engine::Schema<PromoPopup>& p_schema);

    /// Opens the promotion's link, if it is a web address, and hides the banner.
    void Activate();
    void Hide();

private:
    void OnStart() override;

    void ReadData();
    void OnPromotionFetched(const std::optional<Promotion>& p_promotion);
    void Show();

    engine::Handle<engine::Image> m_targetRawImage;
    engine::Handle<engine::Animator> m_targetAnimator;
    std::string m_targetAnimatorShowParameter = "show";
    engine::Handle<engine::Object> m_linkButton;  // hidden when there is no link to open
    engine::Vec2 m_largestSize{1600.0f, 680.0f};  // canvas units; a larger banner is scaled down

    std::optional<PromoData> m_currentPromoData;
};

}  // namespace velmora
