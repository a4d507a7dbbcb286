/*
 * Fetches a promotion, fits its banner to the space and queues itself with ModalManager as a
 * dialog of its own. Show runs when the turn comes, and the queue then stands still until Hide
 * acknowledges. The animator's show parameter doubles as the state: a press opens the link, and
 * Hide acknowledges, only while it is set.
 */
#include "ui/modals/PromoPopup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "ui/modals/ModalManager.h"

namespace velmora {

void PromoPopup::Describe(engine::Schema<PromoPopup>& p_schema) {
    p_schema.Field("target_raw_image", &PromoPopup::m_targetRawImage).Required();
    p_schema.Field("target_animator", &PromoPopup::m_targetAnimator).Required();
    p_schema.Field("target_animator_show_parameter", &PromoPopup::m_targetAnimatorShowParameter);
    p_schema.Field("link_button", &PromoPopup::m_linkButton).Required();
    p_schema.Field("largest_size", &PromoPopup::m_largestSize);
    p_schema.Method("Activate", &PromoPopup::Activate);
    p_schema.Method("Hide", &PromoPopup::Hide);
}

void PromoPopup::OnStart() {
    ReadData();
}

void PromoPopup::ReadData() {
    Start(FetchPromotion({this, &PromoPopup::OnPromotionFetched}));
}

void PromoPopup::OnPromotionFetched(const std::optional<Promotion>& p_promotion) {
    // Without a promotion nothing is queued, so the popup takes no turn.
    if (!p_promotion) {
        return;
    }
    m_currentPromoData = p_promotion->Data;
    const engine::Vec2 size = p_promotion->Banner->Size();
    // The tighter side decides and 1 is the cap, so a banner is never enlarged. With the default
    // limits, 3200 by 1000 gives 0.5 and 0.68, so it becomes 1600 by 500.
    const float scale = std::min({1.0f, m_largestSize.x / size.x, m_largestSize.y / size.y});
    m_targetRawImage->SetTexture(p_promotion->Banner);
    m_targetRawImage->Get<engine::Box>()->SetSize(size * scale);
    m_linkButton->SetActive(engine::Http::IsWebAddress(m_currentPromoData->Link));
    // If both are waiting, it comes after a dialog of RatePriority, 100, but before a call to
    // action.
    ModalManager::AddOwnDialog(UINavContextId::PromotionBanner, ModalManager::PromotionPriority,
                               {this, &PromoPopup::Show});
}

void PromoPopup::Show() {
    m_targetAnimator->SetBool(m_targetAnimatorShowParameter, true);
}

void PromoPopup::Activate() {
    // A second press may come while the banner is leaving.
    if (m_currentPromoData && !m_currentPromoData->Link.empty() &&
        m_targetAnimator->GetBool(m_targetAnimatorShowParameter)) {
        engine::Platform::OpenLink(m_currentPromoData->Link);
    }
    Hide();
}

void PromoPopup::Hide() {
    // Acknowledge names no dialog, so a second call might end the wait of another one; this test
    // allows one for each Show.
    if (m_targetAnimator->GetBool(m_targetAnimatorShowParameter)) {
        m_targetAnimator->SetBool(m_targetAnimatorShowParameter, false);
        ModalManager::Acknowledge();
    }
}

}  // namespace velmora
