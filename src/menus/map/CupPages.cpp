/*
 * Tests a cup's page against its game data, and swaps the carousel's pages between the canvas and
 * a spare parent. The activator parks the pages once at creation, then exchanges the live one each
 * time the carousel reports a new snap target. Pages are switched off on both moves, so whoever
 * shows the live page must activate it afterwards.
 */
#include "menus/map/CupPages.h"

#include "engine/assets/CheckReport.h"
#include "engine/scene/Schema.h"
#include "menus/map/CityButtonComponent.h"
#include "progression/items/GameItemContainer.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

// Switching off comes first, so that the page is not active while it changes parents.
void MoveAsleep(engine::Object& p_page, engine::Object& p_parent) {
    p_page.SetActive(false);
    p_page.SetParent(p_parent, false);
}

}  // namespace

void CupComponent::Describe(engine::Schema<CupComponent>& p_schema) {
    p_schema.Field("cup_id", &CupComponent::m_cupId).Required();
    p_schema.Field("city_button_table", &CupComponent::m_cityButtonTable);
}

void CupComponent::Check(engine::CheckReport& p_report) const {
    const auto cup = GameItemContainer::WorldTourInstance().GetGameItem<Cup>(m_cupId);
    const auto buttons = GetObject().GetAllInChildren<CityButtonComponent>(engine::Search::IncludeInactive);
    if (!cup || Name() != m_cupId) {
        p_report.Add(Where(), fmt::format("\"{}\" must be the id of a cup, and the name of its page", m_cupId));
    } else if (buttons.size() != cup->CityIds.size()) {
        p_report.Add(Where(), fmt::format("the cup has {} cities, and its page {} buttons", cup->CityIds.size(),
                                          buttons.size()));
    }
}

void CityButtonActivator::OnCreate() {
    const engine::Handle<ScrollRectSnap> snapper = Get<ScrollRectSnap>();
    // With no carousel or no targets there is nothing to swap, and front() below needs at least
    // one target.
    if (!snapper || snapper->SnapTargets().empty()) {
        engine::Destroy(*this);
        return;
    }
    snapper->OnSnapTargetChange.Add(this, &CityButtonActivator::OnSnapTargetChange);
    // Read before the loop moves the pages; after it, the first page's parent would be the spare
    // one.
    m_cityButtonParent = snapper->SnapTargets().front().Content->Parent();
    m_emptyParent = engine::Object::Create("__emptyCityButtonParent");
    m_emptyParent->SetSiblingIndex(0);
    for (const ScrollRectSnap::SnapTarget& target : snapper->SnapTargets()) {
        MoveAsleep(*target.Content, *m_emptyParent);
    }
}

void CityButtonActivator::OnSnapTargetChange(const ScrollRectSnap::SnapTarget* /*p_old*/,
                                             const ScrollRectSnap::SnapTarget* p_new) {
    // The page to park is the live one, which is not the carousel's "old" one after a drag past several cups.
    if (m_livePage) {
        MoveAsleep(*m_livePage, *m_emptyParent);
    }
    // If the new target is already the live page, it is parked and brought straight back, and ends
    // switched off.
    m_livePage = p_new->Content;
    MoveAsleep(*m_livePage, *m_cityButtonParent);
}

void MapTransitionAnimatorEventListener::Describe(engine::Schema<MapTransitionAnimatorEventListener>& p_schema) {
    p_schema.Method("FinishedTransition", &MapTransitionAnimatorEventListener::FinishedTransition);
}

}  // namespace velmora
