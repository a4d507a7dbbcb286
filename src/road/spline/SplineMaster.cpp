#include "road/spline/SplineMaster.h"

#include <algorithm>
#include <cstdlib>

#include "core/roots/GxApplication.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/props/PropBaker.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineEnemies.h"
#include "road/spline/SplineManager.h"

namespace velmora {

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

constexpr int kNodesPerMinimapPoint = 6;

/// Swaps a cross-section for the catalogue's entry of the same width and texture, where there is one.
void Relink(SplineTextureInfo& p_segment) {
    for (const auto& entry : TrackTextureLoader::Instance()->GetTrackTextureList()) {
        if (entry->NumberOfLanes == p_segment.Lanes() && entry->TextureName() == p_segment.TrackInfo->TextureName()) {
            p_segment.TrackInfo = entry;
            return;
        }
    }
}

}  // namespace

const std::vector<SplinePropSettings>& EditorSplineData::CalculateCombinedPropSettings(BakedCurve& p_bakedCurve) {
    CombinedPropSettingsList = PropSettingsList;
    std::ranges::move(SignPropBaker(SignSettings, p_bakedCurve).Bake(), std::back_inserter(CombinedPropSettingsList));
    return CombinedPropSettingsList;
}

std::shared_ptr<RaceData> RaceDataBuilder::Build() const {
    auto race = std::make_shared<RaceData>();
    race->TransitionList =
        TextureTransitionBaker(m_data.TextureInfoList, m_data.FinishLinePercentage).GetTransitionList();
    race->TextureInfos = m_data.TextureInfoList;
    race->PropData = PropBaker(m_data.CombinedPropSettingsList, m_splineLength).Bake();
    race->FinishLinePercentage = m_data.FinishLinePercentage;
    return race;
}

void SplineMaster::Describe(engine::Schema<SplineMaster>& p_schema) {
    p_schema.Field("offset_multiplier", &SplineMaster::OffsetMultiplier);
    p_schema.Field("reference_player_speed", &SplineMaster::ReferencePlayerSpeed);
    p_schema.Field("curve_force_factor", &SplineMaster::CurveForceFactor);
    p_schema.Field("minimap_scale", &SplineMaster::MinimapScale);
    p_schema.Field("minimap_rotation", &SplineMaster::MinimapRotation);
    p_schema.Field("number_of_laps", &SplineMaster::NumberOfLaps).Positive();
    p_schema.Field("music", &SplineMaster::Music);
}

template <class T>
T& SplineMaster::GetOrAdd() {
    const Handle<T> present = Get<T>();
    return present ? *present : GetObject().Add<T>();
}

template <class Marker>
std::vector<Handle<Marker>> SplineMaster::PlaceMarkers() {
    std::vector<Handle<Marker>> markers;
    for (std::size_t index = 0; index < m_transforms.size(); ++index) {
        for (const Handle<Marker>& marker : m_transforms[index]->GetAll<Marker>()) {
            marker->SetSplinePosition(static_cast<float>(index) / static_cast<float>(m_transforms.size()));
            markers.push_back(marker);
        }
    }
    return markers;
}

bool SplineMaster::Build() {
    engine::LogInfo("Spline Master Build");
    m_raceData.reset();
    try {
        GetTransforms();
        const float length = GetSplineLength();
        // The finish line is a prop, so it is settled before the props are gathered.
        GetFinishLine();
        GetSplineTextures();
        GetSplineProps();
        SaveLocalData(length);
    } catch (const std::exception& error) {
        engine::LogError("[SplineMaster] The race could not be built: {}", error.what());
        return false;
    }
    HandOverRaceData();
    return true;
}

void SplineMaster::GetTransforms() {
    m_transforms = SortedRoadNodes(GetObject());
    if (HasClosingDuplicate(m_transforms)) {
        m_transforms.back()->SetActive(false);
        m_transforms.pop_back();
    }
}

float SplineMaster::GetSplineLength() {
    m_bakedCurve = MaxCurveBaker().Bake(GetObject());
    return m_bakedCurve->CalculateLinearLength();
}

void SplineMaster::GetFinishLine() {
    const std::vector<Handle<SplineFinishLine>> lines = PlaceMarkers<SplineFinishLine>();
    if (lines.size() > 1) {
        engine::LogWarning(
            "THERE IS MORE THAN ONE FINISH LINE AT THE SPLINE={}. GETTING THE FIRST ONE AND DELETING THE REST.",
            Name());
    }
    m_splineFinishLine = lines.empty() ? m_transforms.at(0)->Add<SplineFinishLine>() : *lines.front();
    OnFinishLineCreation(*m_splineFinishLine);

    SplinePropSettings& settings = m_splineFinishLine->Settings;
    settings.FastSpawnScale = true;
    if (const auto environment = engine::FindInScenes<EnvironmentManager>(); environment && !settings.PropPrefab) {
        settings.PropPrefab = environment->GetDefaultFinishLine();
    }
}

void SplineMaster::OnFinishLineCreation(const SplineFinishLine& p_newFinishLine) {
    for (const auto& line : GetObject().GetAllInChildren<SplineFinishLine>()) {
        if (line.Get() != &p_newFinishLine) {
            engine::DestroyNow(*line);
        }
    }
}

void SplineMaster::GetSplineTextures() {
    if (PlaceMarkers<SplineTexture>().empty()) {
        m_transforms.at(0)->Add<SplineTexture>();
    }
    m_editorData.TextureInfoList.clear();
    for (const auto& marker : PlaceMarkers<SplineTexture>()) {
        Relink(marker->Info);
        m_editorData.TextureInfoList.push_back(marker->Info);
    }
}

void SplineMaster::GetSplineProps() {
    m_editorData.PropSettingsList.clear();
    m_numberOfCoins = 0;
    for (const auto& marker : PlaceMarkers<SplineProp>()) {
        marker->SetOwner();
        const SplinePropSettings& rule = m_editorData.PropSettingsList.emplace_back(marker->Settings);
        if (rule.PropPrefab && rule.PropPrefab->Get<RaceCoin>()) {
            m_numberOfCoins += rule.Position == PropPosition::Both ? 2 * rule.Amount : rule.Amount;
        }
    }
}

std::vector<SplineEnemyInfo> SplineMaster::GetSplineEnemyInfos() {
    const std::vector<Handle<SplineEnemies>> groups = GetObject().GetAll<SplineEnemies>();
    if (groups.empty()) {
        GetObject().Add<SplineEnemies>();
        engine::LogWarning(
            "SplineMaster::GetSplineEnemyInfos Couldn't find SplineEnemies script so it was added to SplineMaster. "
            "Please tinker with it.");
    }
    return MakeRivals(groups);
}

void SplineMaster::SaveLocalData(float p_length) {
    SplineSigns& signs = GetOrAdd<SplineSigns>();
    signs.CheckDefaultSignPrefabs();
    m_editorData.SignSettings = signs.Settings;
    m_editorData.FinishLinePercentage = m_splineFinishLine->GetSplinePosition();
    m_editorData.CalculateCombinedPropSettings(*m_bakedCurve);
    std::vector<SplineEnemyInfo> rivals = GetSplineEnemyInfos();

    m_raceData = RaceDataBuilder(m_editorData, p_length).Build();
    const SplineBackground& background = GetOrAdd<SplineBackground>();
    m_raceData->EnemyInfos = std::move(rivals);
    m_raceData->CurveForceFactor = CurveForceFactor;
    m_raceData->OffsetMultiplier = OffsetMultiplier;
    m_raceData->ReferencePlayerSpeed = ReferencePlayerSpeed;
    m_raceData->NumberOfLaps = NumberOfLaps;
    m_raceData->DayTexture = background.DayTexture;
    m_raceData->NightTexture = background.GetNightTexture();
    m_raceData->AlphaTexture = background.AlphaTexture;
    m_raceData->RubberBanding = GetOrAdd<SplineBanding>().BandingData();
    m_raceData->Music = Music;
}

void SplineMaster::HandOverRaceData() {
    if (const Handle<GxApplication> race = GxApplication::Instance()) {
        race->GetRaceDataManager()->SetData(m_raceData);
        race->Spline()->SetSceneSpline(GetObject());
        race->Level()->SetMinimap(MinimapScale, MinimapRotation);
    }
}

float SplineMaster::GetPositionForSplineElement(const Object& p_node) const {
    const auto found = std::ranges::find(m_transforms, &p_node, &Handle<Object>::Get);
    const auto index = found == m_transforms.end() ? -1 : found - m_transforms.begin();
    return static_cast<float>(index) / static_cast<float>(m_transforms.size());
}

Object& SplineMaster::GetTranformFromSplinePosition(float p_percent) const {
    const int count = static_cast<int>(m_transforms.size());
    const int index = engine::Clamp(engine::FloorToInt(static_cast<float>(count) * p_percent), 0, count - 1);
    return *m_transforms.at(static_cast<std::size_t>(index));
}

void SplineMaster::CreateTexturesFromInfo() {
    for (const SplineTextureInfo& segment : m_editorData.TextureInfoList) {
        GetTranformFromSplinePosition(segment.SplinePosition).Add<SplineTexture>().Info = segment;
    }
    GetSplineTextures();
}

void SplineMaster::CreatePropsFromSettings() {
    for (const SplinePropSettings& rule : m_editorData.PropSettingsList) {
        GetTranformFromSplinePosition(rule.SplinePosition).Add<SplineProp>().Settings = rule;
    }
    GetSplineProps();
}

void SplineMaster::CreateFinishLineFromPercentage(float p_percent) {
    GetTranformFromSplinePosition(p_percent).Add<SplineFinishLine>();
}

void SplineMaster::ClearAndRemoveTextures() {
    for (const auto& marker : PlaceMarkers<SplineTexture>()) {
        engine::DestroyNow(*marker);
    }
}

void SplineMaster::ClearAndRemoveProps() {
    for (const auto& marker : PlaceMarkers<SplineProp>()) {
        engine::DestroyNow(*marker);
    }
}

void SplineMaster::ClearAndRemoveAll() {
    GetTransforms();
    ClearAndRemoveTextures();
    ClearAndRemoveProps();
    m_transforms.clear();
    m_editorData = {};
}

std::vector<Vec3> SplineMaster::MakeMinimapPoints(const Object& p_spline) {
    std::vector<Vec3> points;
    for (int index = kNodesPerMinimapPoint - 1; index < p_spline.ChildCount(); index += kNodesPerMinimapPoint) {
        const Vec3 node = p_spline.Child(index).LocalPosition();
        points.emplace_back(-node.x, -node.z, 0.0f);
    }
    if (points.empty()) {
        return points;
    }
    points.push_back(points.front());
    Vec3 mean(0.0f);
    for (const Vec3& point : points) {
        mean += point / static_cast<float>(points.size());
    }
    for (Vec3& point : points) {
        point -= mean;
    }
    return points;
}

}  // namespace velmora
