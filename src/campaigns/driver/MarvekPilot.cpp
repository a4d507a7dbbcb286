/*
 * Binds a driver's data fields to the struct and makes drivers from plain values. Car models
 * travel as their ids: `CarIdOf` turns the enum value into its name, and the constructor parses
 * such a name back.
 */
#include "campaigns/driver/MarvekPilot.h"

#include "engine/scene/Schema.h"

namespace velmora {

std::string CarIdOf(MarvekCarModelsEnum p_car) {
    return std::string(engine::EnumName(p_car));
}

void MarvekPilot::Describe(engine::Schema<MarvekPilot>& p_schema) {
    p_schema.Field("name", &MarvekPilot::Name).Required();
    p_schema.Field("team", &MarvekPilot::Team);
    p_schema.Field("car_name", &MarvekPilot::CarName).Required();
    p_schema.Field("helmet_color", &MarvekPilot::HelmetColor);
    p_schema.Field("car_number_index", &MarvekPilot::CarNumberIndex).Positive();
}

MarvekPilot::MarvekPilot(std::string p_name, std::string p_team, std::string_view p_carName, std::string p_helmetColor,
                         int p_carNumberIndex)
    : Name(std::move(p_name)),
      Team(std::move(p_team)),
      CarName(engine::ParseEnum<MarvekCarModelsEnum>(p_carName).value()),
      HelmetColor(std::move(p_helmetColor)),
      CarNumberIndex(p_carNumberIndex) {}

// Goes through the constructor, so the car makes a round trip as its id. `ColorIndex` and
// `InFirstPerson` fall back to -1 and false, and `Unknown` is not carried over.
MarvekPilot MarvekPilot::Copy() const {
    return {Name, Team, CarIdOf(CarName), HelmetColor, CarNumberIndex};
}

}  // namespace velmora
