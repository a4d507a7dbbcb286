/*
 * Combines a race's prop and sign rules and bakes them, with its segments, into a RaceData. The
 * calls have an order: SetData, then CalculateCombinedPropSettings, then Build, which takes its
 * props from the combined list alone.
 */
#include "road/spline/RaceDataBuilder.h"

#include <algorithm>

#include "road/props/PropBaker.h"
#include "road/view/TrackTextureLoader.h"

namespace velmora {

void EditorSplineData::SetData(std::vector<SplineTextureInfo> p_textures, std::vector<SplinePropSettings> p_props,
                               SplineSignsSettings p_signSettings, float p_finishLinePercentage) {
    TextureInfoList = std::move(p_textures);
    PropSettingsList = std::move(p_props);
    SignSettings = std::move(p_signSettings);
    FinishLinePercentage = p_finishLinePercentage;
}

const std::vector<SplinePropSettings>& EditorSplineData::CalculateCombinedPropSettings(BakedCurve& p_bakedCurve) {
    // Starting from a fresh copy keeps repeated calls from piling up signs.
    CombinedPropSettingsList = PropSettingsList;
    std::ranges::move(SignPropBaker(SignSettings, p_bakedCurve).Bake(), std::back_inserter(CombinedPropSettingsList));
    return CombinedPropSettingsList;
}

// Fills in just the baked parts and the finish line; laps, music, rivals and the rest keep their
// defaults.
std::shared_ptr<RaceData> RaceDataBuilder::Build() const {
    auto race = std::make_shared<RaceData>();
    race->TransitionList =
        TextureTransitionBaker(m_data.TextureInfoList, m_data.FinishLinePercentage).GetTransitionList();
    race->TextureInfos = m_data.TextureInfoList;
    race->PropData = PropBaker(m_data.CombinedPropSettingsList, m_splineLength).Bake();
    race->FinishLinePercentage = m_data.FinishLinePercentage;
    return race;
}

}  // namespace velmora
