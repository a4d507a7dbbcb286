#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "progression/items/GameItems.h"
#include "progression/tuning/CarData.h"

namespace engine {
class Object;
}

namespace velmora {

/// A family of engine sounds.
enum class MotorType {
    MuscleCar,
    SportsCar,
    SedanCar,
    PerformanceCar,
    SuperCar,
    FORMULA_1_FIRST_ERA,
    FORMULA_1_SECOND_ERA,
    FORMULA_1_THIRD_ERA
};

/// A car that the player or a rival can drive. Its `ItemId`, `ItemName` and `Name` are all the car's id.
struct CarModel : GameItem {
    static void Describe(engine::Schema<CarModel>& p_schema);

    std::string Name;
    velmora::MotorType MotorType = MotorType::MuscleCar;
    float MinMotorPitch = 1.0f;
    float MaxMotorPitch = 1.35f;
    float MaxSpeedInKPH = 500.0f;
    float ZeroToMaxSpeedInSeconds = 18.3f;
    float TurningStrength = 12.0f;
    float TankCapacity = 100.0f;
    std::shared_ptr<NitroEngineData> NitroData;
    /// The cups in which rivals may drive it; empty means all.
    std::vector<std::string> ShowAsEnemyOnlyInCups;
    engine::Vec3 CameraPrefabPositionOffset{0.0f};
    engine::Vec3 CameraPrefabRotationOffset{0.0f};
    engine::Vec3 SkyPositionOffset{0.0f};
    /// The driver campaign's helmets for this car, the default first.
    std::vector<std::string> Helmets;

    /// The template cars/<id>, built when it is first asked for: the start reads every car, and shows few of them.
    /// Empty when there is no such template.
    engine::Handle<engine::Object> ModelPrefab() const;
    /// Whether the car has a template, without building it.
    bool HasModelPrefab() const;

    bool operator==(const CarModel& p_other) const { return Name == p_other.Name && MotorType == p_other.MotorType; }

private:
    /// One that the list names instead, or the template once it is built.
    mutable engine::Handle<engine::Object> m_modelPrefab;
};

/// The cars of a game mode.
struct CarModelDataList : engine::Asset {
    static void Describe(engine::Schema<CarModelDataList>& p_schema);

    float CarLengthOffsetForBackCollision = 0.25f;
    float CarWidthOffsetForLateralCollision = 0.5f;
    std::vector<std::shared_ptr<CarModel>> CarModels;
    /// Secret cars: the carousel shows them only once they are owned.
    std::vector<std::string> IgnoredCarModelIds;
    /// Rivals never drive these.
    std::vector<std::string> PlayerOnlyCars;
    /// The add-ons' cars, which the player always owns.
    std::vector<std::string> DLCCars;

    /// Throws for an empty list.
    std::shared_ptr<CarModel> GetRandomModel() const;
    /// A random model when none has the name.
    std::shared_ptr<CarModel> GetNamedModel(std::string_view p_name) const;
    std::shared_ptr<CarModel> GetModelForPrefab(engine::Handle<engine::Object> p_prefab) const;
    bool IsDLCCar(std::string_view p_carId) const;

    void OnLoaded(const engine::Node& p_source) override;
    void Check(engine::CheckReport& p_report) const override;
};

}  // namespace velmora
