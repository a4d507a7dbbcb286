#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace velmora {

/// Keeps only the current cup's page under the canvas, and parks the others. It sits beside the map's carousel.
class CityButtonActivator : public engine::Component {
public:
    /// The page that is under the canvas. Switching it on is left to the map.
    engine::Handle<engine::Object> LivePage() const { return m_livePage; }

private:
    void OnCreate() override;

    void OnSnapTargetChange(const ScrollRectSnap::SnapTarget* p_old, const ScrollRectSnap::SnapTarget* p_new);

    engine::Handle<engine::Object> m_cityButtonParent;
    engine::Handle<engine::Object> m_emptyParent;
    engine::Handle<engine::Object> m_livePage;
};

}  // namespace velmora
