/*
 * Reads the cars and their list from data, completes and checks them, and looks cars up by name,
 * by template or at random. The schema fills the fields first; OnLoaded then derives each car's
 * names and source from them, and the lookups and Check count on that having happened. A car's
 * template is built on first use and kept in the car, so asking whether it exists is kept apart
 * from asking for it.
 */
#include "progression/items/CarModel.h"

#include "core/util/ShuffleBag.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"

namespace velmora {

namespace {

std::string TemplateOf(const CarModel& p_car) {
    return "cars/" + p_car.ItemId;
}

}  // namespace

void CarModel::Describe(engine::Schema<CarModel>& p_schema) {
    p_schema.Field("id", &CarModel::ItemId).Required();
    p_schema.Field("motor_type", &CarModel::MotorType);
    p_schema.Field("min_motor_pitch", &CarModel::MinMotorPitch).Positive();
    p_schema.Field("max_motor_pitch", &CarModel::MaxMotorPitch).Positive();
    // A template given here fills the same member that ModelPrefab caches in, so it wins over
    // cars/<id>.
    p_schema.Field("model_prefab", &CarModel::m_modelPrefab);
    p_schema.Field("max_speed_in_kph", &CarModel::MaxSpeedInKPH).Positive();
    p_schema.Field("zero_to_max_speed_in_seconds", &CarModel::ZeroToMaxSpeedInSeconds).Positive();
    p_schema.Field("turning_strength", &CarModel::TurningStrength).Positive();
    p_schema.Field("tank_capacity", &CarModel::TankCapacity).Positive();
    p_schema.Field("nitro_data", &CarModel::NitroData).Required();
    p_schema.Field("show_as_enemy_only_in_cups", &CarModel::ShowAsEnemyOnlyInCups);
    p_schema.Field("camera_prefab_position_offset", &CarModel::CameraPrefabPositionOffset);
    p_schema.Field("camera_prefab_rotation_offset", &CarModel::CameraPrefabRotationOffset);
    p_schema.Field("sky_position_offset", &CarModel::SkyPositionOffset);
    p_schema.Field("helmets", &CarModel::Helmets);
}

engine::Handle<engine::Object> CarModel::ModelPrefab() const {
    // Without a template the member stays empty, so the next call asks again.
    if (!m_modelPrefab && engine::Assets::HasTemplate(TemplateOf(*this))) {
        m_modelPrefab = engine::Assets::LoadTemplate(TemplateOf(*this), Source);
    }
    return m_modelPrefab;
}

bool CarModel::HasModelPrefab() const {
    return m_modelPrefab || engine::Assets::HasTemplate(TemplateOf(*this));
}

void CarModelDataList::Describe(engine::Schema<CarModelDataList>& p_schema) {
    p_schema.Field("car_length_offset_for_back_collision", &CarModelDataList::CarLengthOffsetForBackCollision);
    p_schema.Field("car_width_offset_for_lateral_collision", &CarModelDataList::CarWidthOffsetForLateralCollision);
    p_schema.Field("car_models", &CarModelDataList::CarModels);
    p_schema.Field("ignored_car_model_ids", &CarModelDataList::IgnoredCarModelIds);
    p_schema.Field("player_only_cars", &CarModelDataList::PlayerOnlyCars);
    p_schema.Field("dlc_cars", &CarModelDataList::DLCCars);
}

void CarModelDataList::OnLoaded(const engine::Node& p_source) {
    const std::span<const engine::Node> sources = p_source["car_models"].Items();
    // Cars and nodes are paired by index, so CarModels must still be in the order of the data.
    for (std::size_t index = 0; index < CarModels.size(); ++index) {
        if (!CarModels[index]) {
            // The dereference below relies on Fail not returning.
            sources[index].Fail("expected a car");
        }
        CarModel& car = *CarModels[index];
        // The id must have been read by now. GetNamedModel searches by Name, so in effect it
        // searches by id.
        car.Name = car.ItemName = car.ItemId;
        car.Source = sources[index].Where();
    }
}

void CarModelDataList::Check(engine::CheckReport& p_report) const {
    for (const std::shared_ptr<CarModel>& car : CarModels) {
        // Uses HasModelPrefab so that checking the list doesn't build every car. No null test is
        // needed, as OnLoaded refuses empty entries.
        if (!car->HasModelPrefab()) {
            p_report.Add(car->Source, fmt::format("the car has no template \"{}\"", TemplateOf(*car)));
        }
    }
    for (const std::vector<std::string>* carIds : {&IgnoredCarModelIds, &PlayerOnlyCars, &DLCCars}) {
        for (const std::string& carId : *carIds) {
            if (!Lists::FindBy(CarModels, &CarModel::ItemId, carId)) {
                p_report.Add(Where(), fmt::format("\"{}\" is not one of the list's cars", carId));
            }
        }
    }
}

std::shared_ptr<CarModel> CarModelDataList::GetRandomModel() const {
    ReseedFromClock();
    // In an empty list no index is valid, so at() throws whatever number was drawn.
    return CarModels.at(
        static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(CarModels.size()))));
}

std::shared_ptr<CarModel> CarModelDataList::GetNamedModel(std::string_view p_name) const {
    const std::shared_ptr<CarModel> named = Lists::FindBy(CarModels, &CarModel::Name, p_name);
    // An unknown name may give another car on each call, and throws if the list is empty.
    return named ? named : GetRandomModel();
}

std::shared_ptr<CarModel> CarModelDataList::GetModelForPrefab(engine::Handle<engine::Object> p_prefab) const {
    // A car without a template has an empty handle too, so without this test an empty p_prefab
    // would match it.
    if (!p_prefab) {
        return nullptr;
    }
    // The search asks each car for its template, and so builds those not built yet, up to the one
    // that matches.
    const auto found = std::ranges::find_if(
        CarModels, [&](const std::shared_ptr<CarModel>& p_car) { return p_car->ModelPrefab() == p_prefab; });
    return found == CarModels.end() ? nullptr : *found;
}

bool CarModelDataList::IsDLCCar(std::string_view p_carId) const {
    return Lists::Contains(DLCCars, p_carId);
}

}  // namespace velmora
