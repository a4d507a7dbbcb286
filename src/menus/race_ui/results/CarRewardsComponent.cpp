/*
 * Fills the panel for an unlocked car: the button that leads on, the title, the car's name and a
 * model of it. SetUp can be called again for another car, as it replaces the model it made before.
 */
#include "menus/race_ui/results/CarRewardsComponent.h"

#include "core/roots/GxApplication.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "race/ResourceMapper.h"
#include "race/views/TransformUtils.h"
#include "ui/navigation/UINavContext.h"

namespace velmora {

void CarRewardsComponent::Describe(engine::Schema<CarRewardsComponent>& p_schema) {
    p_schema.Field("go_next_button", &CarRewardsComponent::m_goNextButton).Required();
    p_schema.Field("go_next_button_rewards", &CarRewardsComponent::m_goNextButtonRewards).Required();
    p_schema.Field("go_next_button_upgrade", &CarRewardsComponent::m_goNextButtonUpgrade).Required();
    p_schema.Field("txt_title", &CarRewardsComponent::m_txtTitle).Required();
    p_schema.Field("txt_car", &CarRewardsComponent::m_txtCar).Required();
    p_schema.Field("reward_car_transform", &CarRewardsComponent::m_rewardCarTransform).Required();
}

void CarRewardsComponent::SetUp(const std::string& p_carId, std::string_view p_titleKey, const DuePanels& p_due) {
    const engine::Handle<engine::Object> next =
        p_due.Upgrade ? m_goNextButtonUpgrade : (p_due.Rewards ? m_goNextButtonRewards : m_goNextButton);
    ShowOnly(next, {m_goNextButtonUpgrade, m_goNextButtonRewards, m_goNextButton});
    Get<UINavContext>()->SetInitialControl(next->Get<UINavControl>());
    m_txtTitle->SetText(TextLocalization::Localize(p_titleKey));

    const auto model = GxApplication::Instance()->Resources()->CarModelList()->GetNamedModel(p_carId);
    // The button and title are already set, so an unknown car still leaves a way on. The name and
    // model stay as they were.
    if (!model) {
        engine::LogError("The unlocked car \"{}\" is not in the list of car models", p_carId);
        return;
    }
    m_txtCar->SetText(TextLocalization::Localize(model->ItemName + "_name"));
    // The previous model goes first, or two cars would stand in the same place.
    if (m_car) {
        engine::Destroy(*m_car);
    }
    m_car = engine::Instantiate(*model->ModelPrefab(), m_rewardCarTransform);
    CarColorDataList::Instance().ChangeColor(*m_car, 0, true);
    // The car's parts take the layer of the transform that holds them, whatever layers the prefab
    // had.
    TransformUtils::ChangeLayersRecursively(*m_car, m_rewardCarTransform->Layer());
}

}  // namespace velmora
