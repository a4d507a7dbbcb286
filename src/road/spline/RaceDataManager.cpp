/*
 * Follows the visible stretch of road as a window between two percentages of the spline, and
 * raises an event as each prop or segment comes into it. HandleTrackPositionChange drives this:
 * its first call with race data finds the starting prop and segment, and later calls move on from
 * there, so SetData has to come first. Apart from that, OnStart fetches the backdrop and hands it
 * to the environment, and the lane queries read the race data directly.
 */
#include "road/spline/RaceDataManager.h"

#include <algorithm>

#include "core/roots/GxApplication.h"
#include "core/util/PercentageUtils.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/modes/GameMode.h"
#include "road/sky/EnvironmentManager.h"
#include "road/sky/TrackAssetRequests.h"
#include "road/spline/SplineEnemies.h"
#include "road/tracks/TrackAssets.h"

namespace velmora {

namespace {

constexpr int kMoreLanesThanAnyRoad = 10;

// Wraps round to 0 after the last entry: with 3 entries, 2 leads to 0. The list must not be empty,
// as the remainder would divide by zero.
std::size_t GetNextIndex(const auto& p_list, std::size_t p_index) {
    return (p_index + 1) % p_list.size();
}

bool IsChallenge() {
    return CurrentGameMode().RacesTheDailyChallenge();
}

RaceBackdrop CurrentBackdropKeys() {
    // A mode's own backdrop goes before that of the race item.
    if (std::optional<RaceBackdrop> backdrop = CurrentGameMode().Backdrop()) {
        return *std::move(backdrop);
    }
    const auto race = GameItemContainer::Instance().GetGameItem<Race>(RaceDataManager::GetRaceNameByLevelName());
    return race ? RaceBackdrop{race->DayTexture, race->NightTexture, race->AlphaTexture, race->Animation}
                : RaceBackdrop{};
}

}  // namespace

void RaceDataManager::Describe(engine::Schema<RaceDataManager>& p_schema) {
    p_schema.Field("use_assets_from_spline_background", &RaceDataManager::m_useAssetsFromSplineBackground);
}

std::string RaceDataManager::GetRaceNameByLevelName() {
    for (const auto& scene : engine::Scenes::Loaded()) {
        if (GameItemContainer::Instance().GetGameItem<Race>(scene->Name())) {
            return scene->Name();
        }
    }
    return {};
}

RaceConditions RaceDataManager::SkyConditions() const {
    // The same test as in OnStart, so that the conditions describe the sky that is going to be
    // applied. The clip may still be loading, hence the use of its key.
    if (!m_useAssetsFromSplineBackground || IsChallenge()) {
        const std::string key = CurrentBackdropKeys().Animation;
        return key.empty() ? RaceConditions{} : RaceConditionsMapping::iGetWeather(SkyClipName(key));
    }
    const auto background = engine::FindInScenes<SplineBackground>();
    return background && background->EnvironmentAnimation
               ? RaceConditionsMapping::GetWeather(background->EnvironmentAnimation)
               : RaceConditions{};
}

void RaceDataManager::OnStart() {
    if (!m_useAssetsFromSplineBackground || IsChallenge()) {
        Start(GetRaceAssetsFromBundles({this, &RaceDataManager::ApplyTrackAssets}));
    } else if (const auto background = engine::FindInScenes<SplineBackground>()) {
        ApplyTrackAssets(true, {background->DayTexture, background->NightTexture, background->AlphaTexture,
                                background->EnvironmentAnimation});
    }
}

engine::Routine RaceDataManager::GetRaceAssetsFromBundles(engine::Callback<bool, const TrackAssets&> p_onDone) {
    // Taken before the first wait, so that a change of mode or scenes during loading can't alter
    // the choice.
    const RaceBackdrop keys = CurrentBackdropKeys();
    co_await AssetBundleManager::WaitUntilLoaded();

    TrackAssets assets;
    TrackAssetRequests requests;
    requests.Request(keys.DayTexture, assets.DayTexture);
    requests.Request(keys.NightTexture, assets.NightTexture);
    requests.Request(keys.AlphaTexture, assets.AlphaTexture);
    requests.Request(keys.Animation, assets.EnvironamentAnimation);
    co_await requests.WaitForAnswers();
    p_onDone(requests.AllSucceeded(), assets);
}

void RaceDataManager::ApplyTrackAssets(bool /*p_success*/, const TrackAssets& p_assets) {
    EnvironmentManager& environment = *GxApplication::Instance()->Environment();
    environment.SetAnimation(p_assets.EnvironamentAnimation);
    environment.SetBackground(p_assets.DayTexture, p_assets.NightTexture, p_assets.AlphaTexture);
}

void RaceDataManager::UpdateEnemiesInfo(std::span<const engine::Handle<SplineEnemies>> p_groups) {
    m_data->EnemyInfos = MakeRivals(p_groups);
}

bool RaceDataManager::IsInWindow(float p_percent) const {
    return PercentageUtils::IsInBetween(p_percent, m_currentStartPercent, m_currentEndPercent);
}

float RaceDataManager::PlaceInWindow(float p_percent) const {
    return PercentageUtils::GetRelativePercentage(p_percent, m_currentStartPercent, m_currentEndPercent);
}

void RaceDataManager::HandleTrackPositionChange(float p_startPercent, float p_endPercent) {
    // An unchanged end means that the window hasn't moved. An end of 0 is exempt, because
    // m_currentEndPercent also starts at 0 and the first call would pass for a repeat, leaving the
    // track uninitialised.
    if (!m_data || (p_endPercent != 0.0f && p_endPercent == m_currentEndPercent)) {
        return;
    }
    m_currentStartPercent = p_startPercent;
    m_currentEndPercent = p_endPercent;
    if (!std::exchange(m_trackInitialized, true)) {
        InitializeProps();
        InitializeSegments();
        return;
    }
    ActivateEnteringProps();
    AnnounceEnteringSegment();
    DropPassedSegment();
}

void RaceDataManager::InitializeProps() {
    // The first prop at or after the window's start, whether or not it is in view yet.
    const auto ahead =
        std::ranges::lower_bound(m_data->PropData, m_currentStartPercent, {}, &PropData::SplinePercentage);
    // Past the last prop it goes on with the first: with props at 0.1, 0.4 and 0.8, a start of 0.5
    // gives index 2 and a start of 0.9 gives 0. The search relies on props sorted by
    // SplinePercentage.
    m_nextPropIndex = ahead == m_data->PropData.end() ? 0 : static_cast<std::size_t>(ahead - m_data->PropData.begin());
    ActivateEnteringProps();
}

// Treats the props as a ring, where the visible ones are the m_propsInWindow entries before
// m_nextPropIndex. Those that have left are taken off the old end first, which makes room for them
// to enter again.
void RaceDataManager::ActivateEnteringProps() {
    const auto& props = m_data->PropData;
    // Adding the size first keeps the unsigned sum from going below zero: with 5 props, next index
    // 1 and 3 in view, (1 + 5 - 3) % 5 is 3, so props 3, 4 and 0 are in view.
    const auto oldest = [&] { return props[(m_nextPropIndex + props.size() - m_propsInWindow) % props.size()].get(); };
    while (m_propsInWindow > 0 && !IsInWindow(oldest()->SplinePercentage)) {
        --m_propsInWindow;
    }
    // The count ends the loop when every prop is in view, so none is raised twice, and keeps an
    // empty list from being indexed.
    while (m_propsInWindow < props.size() && IsInWindow(props[m_nextPropIndex]->SplinePercentage)) {
        const std::shared_ptr<PropData>& prop = props[m_nextPropIndex];
        m_nextPropIndex = GetNextIndex(props, m_nextPropIndex);
        ++m_propsInWindow;
        DispatchPropActivation(prop, m_currentStartPercent, m_currentEndPercent);
    }
}

void RaceDataManager::DispatchPropActivation(const std::shared_ptr<PropData>& p_prop, float p_startPercent,
                                             float p_endPercent) {
    // Written into the shared prop before the event, so that listeners can read it; the next entry
    // overwrites it.
    p_prop->TrackPercentage =
        PercentageUtils::GetRelativePercentage(p_prop->SplinePercentage, p_startPercent, p_endPercent);
    OnPropEnter.Raise(p_prop);
}

void RaceDataManager::InitializeSegments() {
    const std::vector<SplineTextureInfo>& segments = m_data->TextureInfos;
    const std::size_t first = GetStartTextureInfoIndex(m_currentStartPercent);
    const SplineTextureInfo& segment = segments.at(first);
    m_activeTextureInfos.reserve(segments.size() + 1);
    m_activeTextureInfos.push_back(segment);
    m_nextTextureIndex = GetNextIndex(segments, first);
    OnInitializeTexture.Raise(segment, m_data->GetTransitionTexture(segment.Lanes(), segment.Lanes()));

    if (AnnounceEnteringSegment()) {
        // The nearer the segment, the further its transition has got: a start at 0.25 of the
        // window gives 0.75.
        OnStartInTransition.Raise(1.0f - m_activeTextureInfos.back().TrackPosition);
    }
}

bool RaceDataManager::AnnounceEnteringSegment() {
    const std::vector<SplineTextureInfo>& segments = m_data->TextureInfos;
    // A lone segment would only follow itself. One segment is taken per call, so another that is
    // already in the window waits for the next.
    if (segments.size() < 2 || !IsInWindow(segments[m_nextTextureIndex].SplinePosition)) {
        return false;
    }
    // Has to be read before the new segment becomes the back.
    const int lanesBefore = m_activeTextureInfos.back().Lanes();
    // A copy, so the place in the window is set here and the race data stays as it was.
    SplineTextureInfo& segment = m_activeTextureInfos.emplace_back(segments[m_nextTextureIndex]);
    segment.TrackPosition = PlaceInWindow(segment.SplinePosition);
    m_nextTextureIndex = GetNextIndex(segments, m_nextTextureIndex);
    OnTextureChange.Raise(segment, m_data->GetTransitionTexture(segment.Lanes(), lanesBefore));
    return true;
}

void RaceDataManager::DropPassedSegment() {
    // A segment's start leaves the window only at its near end, and from then on the one before it is out of sight.
    if (m_activeTextureInfos.size() > 1 && !IsInWindow(m_activeTextureInfos[1].SplinePosition)) {
        m_activeTextureInfos.erase(m_activeTextureInfos.begin());
    }
}

const SplineTextureInfo* RaceDataManager::GetTextureInfoForPercentage(float p_splinePercentage) const {
    if (m_activeTextureInfos.empty() || !IsInWindow(p_splinePercentage)) {
        return nullptr;
    }
    const float place = PlaceInWindow(p_splinePercentage);
    std::size_t index = m_activeTextureInfos.size() - 1;
    // Goes back from the newest segment to one that starts no further than the place. Places are
    // compared because raw percentages start over with a new lap. Entry 0 is the fallback and
    // isn't tested: with later starts at 0.3 and 0.7, a place of 0.5 gives entry 1 and 0.1 gives
    // entry 0.
    while (index > 0 && PlaceInWindow(m_activeTextureInfos[index].SplinePosition) > place) {
        --index;
    }
    return &m_activeTextureInfos[index];
}

std::size_t RaceDataManager::GetStartTextureInfoIndex(float p_percent) const {
    const std::vector<SplineTextureInfo>& segments = m_data->TextureInfos;
    std::size_t index = 0;
    // When no pair matches, the last segment is the answer, as it has no next start to test
    // against: with starts at 0, 0.3 and 0.7, 0.5 gives index 1 and 0.9 gives 2.
    while (index + 1 < segments.size() && !PercentageUtils::IsInBetween(p_percent, segments[index].SplinePosition,
                                                                        segments[index + 1].SplinePosition)) {
        ++index;
    }
    return index;
}

int RaceDataManager::GetStartingNumberOfLanes() const {
    return m_data->TextureInfos.at(GetStartTextureInfoIndex(m_data->FinishLinePercentage)).Lanes();
}

int RaceDataManager::GetMaxNumberOfLanes() const {
    int lanes = 0;
    for (const SplineTextureInfo& segment : m_data->TextureInfos) {
        lanes = std::max(lanes, segment.Lanes());
    }
    return lanes;
}

int RaceDataManager::GetMinNumberOfLanes() const {
    // Without segments this value remains, and the answer is 9.
    int lanes = kMoreLanesThanAnyRoad;
    for (const SplineTextureInfo& segment : m_data->TextureInfos) {
        lanes = std::min(lanes, segment.Lanes());
    }
    return lanes - 1;
}

}  // namespace velmora
