#pragma once

#include <memory>

#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "engine/scene/Component.h"

namespace velmora {

struct Race;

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
