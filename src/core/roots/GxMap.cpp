/*
 * Fills the map's manager slots on creation and hands out the skyline textures of races, built
 * when first asked for. The static lookup works through the single live root, so the textures are
 * cached per root and shared by the menus that ask.
 */
#include "core/roots/GxMap.h"

#include "core/roots/ComponentFactory.h"
#include "core/roots/UIInitializer.h"
#include "menus/map/SpecialEventsManager.h"
#include "menus/map/WorldMapView.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GlobalConfiguration.h"
#include "race/ResourceMapper.h"
#include "road/camera/CameraModeController.h"
#include "road/tracks/TrackAssets.h"
#include "road/weather/RaceConditions.h"
#include "services/social/SocialManager.h"

namespace velmora {

namespace {

/// The skyline's textures that the race's track names; one that is unknown is null.
std::shared_ptr<RaceUIData> MakeUIData(const Race& p_race) {
    return std::make_shared<RaceUIData>(RaceUIData{LoadTrackTexture(p_race.DayTexture),
                                                   LoadTrackTexture(p_race.NightTexture),
                                                   LoadTrackTexture(p_race.AlphaTexture)});
}

}  // namespace

void GxMap::OnCreate() {
    // An extra root removes itself and leaves its slots empty.
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    s_instance = this;
    // A world map that has to be made gets no parent, while the managers below are made under this
    // object.
    FindOrCreate(m_worldMap, {});
    FindOrCreate(m_resources, GetObject());
    FindOrCreate(m_configuration, GetObject());
    FindOrCreate(m_cameraMode, GetObject());
    FindOrCreate(m_uiInitHelper, GetObject());
    FindOrCreate(m_specialEvents, GetObject());
}

void GxMap::OnStart() {
    if (UserProfilePersistence::Instance().GetUserProfile()->ShouldDoSocialLogin) {
        SocialManager::Instance().Authenticate();
    }
    RaceConditionsMapping::GetWeather(nullptr);  // builds the table now, behind the loading screen
}

// The reference points into the configuration component, so it must not be kept beyond that
// component's life.
const TourCompletionWeights& GxMap::CompletionWeights() const {
    return *m_configuration;
}

std::shared_ptr<RaceUIData> GxMap::GetCachedUIData(std::string_view p_raceId) {
    const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_raceId);
    if (!s_instance || !race) {
        engine::LogError("[GxMap] Cached RaceUIData for race '{}' not present. Check 'RaceUIDataCache' list in GxMap.",
                         p_raceId);
        return nullptr;
    }
    // The key is the race's own `ItemId`, not the text asked for. `operator[]` adds a null entry
    // for a new key, and the reference lets the next lines fill it in place; later calls return
    // the same object.
    std::shared_ptr<RaceUIData>& data = s_instance->m_raceUIDataCache[race->ItemId];
    if (!data) {
        data = MakeUIData(*race);
    }
    return data;
}

}  // namespace velmora
