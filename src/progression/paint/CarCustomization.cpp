/*
 * Keeps one entry for each car found on the carousel, holding its model and its paint index, and
 * leaves the painting itself to a `CarColorDataList`. The entries come from `CollectCars`, which
 * runs shortly after the component is enabled; before that, lookups answer 0 or false, and the
 * methods that change paint do nothing.
 */
#include "progression/paint/CarCustomization.h"

#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfilePersistence.h"

namespace velmora {

namespace {

/// The carousel builds its cars when it starts, which is after this component is enabled.
constexpr float kCarouselBuildSeconds = 0.1f;

}  // namespace

void CarCustomization::Describe(engine::Schema<CarCustomization>& p_schema) {
    p_schema.Field("car_color_data_list", &CarCustomization::m_carColorDataList);
    p_schema.Field("scroll_rect_snap_cars_parent", &CarCustomization::m_scrollRectSnapCarsParent).Required();
    p_schema.Method("ChangeToNextSkin", &CarCustomization::ChangeToNextSkin);
}

// Reduces both names to a car id, so "cruiser" finds "cruiser(Clone)". An entry without a model
// matches nothing, which lets callers dereference `Model` after a match.
bool CarCustomization::CarouselCar::Is(std::string_view p_carName) const {
    return Model && CarIdOfModel(Model->Name()) == CarIdOfModel(p_carName);
}

void CarCustomization::OnEnable() {
    engine::CallLater(kCarouselBuildSeconds, {this, &CarCustomization::CollectCars});
}

// Clearing first keeps a second enabling from doubling the entries. A slot's first child is taken
// as its car, and an empty slot is skipped.
void CarCustomization::CollectCars() {
    m_cars.clear();
    for (const engine::Handle<engine::Object>& slot : m_scrollRectSnapCarsParent->Children()) {
        if (slot->ChildCount() > 0) {
            m_cars.push_back({slot->Child(0), GetSelectedSkin(slot->Child(0).Name())});
        }
    }
}

const CarColorDataList& CarCustomization::Paints() const {
    return m_carColorDataList ? *m_carColorDataList : CarColorDataList::Instance();
}

int CarCustomization::GetSelectedSkin(std::string_view p_carName) {
    return CarIdOfModel(p_carName) == StaticData::CarId ? StaticData::CarColorIndex : 0;
}

int CarCustomization::GetCarColorIndex(std::string_view p_carName) const {
    const auto car = std::ranges::find_if(m_cars, [&](const CarouselCar& p_car) { return p_car.Is(p_carName); });
    return car == m_cars.end() ? 0 : car->SkinIndex;
}

void CarCustomization::SetCarColor(std::string_view p_carName, int p_colorIndex) {
    for (CarouselCar& car : m_cars) {
        if (car.Is(p_carName)) {
            car.SkinIndex = p_colorIndex;
            // The index was stored as given, even if the car lacks that variant and shows the
            // standard paint. `true` marks the car selection.
            Paints().ChangeColor(*car.Model, p_colorIndex, true);
        }
    }
}

void CarCustomization::ChangeToNextSkin() {
    for (CarouselCar& car : m_cars) {
        if (car.Is(UserProfilePersistence::Instance().GetLastChosenCar())) {
            // Stepping on needs the answered index, because paints that the player doesn't own are
            // passed over.
            car.SkinIndex = Paints().ChangeNextColor(*car.Model, car.SkinIndex);
        }
    }
}

bool CarCustomization::HasOtherSkins(std::string_view p_carName) const {
    return std::ranges::any_of(
        m_cars, [&](const CarouselCar& p_car) { return p_car.Is(p_carName) && Paints().HasOtherColors(*p_car.Model); });
}

}  // namespace velmora
