/*
 * Builds a carousel with one stand for each listed car, keeps the stands in step with the
 * scrolling content, and reacts when the scroll snaps to a car. OnCreate subscribes to the snap
 * events before SetupCars builds the row and makes the first snap. From then on OnSnapChange
 * leads: it updates the arrows, the remembered car and the blocked panel, and for an owned car
 * goes on to SelectCar and the paint. The choice is shared with other code through StaticData and
 * the user profile.
 */
#include "menus/cars/CarSelectionView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiEvents.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "menus/cars/CarStatsComponent.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/paint/CarCustomization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/views/TransformUtils.h"

namespace velmora {
namespace {

bool IsOwned(std::string_view p_carId) {
    return PlayerItemContainer::Instance().HasPlayerItem(p_carId);
}

// An arrow's visibility is the rule for whether a move is allowed. A hidden arrow, such as the
// left one on the first car or the skin arrow between two cars, ignores the press, so navigation
// input cannot get past what the screen offers.
void Press(engine::Object& p_arrow) {
    if (p_arrow.IsActiveInHierarchy()) {
        engine::UiEvents::Send(p_arrow, engine::UiEvent::PointerClick);
    }
}

}  // namespace

void CarSelectionView::Describe(engine::Schema<CarSelectionView>& p_schema) {
    p_schema.Field("car_list", &CarSelectionView::m_carList).Required();
    p_schema.Field("cars_parent", &CarSelectionView::m_carsParent).Required();
    p_schema.Field("car_stand", &CarSelectionView::m_carStand).Required();
    p_schema.Field("car_scroll_rect", &CarSelectionView::m_carScrollRect).Required();
    p_schema.Field("car_distance", &CarSelectionView::m_carDistance).Positive();
    p_schema.Field("locked_tint", &CarSelectionView::m_lockedTint);
    p_schema.Field("car_blocked_panel", &CarSelectionView::m_carBlockedPanel).Required();
    p_schema.Field("car_locked_text", &CarSelectionView::m_carLockedText).Required();
    p_schema.Field("title", &CarSelectionView::m_title).Required();
    p_schema.Field("description", &CarSelectionView::m_description).Required();
    p_schema.Field("call_in_disabled_car", &CarSelectionView::m_callInDisabledCar).Required();
    p_schema.Field("call_out_disabled_car", &CarSelectionView::m_callOutDisabledCar).Required();
    p_schema.Field("skin_arrow_up", &CarSelectionView::m_skinArrowUp).Required();
    p_schema.Field("arrow_left", &CarSelectionView::m_arrowLeft).Required();
    p_schema.Field("arrow_right", &CarSelectionView::m_arrowRight).Required();
    p_schema.Field("car_stats_component", &CarSelectionView::m_carStatsComponent).Required();
    p_schema.Method("OnSnapClick", &CarSelectionView::OnSnapClick);
    p_schema.Method("TriggerArrowLeft", &CarSelectionView::TriggerArrowLeft);
    p_schema.Method("TriggerArrowRight", &CarSelectionView::TriggerArrowRight);
    p_schema.Method("TriggerArrowUp", &CarSelectionView::TriggerArrowUp);
}

// Needs a ScrollRectSnap on the same object as the scroll view.
ScrollRectSnap& CarSelectionView::Snap() const {
    return *m_carScrollRect->Get<ScrollRectSnap>();
}

void CarSelectionView::OnCreate() {
    Snap().OnSnapTargetChange.Add(this, &CarSelectionView::OnSnapChange);
    // Between two cars neither is the chosen one, so its paint must not change.
    Snap().OnSnapExit.Add(this, [this](const ScrollRectSnap::SnapTarget*) { m_skinArrowUp->SetActive(false); });
}

void CarSelectionView::OnStart() {
    SetupCars();
}

void CarSelectionView::OnEnable() {
    // Without snap targets the row has not been built yet; this method then leaves the building to
    // OnStart.
    const bool isBuilt = !Snap().SnapTargets().empty();
    // Reset before either branch snaps, so that the first owned car selected after enabling takes
    // its paint from StaticData again.
    m_skinSystemInitialized = false;
    if (isBuilt && StaticData::UpdateCarSelectSorting) {
        SetupCars();
    } else if (isBuilt) {
        Snap().InstantSnapTo(Snap().GetCurrentSnapTargetIndex());  // the upgrades that count may have changed
    }
}

void CarSelectionView::LateUpdate() {
    // Stands and scroll content share one scale along x: a stand at x = 20 is centred when the
    // content is at -20, which is the snap position AddCar gives it.
    m_carsParent->SetLocalPosition({m_carScrollRect->Content()->At().x, 0.0f, 0.0f});
}

// Works on a copy and leaves the data list as it is. Secret cars are dropped unless owned. As
// false sorts before true, the order is owned ordinary cars, owned secret ones, then locked ones,
// and the stable sort keeps the list's order within each group.
std::vector<std::shared_ptr<CarModel>> CarSelectionView::OrderCarList(const CarModelDataList& p_list) {
    const auto isSecret = [&](const auto& p_car) {
        return std::ranges::count(p_list.IgnoredCarModelIds, p_car->ItemId) > 0;
    };
    std::vector<std::shared_ptr<CarModel>> cars = p_list.CarModels;
    std::erase_if(cars, [&](const auto& p_car) { return isSecret(p_car) && !IsOwned(p_car->ItemId); });
    std::ranges::stable_sort(cars, {},
                             [&](const auto& p_car) { return std::pair(!IsOwned(p_car->ItemId), isSecret(p_car)); });
    return cars;
}

void CarSelectionView::SetupCars() {
    for (const engine::Handle<engine::Object>& stand : m_carsParent->Children()) {
        engine::DestroyNow(*stand);
    }
    // The old targets refer to models that were just destroyed, and target indices must match
    // those of the new car list for the snap at the end.
    Snap().ClearSnapTargets();

    const std::vector<std::shared_ptr<CarModel>> cars = OrderCarList(*m_carList);
    // Centres the row on 0: three cars at a distance of 10 give a width of 20 and stand at -10, 0
    // and 10.
    const float width = m_carDistance * static_cast<float>(std::ssize(cars) - 1);
    for (int index = 0; index < std::ssize(cars); ++index) {
        AddCar(*cars[index], index, -width / 2.0f + static_cast<float>(index) * m_carDistance);
    }
    // Runs after the loop, so that the models exist, and before the snap, which may select a car
    // and set its paint.
    Get<CarCustomization>()->CollectCars();

    // OnSnapChange stores an empty id for a locked car, and the search then falls back to
    // StaticData::CarId, which SelectCar sets for owned cars. An id that is not in the list leads
    // to the first car.
    const std::string& lastChosen = UserProfilePersistence::Instance().GetLastChosenCar();
    const auto wanted = std::ranges::find(cars, lastChosen.empty() ? StaticData::CarId : lastChosen, &CarModel::ItemId);
    Snap().InstantSnapTo(wanted == cars.end() ? 0 : static_cast<int>(wanted - cars.begin()));
}

void CarSelectionView::AddCar(const CarModel& p_car, int p_index, float p_x) {
    engine::Object& stand = *engine::Instantiate(*m_carStand, m_carsParent);
    stand.SetName(fmt::format("car_{:02}", p_index));
    stand.SetLocalPosition({p_x, 0.0f, 0.0f});

    engine::Object& model = *engine::Instantiate(*p_car.ModelPrefab(), stand);
    CarColorDataList::Instance().ChangeColor(model, 0, true);
    // Done once the model hangs below the stand, so that one call covers both.
    TransformUtils::ChangeLayersRecursively(stand, m_carsParent->Layer());
    if (!IsOwned(p_car.ItemId)) {
        SetupCarDisabledMesh(model);
    }
    // The model's name is the link back to the car: OnSnapChange and OnSnapClick derive the id
    // from it with CarIdOfModel. The x is negated because the content moves left to bring a car on
    // the right to the centre.
    Snap().AddSnapTarget({model.Name(), {-p_x, 0.0f}, model});
}

/// A locked car is its own shadow: the real model, too dark to make out.
void CarSelectionView::SetupCarDisabledMesh(const engine::Object& p_car) const {
    // The tint belongs to this copy of the model. A car that becomes owned later gets its normal
    // look when SetupCars builds a new copy.
    for (const auto& renderer : p_car.GetAllInChildren<engine::MeshRenderer>()) {
        renderer->SetTint(m_lockedTint);
    }
}

void CarSelectionView::OnSnapChange(const ScrollRectSnap::SnapTarget* /*p_old*/,
                                    const ScrollRectSnap::SnapTarget* p_new) {
    const std::string carId(CarIdOfModel(p_new->Name));
    const bool isOwned = IsOwned(carId);
    // Compares addresses, so p_new must point into the snap's own target list and not to a copy.
    // With a single car both arrows are hidden.
    m_arrowLeft->SetActive(p_new != &Snap().SnapTargets().front());
    m_arrowRight->SetActive(p_new != &Snap().SnapTargets().back());

    // Left on a locked car, the carousel is built afresh next time, and so opens on a car that can race.
    StaticData::UpdateCarSelectSorting = !isOwned;
    UserProfilePersistence::Instance().SetLastChosenCar(isOwned ? carId : std::string());
    SetCarValid(isOwned);
    // For a locked car this is skipped, so the title, the stats and StaticData::CarId stay those
    // of the last owned car.
    if (isOwned) {
        SelectCar(carId);
    }
    p_new->Content->Get<engine::ClipPlayer>()->PlayForward(isOwned ? "select_car" : "select_car_disabled");
    SetupBlockedCar(carId);
}

void CarSelectionView::OnSnapClick() {
    const auto& targets = Snap().SnapTargets();
    // An index past the last target is ignored.
    if (const int index = Snap().GetCurrentSnapTargetIndex(); index < std::ssize(targets)) {
        SetCarValid(IsOwned(CarIdOfModel(targets[index].Name)));
    }
}

void CarSelectionView::SetCarValid(bool p_isOwned) {
    // The exchange stores the new state and returns the old one, so a click is sent only when the
    // state changes. Going from one owned car to another sends none, and going from an owned to a
    // locked one clicks m_callInDisabledCar once.
    if (p_isOwned != std::exchange(m_lastCarSelectedWasValid, p_isOwned)) {
        (p_isOwned ? m_callOutDisabledCar : m_callInDisabledCar)->Click();
    }
}

void CarSelectionView::SelectCar(const std::string& p_carId) {
    m_title->SetText(TextLocalization::Localize(p_carId + "_name"));
    m_description->SetText(TextLocalization::Localize(p_carId + "_description"));
    m_carStatsComponent->OnCarModelChange(p_carId, true);
    // Must be set before SetupSkinChangeSystem, which reads the car id from here.
    StaticData::CarId = p_carId;
    engine::LogInfo("[CarSelectionView] Selected car: {}", p_carId);
    SetupSkinChangeSystem();
}

void CarSelectionView::SetupBlockedCar(std::string_view p_carId) {
    m_carBlockedPanel->SetActive(!IsOwned(p_carId));
    // Only a locked DLC car has a text of its own, under its id plus "_locked_condition". Other
    // cars get the general message, which for an owned car sits on a hidden panel.
    if (m_carList->IsDLCCar(p_carId) && !IsOwned(p_carId)) {
        m_carLockedText->SetText(
            engine::ToUpper(TextLocalization::Localize(fmt::format("{}_locked_condition", p_carId))));
    } else {
        m_carLockedText->SetText(TextLocalization::Localize("new_cars_message"));
    }
}

void CarSelectionView::SetupSkinChangeSystem() {
    const UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    const std::string& carId = StaticData::CarId;
    CarCustomization& paints = *Get<CarCustomization>();

    // The first car in view takes the paint that it last raced in; the others keep what they were given here.
    const bool isFirstCar = !std::exchange(m_skinSystemInitialized, true);
    const int paint = isFirstCar ? StaticData::CarColorIndex : paints.GetCarColorIndex(carId);
    // A paint that is not unlocked falls back to 0. The result is stored first and then applied,
    // so StaticData and the model agree.
    StaticData::CarColorIndex = persistence.HasCarSkinUnlocked(SkinId(carId, paint)) ? paint : 0;
    paints.SetCarColor(carId, StaticData::CarColorIndex);
    // Brings back the arrow that OnSnapExit hid. OnSnapChange does not get here for a locked car,
    // so the arrow is not turned on for one.
    m_skinArrowUp->SetActive(persistence.HasAnyCarSkinUnlocked(carId));
}

void CarSelectionView::TriggerArrowLeft() {
    Press(*m_arrowLeft);
}

void CarSelectionView::TriggerArrowRight() {
    Press(*m_arrowRight);
}

void CarSelectionView::TriggerArrowUp() {
    Press(*m_skinArrowUp);
}

}  // namespace velmora
