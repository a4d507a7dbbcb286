/*
 * Shows a campaign car on two kinds of screen: one to look it over, change its paint and start the
 * race, the other to present a paint just won. Both stand the model with `StandCar`, which
 * replaces the holder's first child. The car selection takes its car from `StaticData::CarId` and
 * the prize screen derives it from `CarColorName`, so the track selection must set these before it
 * changes state. The small derived classes differ in the track selection that the back button
 * leads to.
 */
#include "campaigns/addons/AddOnPrizeView.h"

#include "audio/GxAudio.h"
#include "core/flow/LoadingManager.h"
#include "core/input/InputSourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/views/TransformUtils.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

constexpr float kPaintSetUpDelay = 1.0f;  // seconds, while the model makes its entrance

/// Stands the car's model in the place of the holder's first child, in the holder's layer.
engine::Handle<engine::Object> StandCar(engine::Object& p_holder, std::string_view p_carId) {
    // Models are looked up in the world tour's items, for the add-on cars too. Without an entry or
    // a prefab the holder is left untouched and the result is null.
    const std::shared_ptr<CarModel> car = GameItemContainer::WorldTourInstance().GetGameItem<CarModel>(p_carId);
    if (!car || !car->ModelPrefab()) {
        return nullptr;
    }
    const engine::Handle<engine::Object> old = p_holder.ChildCount() > 0 ? &p_holder.Child(0) : nullptr;
    const engine::Handle<engine::Object> model =
        old ? engine::Instantiate(*car->ModelPrefab(), old->Position(), old->Rotation(), p_holder)
            : engine::Instantiate(*car->ModelPrefab(), p_holder);
    TransformUtils::ChangeLayersRecursively(*model, p_holder.Layer());
    if (old) {
        // Removed after the new model has taken over its position and rotation. Were it left, it
        // would still be the first child the next time.
        engine::DestroyNow(*old);
    }
    if (const engine::Handle<engine::ClipPlayer> player = model->Get<engine::ClipPlayer>()) {
        player->PlayForward("select_car");
    }
    return model;
}

}  // namespace

void AddOnCarSelectionView::Describe(engine::Schema<AddOnCarSelectionView>& p_schema) {
    using Self = AddOnCarSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("skin_arrow_up", &Self::m_skinArrowUp).Required();
    p_schema.Field("car_parent_transform", &Self::m_carParentTransform).Required();
    p_schema.Field("car_stats_component", &Self::m_carStatsComponent).Required();
    p_schema.Field("car_name", &Self::m_carName).Required();
    p_schema.Field("car_description", &Self::m_carDescription).Required();
    p_schema.Method("OnRaceButtonClick", &Self::OnRaceButtonClick);
    p_schema.Method("NextPaint", &Self::NextPaint);
}

void AddOnCarSelectionView::OnEnable() {
    CreateCarModel();
    // The car's id is the stem of its text keys: `lumbrae` gives `lumbrae_name` and
    // `lumbrae_description`.
    m_carName->SetText(TextLocalization::Localize(StaticData::CarId + "_name"));
    m_carDescription->SetText(TextLocalization::Localize(StaticData::CarId + "_description"));
    ViewController::OnEnable();
    m_carStatsComponent->OnCarModelChange(StaticData::CarId, true);
    m_inputDelay.Restart();
    Start(SetUpPaints());
}

void AddOnCarSelectionView::CreateCarModel() {
    m_carTransform = StandCar(*m_carParentTransform, StaticData::CarId);
    // A new model starts in its standard paint, whichever paint another car showed last.
    m_skinIndex = 0;
    // Keeps `NextPaint` idle until `SetUpPaints` has run.
    m_hasOtherSkins = false;
    m_skinArrowUp->SetActive(false);
    StaticData::CarColorIndex = 0;
    if (m_carTransform) {
        CarColorDataList::Instance().ChangeColor(*m_carTransform, 0, true);
    }
}

bool AddOnCarSelectionView::HoldsAPaintOfTheCar() const {
    const std::vector<std::string>& skins = UserProfilePersistence::Instance().GetUserProfile()->UnlockedCarSkins;
    // One paint of this car is enough; paints of other cars in the same list do not count.
    return std::ranges::any_of(skins,
                               [](const std::string& p_skin) { return CarIdOfSkin(p_skin) == StaticData::CarId; });
}

// Decides after a wait whether the paint can be changed. The arrow shows when the player holds a
// paint of this car, while `m_hasOtherSkins` is what lets `NextPaint` act.
engine::Routine AddOnCarSelectionView::SetUpPaints() {
    co_await engine::Seconds(kPaintSetUpDelay);
    m_hasOtherSkins = m_carTransform && CarColorDataList::Instance().HasOtherColors(*m_carTransform);
    const bool holdsOne = HoldsAPaintOfTheCar();
    m_skinArrowUp->SetActive(holdsOne);
    StaticData::CarColorIndex = holdsOne ? m_skinIndex : 0;
}

void AddOnCarSelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    // The gap is restarted by `OnEnable` as well, so a press just after the screen opens does not
    // change the paint.
    if (input && TakesInput() && m_inputDelay.IsOver() && input->WasUpButtonPressedThisFrame()) {
        NextPaint();
    }
}

void AddOnCarSelectionView::NextPaint() {
    if (m_hasOtherSkins && m_carTransform) {
        // Clicks on the arrow restart the gap too, since both ways of changing the paint pass
        // through here.
        m_inputDelay.Restart();
        m_skinIndex = CarColorDataList::Instance().ChangeNextColor(*m_carTransform, m_skinIndex);
    }
}

void AddOnCarSelectionView::OnRaceButtonClick() {
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    // The track selection stores the chosen car before it opens this screen; with none stored, the
    // button starts nothing.
    if (!profile.GetLastChosenCar().empty()) {
        GxAudio::PlayRaceOrTotalScoreSound();
        LoadingManager::LoadScene(EProjectScene::Game, 0.0f, false);
        if (const std::shared_ptr<Race>& race = StaticData::GetRace()) {
            profile.SetLastPlayedCup(race->CupId);
        }
    }
    Log("RaceButtonClick");
}

void AddOnCarSelectionView::OnBackButtonClick() {
    UIStateManager::ChangeState(TrackSelectionState());
}

void LumbraeCarSelectionView::Describe(engine::Schema<LumbraeCarSelectionView>& p_schema) {
    p_schema.Base<AddOnCarSelectionView>();
}

std::string_view LumbraeCarSelectionView::TrackSelectionState() const {
    return UIStates::LumbraeTrackSelection;
}

void QuellinDLCCarSelectionView::Describe(engine::Schema<QuellinDLCCarSelectionView>& p_schema) {
    p_schema.Base<AddOnCarSelectionView>();
}

std::string_view QuellinDLCCarSelectionView::TrackSelectionState() const {
    return UIStates::QuellinDLCTrackSelection;
}

void AddOnPrizeView::Describe(engine::Schema<AddOnPrizeView>& p_schema) {
    using Self = AddOnPrizeView;
    p_schema.Base<ViewController>();
    p_schema.Field("car_parent", &Self::m_carParent).Required();
    p_schema.Field("skin_name", &Self::m_skinName).Required();
    // Optional, so `OnEnable` tests for it; the other two are required.
    p_schema.Field("car_name", &Self::m_carName);
}

void AddOnPrizeView::OnEnable() {
    m_carParent->SetActive(true);
    // The skin's id is the stem of its text key: `lumbrae_c2` gives `lumbrae_c2_name`.
    m_skinName->SetText(TextLocalization::Localize(CarColorName + "_name"));
    // The skin's id leads to its car, so the one string set by the track selection settles the
    // model, both names and the paint.
    const std::string carId(CarIdOfSkin(CarColorName));
    if (m_carName) {
        m_carName->SetText(TextLocalization::Localize(carId + "_name"));
    }
    if (const engine::Handle<engine::Object> model = StandCar(*m_carParent, carId)) {
        const CarColorDataList& paints = CarColorDataList::Instance();
        // `ChangeColor` takes a paint's index, so the skin's id is turned into one first.
        paints.ChangeColor(*model, paints.GetCarColorIndex(CarColorName), false);
    }
    ViewController::OnEnable();
}

void AddOnPrizeView::OnBackButtonClick() {
    UIStateManager::ChangeState(TrackSelectionState());
}

void LumbraePrizeView::Describe(engine::Schema<LumbraePrizeView>& p_schema) {
    p_schema.Base<AddOnPrizeView>();
}

std::string_view LumbraePrizeView::TrackSelectionState() const {
    return UIStates::LumbraeTrackSelection;
}

void QuellinDLCPrizeView::Describe(engine::Schema<QuellinDLCPrizeView>& p_schema) {
    p_schema.Base<AddOnPrizeView>();
}

std::string_view QuellinDLCPrizeView::TrackSelectionState() const {
    return UIStates::QuellinDLCTrackSelection;
}

}  // namespace velmora
