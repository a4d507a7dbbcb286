#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/navigation/UINavControlGrid.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace velmora {

/// Marks a page of the map with its cup.
class CupComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CupComponent>& p_schema);

    const std::string& CupId() const { return m_cupId; }
    /// The page's own focus rows; when empty, the map lays them out.
    const std::vector<NavControls>& CityButtonTable() const { return m_cityButtonTable; }

    void Check(engine::CheckReport& p_report) const override;

private:
    std::string m_cupId;
    std::vector<NavControls> m_cityButtonTable;
};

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

/// Lets the clip that reveals a new cup say when it is over.
class MapTransitionAnimatorEventListener : public engine::Component {
public:
    static void Describe(engine::Schema<MapTransitionAnimatorEventListener>& p_schema);

    void FinishedTransition() { OnFinishedTransition.Raise(); }

    engine::Event<> OnFinishedTransition;
};

}  // namespace velmora
