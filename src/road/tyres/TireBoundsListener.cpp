/*
 * Tells whether each tyre of a car is on the paving, at the curb or on the dirt, and passes
 * changes on. A notifier compares its sideways distance from the road's centre with the curb
 * bounds at each update. The listener sorts the probes by side, subscribes, then starts them, so
 * that it also receives their opening report.
 */
#include "road/tyres/TireBoundsListener.h"

#include "core/roots/GxApplication.h"
#include "road/view/TrackManager.h"

namespace velmora {

void TireBoundsNotifier::Initialize() {
    if (!std::exchange(m_init, true)) {
        onTireChanged.Raise(false, false);
    }
}

void TireBoundsNotifier::Update() {
    const engine::Vec3 position = GetObject().Position();
    if (!m_init || position.z < 0.0f || position.z > kFarthestDepth) {
        return;
    }
    const float distance = std::abs(position.x - m_centerOfTheTrack);
    const engine::Vec2 curb = GxApplication::Instance()->Track()->GetCurbBounds();
    // Both ends belong to the curb: with bounds 5 and 6, a distance of 6 is curb, 6.5 is dirt and
    // 4 is neither.
    const bool atCurb = curb.x <= distance && distance <= curb.y;
    const bool atDirt = distance > curb.y;
    // While the near bound is not positive, the last flags stand.
    if (curb.x > 0.0f && (atCurb != m_isAtCurb || atDirt != m_isAtDirt)) {
        m_isAtCurb = atCurb;
        m_isAtDirt = atDirt;
        onTireChanged.Raise(atCurb, atDirt);
    }
}

void TireBoundsListener::Initialize() {
    for (const auto& probe : GetObject().GetAllInChildren<TireBoundsNotifier>()) {
        Tyre& tyre = probe->GetObject().Parent()->LocalPosition().x < 0.0f ? m_left : m_right;
        tyre.notifier = probe;
        tyre.parent = probe->GetObject().Parent();
    }
    Watch(m_left);
    Watch(m_right);
}

void TireBoundsListener::Watch(Tyre& p_tyre) {
    // Drops this listener's earlier subscription, so that a repeated Initialize does not report
    // each change twice.
    p_tyre.notifier->onTireChanged.RemoveAll(*this);
    p_tyre.notifier->onTireChanged.Add(this, [this, &p_tyre](bool p_atCurb, bool p_atDirt) {
        p_tyre.atCurb = p_atCurb;
        p_tyre.atDirt = p_atDirt;
        HandleTireChange(p_tyre);
    });
    p_tyre.notifier->Initialize();
}

}  // namespace velmora
