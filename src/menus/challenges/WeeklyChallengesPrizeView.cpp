/*
 * Shows the day's prize in two places: a small car model in the prize paint, and a view that tells
 * whether the prize is locked or won. Both take the skin id from the daily challenges controller,
 * which is created on first use, and find the car through that id. On a day without a prize no car
 * is found, and the model and the name are left as they are. The won state joins a one-time flag
 * in StaticData with what the profile has stored for the day.
 */
#include "menus/challenges/WeeklyChallengesPrizeView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/challenges/ChallengeGameMode.h"
#include "menus/challenges/DailyChallengesController.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

const std::string& PrizeSkin() {
    return DailyChallengesController::Instance()->CurrentPrizeSkin();
}

/// Null on a day without a prize.
std::shared_ptr<CarModel> CarOfSkin(std::string_view p_skinId) {
    return GameItemContainer::WorldTourInstance().GetGameItem<CarModel>(CarIdOfSkin(p_skinId));
}

}  // namespace

void DailyChallengesMiniCarPreview::OnCreate() {
    ChangePrizeCarMesh(PrizeSkin());
}

// Child 0 must exist: it is a placeholder that marks where the car goes. Without a car for the
// skin it stays in place.
void DailyChallengesMiniCarPreview::ChangePrizeCarMesh(const std::string& p_skinId) {
    const std::shared_ptr<CarModel> car = CarOfSkin(p_skinId);
    if (!car) {
        return;
    }
    engine::Object& placeholder = GetObject().Child(0);
    // The new model takes over position, rotation and layer, so the placeholder may be destroyed
    // only after these have been read.
    m_model = engine::Instantiate(*car->ModelPrefab(), placeholder.Position(), placeholder.Rotation(), GetObject());
    TransformUtils::ChangeLayersRecursively(*m_model, placeholder.Layer());
    engine::Destroy(placeholder);

    const CarColorDataList& paints = CarColorDataList::Instance();
    // The paint is applied to this instance after it is created, using the index that belongs to
    // the skin id.
    paints.ChangeColor(*m_model, paints.GetCarColorIndex(p_skinId));
}

void DailyChallengesMiniCarPreview::OnEnable() {
    // Without a prize there is no model, and a model may have no clip player; in both cases
    // nothing is played.
    if (const engine::Handle<engine::ClipPlayer> player = m_model ? m_model->Get<engine::ClipPlayer>() : nullptr) {
        player->PlayForward("select_car");
    }
}

void WeeklyChallengesPrizeView::Describe(engine::Schema<WeeklyChallengesPrizeView>& p_schema) {
    p_schema.Base<ViewController>();
    p_schema.Field("locked_prize_ui", &WeeklyChallengesPrizeView::m_lockedPrizeUI).Required();
    p_schema.Field("unlocked_prize_ui", &WeeklyChallengesPrizeView::m_unlockedPrizeUI).Required();
    p_schema.Field("car_name_text", &WeeklyChallengesPrizeView::m_carNameText).Required();
}

void WeeklyChallengesPrizeView::OnEnable() {
    // Reading the flag also clears it, so it counts for one opening of the view. After that the
    // profile's entry for the day's season id decides.
    const bool isJustWon = std::exchange(StaticData::JustUnlockedChallengeSkin, false);
    // A player who looks again later in the day is not told to go and win it.
    const bool isWon = isJustWon || UserProfilePersistence::Instance().HasUserSeemChallengeUnlock(
                                        DailyChallengesController::Instance()->SeasonId());
    m_unlockedPrizeUI->SetActive(isWon);
    m_lockedPrizeUI->SetActive(!isWon);
    if (const std::shared_ptr<CarModel> car = CarOfSkin(PrizeSkin())) {
        // The name's text key is the item name with a suffix: an item called X is looked up as
        // X_name.
        m_carNameText->SetText(TextLocalization::Localize(car->ItemName + "_name"));
    }
    ViewController::OnEnable();
}

void WeeklyChallengesPrizeView::OnBackButtonClick() {
    // The mode is set before the state changes, so that it is already in place when the challenge
    // menu opens.
    StaticData::SetGameModeData(std::make_shared<ChallengeGameMode>());
    UIStateManager::ChangeState(UIStates::WeeklyChallenges);
}

}  // namespace velmora
