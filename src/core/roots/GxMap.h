#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace velmora {

class CameraModeController;
class GlobalConfiguration;
class ResourceMapper;
class SpecialEventsManager;
class UIInitializationHelper;
class WorldMapView;
struct RaceUIData;
struct TourCompletionWeights;

/// The root of the map, and of any other menu scene that shows races or cars: the registry of its managers.
class GxMap : public engine::Component {
public:
    static engine::Handle<GxMap> Instance() { return s_instance; }

    /// What a menu shows behind a race. Logs an error and answers null for an unknown race, or without a map root.
    static std::shared_ptr<RaceUIData> GetCachedUIData(std::string_view p_raceId);

    engine::Handle<WorldMapView> WorldMap() const { return m_worldMap; }
    engine::Handle<ResourceMapper> Resources() const { return m_resources; }
    engine::Handle<GlobalConfiguration> Configuration() const { return m_configuration; }
    /// Those of the configuration.
    const TourCompletionWeights& CompletionWeights() const;
    engine::Handle<CameraModeController> CameraMode() const { return m_cameraMode; }
    engine::Handle<UIInitializationHelper> UIInitHelper() const { return m_uiInitHelper; }
    engine::Handle<SpecialEventsManager> SpecialEvents() const { return m_specialEvents; }

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<WorldMapView> m_worldMap;
    engine::Handle<ResourceMapper> m_resources;
    engine::Handle<GlobalConfiguration> m_configuration;
    engine::Handle<CameraModeController> m_cameraMode;
    engine::Handle<UIInitializationHelper> m_uiInitHelper;
    engine::Handle<SpecialEventsManager> m_specialEvents;
    std::map<std::string, std::shared_ptr<RaceUIData>> m_raceUIDataCache;  // by race id, filled as it is asked

    static inline engine::Handle<GxMap> s_instance;
};

}  // namespace velmora
