#pragma once

#include <memory>
#include <string>

#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "engine/scene/Component.h"

namespace velmora {

struct Race;

/// The environment that the season's draw gives a race in this slot: the drawn sky over the circuit's own scenery.
/// Without a draw for the slot, the race's authored one.
std::string ChampionshipWeatherOf(const Race& p_race, const MarvekChampionshipWeatherDatabase& p_database, int p_slot);

/// Gives a championship race the weather that was drawn for its slot, for as long as its scene lasts.
class MarvekChampionshipWeatherRandomizer : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekChampionshipWeatherRandomizer>& p_schema);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::shared_ptr<MarvekChampionshipWeatherDatabase> m_weatherDatabase;
    /// Null outside the championship.
    std::shared_ptr<Race> m_race;
};

}  // namespace velmora
