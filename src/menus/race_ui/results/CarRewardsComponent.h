/*
 * Declares a panel component that is filled through one SetUp call and keeps handles to its texts,
 * its car objects and three forward buttons.
 */
#pragma once

#include <string>

#include "menus/race_ui/results/ResultsComponent.h"

namespace velmora {

/// The panel that presents a car that the race has unlocked.
class CarRewardsComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CarRewardsComponent>& p_schema);

    // Called by ResultsRewardsView::SetUp when `DuePanels::NewCar` is set, with the race's item
    // name as the title key.
    void SetUp(const std::string& p_carId, std::string_view p_titleKey, const DuePanels& p_due);

private:
    engine::Handle<engine::Object> m_goNextButton;
    engine::Handle<engine::Object> m_goNextButtonRewards;
    engine::Handle<engine::Object> m_goNextButtonUpgrade;
    engine::Handle<engine::Text> m_txtTitle;
    engine::Handle<engine::Text> m_txtCar;
    engine::Handle<engine::Object> m_rewardCarTransform;
    engine::Handle<engine::Object> m_car;
};

}  // namespace velmora
