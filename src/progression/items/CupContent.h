#pragma once

#include <string>
#include <vector>

#include "progression/items/GameItems.h"

namespace velmora {

/// The content of one file in content/data/cups: a cup with its cities and races.
struct CupContent : engine::Asset {
    static void Describe(engine::Schema<CupContent>& p_schema);

    Cup Header;
    std::vector<City> Cities;
    std::vector<Race> Races;

    void OnLoaded(const engine::Node& p_source) override;

private:
    void ReadCity(const engine::Node& p_city);

    engine::Node m_id;
    int m_tokenCost = 0;
    std::string m_prizeCar;
    engine::Node m_cities;
};

}  // namespace velmora
