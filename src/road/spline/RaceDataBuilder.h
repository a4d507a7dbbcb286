#pragma once

#include "road/spline/RaceData.h"

namespace velmora {

class BakedCurve;

/// What the build gathers from a race's markers.
struct EditorSplineData {
    std::vector<SplineTextureInfo> TextureInfoList;
    std::vector<SplinePropSettings> PropSettingsList;
    SplineSignsSettings SignSettings;
    float FinishLinePercentage = 0.0f;
    /// The prop rules, then one rule for each signed turn.
    std::vector<SplinePropSettings> CombinedPropSettingsList;

    void SetData(std::vector<SplineTextureInfo> p_textures, std::vector<SplinePropSettings> p_props,
                 SplineSignsSettings p_signSettings, float p_finishLinePercentage);
    const std::vector<SplinePropSettings>& CalculateCombinedPropSettings(BakedCurve& p_bakedCurve);
};

/// Bakes the segments and props of a race.
class RaceDataBuilder {
public:
    RaceDataBuilder(const EditorSplineData& p_data, float p_splineLength)
        : m_data(p_data), m_splineLength(p_splineLength) {}

    std::shared_ptr<RaceData> Build() const;

private:
    const EditorSplineData& m_data;
    float m_splineLength;
};

}  // namespace velmora
