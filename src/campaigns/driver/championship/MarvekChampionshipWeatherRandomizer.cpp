/*
 * Gives a championship race its drawn sky by rewriting the `Animation` path of the race record,
 * then puts the authored path back when the component is disabled. `OnCreate` looks up the
 * selected race and takes the season's current event index as the slot, and
 * `ChampionshipWeatherOf` turns that slot into a path. The kept race pointer tells `OnDisable`
 * whether there is anything to restore.
 */
#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "road/spline/SplineElements.h"

namespace velmora {

// The working profile must be loaded by now, as `Current()` is null before that. What stands
// before the first slash is kept: `coast/noon.anim` with the drawn sky `storm` becomes
// `coast/storm.anim`.
std::string ChampionshipWeatherOf(const Race& p_race, const MarvekChampionshipWeatherDatabase& p_database, int p_slot) {
    const std::vector<int>& draws = MarvekChampionshipSaveData::Current()->RandomWeatherIndexes;
    const std::size_t slash = p_race.AuthoredAnimation.find('/');
    if (p_slot < 0 || p_slot >= std::ssize(draws) || p_slot >= std::ssize(p_database.Tracks) ||
        slash == std::string::npos) {
        return p_race.AuthoredAnimation;
    }
    const std::string& sky = p_database.GetRandomWeatherFromIndex(p_slot, draws[static_cast<std::size_t>(p_slot)]);
    return fmt::format("{}/{}.anim", std::string_view(p_race.AuthoredAnimation).substr(0, slash), sky);
}

void MarvekChampionshipWeatherRandomizer::Describe(engine::Schema<MarvekChampionshipWeatherRandomizer>& p_schema) {
    p_schema.Field("weather_database", &MarvekChampionshipWeatherRandomizer::m_weatherDatabase).Required();
}

void MarvekChampionshipWeatherRandomizer::OnCreate() {
    if (StaticData::SelectedGameMode() != GameModeType::MarvekChampionship || !StaticData::GetRace()) {
        return;
    }
    // Set before the background is looked for, so a scene without one still gets the authored path
    // back on disable.
    m_race = GameItemContainer::Instance().GetRaceById(StaticData::GetRace()->ItemId);
    if (!m_race || !engine::FindInScenes<SplineBackground>(engine::Search::IncludeInactive)) {
        engine::LogInfo("Not able to load Weather, splineBackground is null");
        return;
    }
    const int slot = MarvekChampionshipGameModeData::Instance()->CurrentChampionshipEventIndex;
    m_race->Animation = ChampionshipWeatherOf(*m_race, *m_weatherDatabase, slot);
}

void MarvekChampionshipWeatherRandomizer::OnDisable() {
    // Not what the race had when the scene began: the track screen's preview has put the drawn weather there already.
    if (m_race) {
        m_race->Animation = m_race->AuthoredAnimation;
    }
}

}  // namespace velmora
