/*
 * Holds the id tests that mark tutorials and event cups, the duplicate-free adding of races and
 * cities, and the delayed request for a backdrop's clip.
 */
#include "progression/items/GameItems.h"

#include "core/bundles/AssetBundleManager.h"
#include "core/util/CoroutineHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Strings.h"
#include "progression/Lists.h"

namespace velmora {

namespace {

// The parameters are taken by value because the routine can outlive its caller while it waits;
// references could dangle.
engine::Routine RequestClip(std::string p_key, BundleCallback<engine::AnimationClip> p_onComplete) {
    co_await AssetBundleManager::WaitUntilLoaded();
    AssetBundleManager::Instance()->GetTrackAssetsFromBundle<engine::AnimationClip>(p_key, p_onComplete);
}

}  // namespace

bool IsTutorialId(std::string_view p_itemId) {
    // The word counts anywhere in the id, so "city_tutorial_2" matches.
    return engine::Contains(p_itemId, "tutorial");
}

bool IsEventCupId(std::string_view p_cupId) {
    return engine::Contains(p_cupId, "ev_");
}

void City::AddRace(const std::string& p_raceId) {
    Lists::AddUnlessPresent(RacesIds, p_raceId);
}

void Cup::AddCity(const std::string& p_cityId) {
    Lists::AddUnlessPresent(CityIds, p_cityId);
}

void RaceUIData::GetAnimationClipFromBundle(std::string p_key, BundleCallback<engine::AnimationClip> p_onComplete) {
    CoroutineHelper::FireCoroutine(RequestClip(std::move(p_key), std::move(p_onComplete)));
}

}  // namespace velmora
