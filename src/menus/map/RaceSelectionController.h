#pragma once

#include "menus/map/RaceSelectionView.h"

namespace velmora {

/// Binds itself to the race cards' view: the one that content names, or else the one on or below its object.
class RaceSelectionController : public engine::Component {
public:
    static void Describe(engine::Schema<RaceSelectionController>& p_schema);

    /// The map fills the view itself, which leaves nothing to do here.
    void ShowCity(const std::shared_ptr<City>& /*p_city*/) {}

private:
    void OnCreate() override;

    engine::Handle<RaceSelectionView> m_view;
};

}  // namespace velmora
