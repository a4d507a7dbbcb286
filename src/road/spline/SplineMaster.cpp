/*
 * Builds a race from the markers on the road's nodes and hands the result to the race's managers.
 * `Build` collects the nodes, then reads each kind of marker into a list of plain settings, adding
 * defaults where a marker is missing, and `SaveLocalData` joins these lists with a fresh bake into
 * the race data. The steps pass their results on through members, so each relies on those before
 * it. Positions along the road are percents: a node's index divided by the number of nodes.
 */
#include "road/spline/SplineMaster.h"

#include <algorithm>
#include <cstdlib>

#include "core/roots/GxApplication.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "road/curve/MaxCurveBaker.h"
#include "road/props/RaceCollectible.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/LevelManager.h"
#include "road/spline/RaceDataManager.h"
#include "road/spline/SplineEnemies.h"
#include "road/spline/SplineManager.h"

namespace velmora {

using engine::Handle;
using engine::Object;

namespace {

// Both conditions must hold, so the variable alone does not stop a build in a run with a window.
// The case of "True" does not matter.
bool IsHealthCheck() {
    const char* value = std::getenv("isHealthCheck");
    return engine::Platform::IsHeadless() && value && engine::EqualsIgnoringCase(value, "True");
}

}  // namespace

void SplineMaster::Describe(engine::Schema<SplineMaster>& p_schema) {
    p_schema.Field("offset_multiplier", &SplineMaster::OffsetMultiplier);
    p_schema.Field("reference_player_speed", &SplineMaster::ReferencePlayerSpeed);
    p_schema.Field("curve_force_factor", &SplineMaster::CurveForceFactor);
    p_schema.Field("minimap_scale", &SplineMaster::MinimapScale);
    p_schema.Field("minimap_rotation", &SplineMaster::MinimapRotation);
    p_schema.Field("number_of_laps", &SplineMaster::NumberOfLaps).Positive();
    p_schema.Field("music", &SplineMaster::Music);
    p_schema.Field("cup_id", &SplineMaster::CupId);
    p_schema.Field("city_id", &SplineMaster::CityId);
    p_schema.Field("race_name", &SplineMaster::RaceName);
}

// Answers the component on the spline root itself, adding one with its defaults when there is
// none, so callers need no check for a missing one.
template <class T>
T& SplineMaster::GetOrAdd() {
    const Handle<T> present = Get<T>();
    return present ? *present : GetObject().Add<T>();
}

// Sees just the nodes in `m_transforms`, so `GetTransforms` must have run. Markers elsewhere in
// the scene are not found, nor those on a dropped closing node.
template <class Marker>
std::vector<Handle<Marker>> SplineMaster::FindMarkers() const {
    std::vector<Handle<Marker>> markers;
    for (const Handle<Object>& node : m_transforms) {
        std::ranges::copy(node->GetAll<Marker>(), std::back_inserter(markers));
    }
    return markers;
}

bool SplineMaster::Build() {
    if (IsHealthCheck()) {
        engine::LogInfo("[SplineMaster] Skipping spline bake, health check only");
        return false;
    }
    engine::LogInfo("Spline Master Build");
    // Cleared first, so that a failed build does not leave the data of the one before. A health
    // check returns earlier and leaves it alone.
    m_raceData.reset();
    try {
        // Everything below looks up nodes or percents in this list, so it comes first.
        GetTransforms();
        GetSplineBackground();
        UpdateSplineSignSettings();
        GetSplineTextures();
        // The catalogue's entries go into the markers before the next step copies their infos.
        UpdateSplineTextures();
        GetSplineTextureInfos();
        // The finish line is a prop, so it is settled before the props are gathered.
        GetFinishLine();
        GetSplineProps();
        GetSplinePropsSettings();
        GetSplineEnemyInfos();
        GetBandingData();
        GetNumberOfCoins();
        SaveLocalData();
    } catch (const std::exception& error) {
        engine::LogError("[SplineMaster] The race could not be built: {}", error.what());
        return false;
    }
    // Cleared at the end, because settling the finish line sets it on the way. A failed build does
    // not reach this line.
    m_hasChangedChildren = false;
    return true;
}

void SplineMaster::GetTransforms() {
    m_transforms = SortedRoadNodes(GetObject());
    // The closing node would count as one more node and so shift every percent. It is switched off
    // here, not destroyed.
    if (HasClosingDuplicate(m_transforms)) {
        m_transforms.back()->SetActive(false);
        m_transforms.pop_back();
    }
}

// Bakes anew on each call and replaces the kept curve, which `SaveLocalData` reads straight
// afterwards.
float SplineMaster::GetSplineLength() {
    m_bakedCurve = MaxCurveBaker().Bake(GetObject());
    return m_bakedCurve->CalculateLinearLength();
}

void SplineMaster::GetFinishLine() {
    const std::vector<Handle<SplineFinishLine>> lines = FindMarkers<SplineFinishLine>();
    if (lines.size() > 1) {
        engine::LogWarning(
            "THERE IS MORE THAN ONE FINISH LINE AT THE SPLINE={}. GETTING THE FIRST ONE AND DELETING THE REST.",
            Name());
    }
    // The first line in node order wins. With none, the race starts and ends at the first node.
    m_splineFinishLine = lines.empty() ? m_transforms.at(0)->Add<SplineFinishLine>() : *lines.front();
    OnFinishLineCreation(*m_splineFinishLine);

    SplinePropSettings& settings = m_splineFinishLine->Settings;
    settings.FastSpawnScale = true;
    // A model chosen on the finish line is kept. Without an environment in the scene, an empty one
    // stays empty.
    if (const auto environment = engine::FindInScenes<EnvironmentManager>(); environment && !settings.PropPrefab) {
        settings.PropPrefab = environment->GetDefaultFinishLine();
    }
}

// Searches all descendants, so it also reaches lines that are not on a collected node. The others
// must be gone before the props are gathered, or they would be listed as props.
void SplineMaster::OnFinishLineCreation(const SplineFinishLine& p_newFinishLine) {
    for (const auto& line : GetObject().GetAllInChildren<SplineFinishLine>()) {
        if (line.Get() != &p_newFinishLine) {
            engine::DestroyNow(*line);
        }
    }
    m_hasChangedChildren = true;
}

void SplineMaster::GetSplineBackground() {
    m_splineBackground = GetOrAdd<SplineBackground>();
}

void SplineMaster::UpdateSplineSignSettings() {
    SplineSigns& signs = GetOrAdd<SplineSigns>();
    signs.CheckDefaultSignPrefabs();  // the environment is not there yet when the signs wake
    m_splineSignSettings = signs.Settings;
}

void SplineMaster::GetSplineTextures() {
    m_splineTextures = FindMarkers<SplineTexture>();
    if (m_splineTextures.empty()) {
        // A road needs at least one segment, so a bare one gets a marker at its first node. On a
        // road without nodes this lookup throws, which ends the build.
        m_splineTextures.emplace_back(GetTranformFromSplinePosition(0.0f).Add<SplineTexture>());
    }
    SetSplineTexturePositions();
}

void SplineMaster::SetSplineTexturePositions() {
    for (const auto& marker : m_splineTextures) {
        marker->SetSplinePosition(GetPositionForSplineElement(marker->GetObject()));
    }
}

void SplineMaster::UpdateSplineTextures() {
    const TrackTextureLoader::Entries& catalogue = TrackTextureLoader::Instance()->GetTrackTextureList();
    for (const auto& marker : m_splineTextures) {
        const SplineTextureInfo& segment = marker->Info;
        // A match needs both the lane count and the texture's name, since one name may occur with
        // several lane counts.
        const auto entry = std::ranges::find_if(catalogue, [&](const auto& p_entry) {
            return p_entry->NumberOfLanes == segment.Lanes() &&
                   p_entry->TextureName() == segment.TrackInfo->TextureName();
        });
        // A segment that the catalogue does not know keeps the info it has.
        if (entry != catalogue.end()) {
            marker->FillInfo(*entry);
        }
    }
}

void SplineMaster::GetSplineTextureInfos() {
    m_splineTextureInfos.clear();
    for (const auto& marker : m_splineTextures) {
        m_splineTextureInfos.push_back(marker->Info);
    }
}

void SplineMaster::GetSplineProps() {
    m_splineProps = FindMarkers<SplineProp>();
    SetSplinePropPositions();
    // Owners are set before `GetSplinePropsSettings` copies the settings, so that each copy can
    // lead back to its marker.
    SetSplinePropOwners();
    ResetSplinePropChangedSettings();
}

void SplineMaster::SetSplinePropPositions() {
    for (const auto& marker : m_splineProps) {
        // The finish line gets its position here too, and `SaveLocalEditorData` reads it later.
        marker->SetSplinePosition(GetPositionForSplineElement(marker->GetObject()));
    }
}

void SplineMaster::SetSplinePropOwners() {
    for (const auto& marker : m_splineProps) {
        marker->SetOwner();
    }
}

void SplineMaster::ResetSplinePropChangedSettings() {
    for (const auto& marker : m_splineProps) {
        marker->ChangedSettings = false;
    }
}

// Takes copies, so a later edit of a marker shows up in the list only after this has run again.
void SplineMaster::GetSplinePropsSettings() {
    m_splinePropSettings.clear();
    for (const auto& marker : m_splineProps) {
        m_splinePropSettings.push_back(marker->Settings);
    }
}

void SplineMaster::GetSplineEnemyInfos() {
    const std::vector<Handle<SplineEnemies>> groups = GetObject().GetAll<SplineEnemies>();
    if (groups.empty()) {
        GetObject().Add<SplineEnemies>();
        engine::LogWarning(
            "SplineMaster::GetSplineEnemyInfos Couldn't find SplineEnemies script so it was added to SplineMaster. "
            "Please tinker with it.");
    }
    // The list was read before a missing group was added, so that group is not in it. By default
    // it has an `Amount` of 0 and would give no rivals anyway.
    m_splineEnemyInfos = MakeRivals(groups);
}

void SplineMaster::GetBandingData() {
    SplineBanding& banding = GetOrAdd<SplineBanding>();
    m_rubberBandingData = banding.BandingData();
    banding.Dirty = false;
}

void SplineMaster::GetNumberOfCoins() {
    m_numberOfCoins = 0;
    for (const SplinePropSettings& rule : m_splinePropSettings) {
        if (rule.PropPrefab && rule.PropPrefab->Get<RaceCoin>()) {
            // A rule for both sides places its amount on each: 5 coins count as 10.
            m_numberOfCoins += rule.Position == PropPosition::Both ? 2 * rule.Amount : rule.Amount;
        }
    }
}

void SplineMaster::SaveLocalEditorData() {
    m_editorData.SetData(m_splineTextureInfos, m_splinePropSettings, m_splineSignSettings,
                         m_splineFinishLine->GetSplinePosition());
}

void SplineMaster::SaveLocalData() {
    SaveLocalEditorData();
    // This call also fills `m_bakedCurve`, which the next line needs, so the two cannot be
    // swapped.
    const float length = GetSplineLength();
    m_editorData.CalculateCombinedPropSettings(*m_bakedCurve);

    // The builder works from the editor data and the length; the fields below are filled in by
    // hand. A new setting of this class reaches the race only if it is copied here.
    m_raceData = RaceDataBuilder(m_editorData, length).Build();
    m_raceData->EnemyInfos = m_splineEnemyInfos;
    m_raceData->CurveForceFactor = CurveForceFactor;
    m_raceData->OffsetMultiplier = OffsetMultiplier;
    m_raceData->ReferencePlayerSpeed = ReferencePlayerSpeed;
    m_raceData->NumberOfLaps = NumberOfLaps;
    m_raceData->DayTexture = m_splineBackground->DayTexture;
    m_raceData->NightTexture = m_splineBackground->GetNightTexture();
    m_raceData->AlphaTexture = m_splineBackground->AlphaTexture;
    m_raceData->RubberBanding = m_rubberBandingData;
    m_raceData->Music = Music;
    HandOverRaceData();
}

void SplineMaster::HandOverRaceData() {
    // Without a running application, as when a tool builds the race, the data just stays in this
    // object.
    if (const Handle<GxApplication> race = GxApplication::Instance()) {
        race->GetRaceDataManager()->SetData(m_raceData);
        // This may destroy a last node that repeats the first, so node lists taken earlier should
        // not be relied on to hold it.
        race->Spline()->SetSceneSpline(GetObject());
        race->Level()->SetMinimap(MinimapScale, MinimapRotation);
    }
}

// With 8 nodes, the third has index 2 and gets 0.25, and the last gets 0.875, so no node reaches
// 1. An object that is not a node gets -1 / 8 = -0.125.
float SplineMaster::GetPositionForSplineElement(const Object& p_node) const {
    const auto found = std::ranges::find(m_transforms, &p_node, &Handle<Object>::Get);
    const auto index = found == m_transforms.end() ? -1 : found - m_transforms.begin();
    return static_cast<float>(index) / static_cast<float>(m_transforms.size());
}

Object& SplineMaster::GetTranformFromSplinePosition(float p_percent) const {
    const int count = static_cast<int>(m_transforms.size());
    if (count == 0) {
        throw engine::ContentError(Where(), "the road has no nodes");
    }
    // A node's own percent must find that node, though the product may round to just below its index.
    constexpr float kRoundingMargin = 1e-3f;
    const int index = engine::FloorToInt(static_cast<float>(count) * p_percent + kRoundingMargin);
    // With 8 nodes, a percent of 0.3 gives 2.4 and so the third node. A percent of 1 gives index
    // 8, which is held to 7, and a negative percent gives the first node.
    return *m_transforms[static_cast<std::size_t>(engine::Clamp(index, 0, count - 1))];
}

}  // namespace velmora
