#include "menus/map/CityButtonActivator.h"

namespace velmora {

namespace {

void MoveAsleep(engine::Object& p_page, engine::Object& p_parent) {
    p_page.SetActive(false);
    p_page.SetParent(p_parent, false);
}

}  // namespace

void CityButtonActivator::OnCreate() {
    const engine::Handle<ScrollRectSnap> snapper = Get<ScrollRectSnap>();
    if (!snapper || snapper->SnapTargets().empty()) {
        engine::Destroy(*this);
        return;
    }
    snapper->OnSnapTargetChange.Add(this, &CityButtonActivator::OnSnapTargetChange);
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
    m_livePage = p_new->Content;
    MoveAsleep(*m_livePage, *m_cityButtonParent);
}

}  // namespace velmora
