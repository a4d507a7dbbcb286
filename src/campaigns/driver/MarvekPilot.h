#pragma once

#include <string>
#include <string_view>

#include "progression/items/UnknownFields.h"

namespace engine {
template <class T>
class Schema;
}

namespace velmora {

/// The formula cars. A value's name is its car's id, and its number is what saves hold: never reorder them.
enum class MarvekCarModelsEnum {
    // clang-format off
    f1_g1tol1, f1_g1tol2, f1_g2lot1, f1_g2lot2, f1_g2mcl, f1_g3mcl, f1_g1mcl, f1_g1fer, f1_g1ben, f1_g1lot,
    f1_g1lig, f1_g1arr, f1_g2tyr, f1_g1bra, f1_g2lol, f1_g2ben, f1_g1ren, f1_yellow_84_85, f1_g2zak, f1_g2bra,
    f1_g2lig, f1_g2arr, f1_g2mar, f1_g2min, f1_g2ria, f1_g1wil, f1_g3ben, f1_g3bra, f1_g3dal, f1_g3fer,
    f1_g3jor, f1_g3lot, f1_g3min, f1_g3tyr, f1_g3wil,
    Count
    // clang-format on
};

/// The id of the car's model.
std::string CarIdOf(MarvekCarModelsEnum p_car);

/// A driver of the driver campaign.
struct MarvekPilot {
    static void Describe(engine::Schema<MarvekPilot>& p_schema);

    MarvekPilot() = default;
    /// The car's id may be in any case. Throws for an unknown one.
    MarvekPilot(std::string p_name, std::string p_team, std::string_view p_carName, std::string p_helmetColor,
                int p_carNumberIndex);

    std::string Name;
    /// The team's id, which is also the text key of its name.
    std::string Team;
    MarvekCarModelsEnum CarName{};
    std::string HelmetColor;
    /// Which of its team's two numbers the car shows: 1 or 2.
    int CarNumberIndex = 1;
    int ColorIndex = -1;
    bool InFirstPerson = false;

    /// What a newer version of the game stored here.
    UnknownFields Unknown;

    /// The same driver, with the default view and colour.
    MarvekPilot Copy() const;
};

}  // namespace velmora
