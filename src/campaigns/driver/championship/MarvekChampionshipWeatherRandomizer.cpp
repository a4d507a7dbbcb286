#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "road/spline/SplineElements.h"

namespace velmora {

void MarvekChampionshipWeatherRandomizer::Describe(engine::Schema<MarvekChampionshipWeatherRandomizer>& p_schema) {
    p_schema.Field("weather_database", &MarvekChampionshipWeatherRandomizer::m_weatherDatabase).Required();
}

void MarvekChampionshipWeatherRandomizer::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::MarvekChampionship || !StaticData::GetRace()) {
        return;
    }
    m_race = GameItemContainer::Instance().GetRaceById(StaticData::GetRace()->ItemId);
    if (!m_race || !engine::FindInScenes<SplineBackground>(engine::Search::IncludeInactive)) {
        engine::LogInfo("Not able to load Weather, splineBackground is null");
        return;
    }
    const int slot = MarvekChampionshipGameModeData::Instance()->CurrentChampionshipEventIndex;
    const int draw = MarvekChampionshipSaveData::Current()->RandomWeatherIndexes.at(static_cast<std::size_t>(slot));
    m_race->Animation = m_weatherDatabase->GetRandomWeatherFromIndex(slot, draw);
}

void MarvekChampionshipWeatherRandomizer::OnDisable() {
    // Not what the race had when the scene began: the track screen's preview has put the drawn weather there already.
    if (m_race) {
        m_race->Animation = m_race->AuthoredAnimation;
    }
}

}  // namespace velmora
