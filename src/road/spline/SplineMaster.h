#pragma once

#include "road/spline/RaceData.h"
#include "road/spline/SplineElements.h"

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

/// The root of a race's scene. Its descendants are the road's nodes, and it builds the race from their markers.
class SplineMaster : public engine::Component {
public:
    static void Describe(engine::Schema<SplineMaster>& p_schema);

    engine::Vec2 OffsetMultiplier{25.0f, 20.0f};
    float ReferencePlayerSpeed = 380.0f;  // km/h
    float CurveForceFactor = 1.0f;
    float MinimapScale = 1.0f;
    float MinimapRotation = 0.0f;  // degrees
    int NumberOfLaps = 3;
    std::shared_ptr<engine::AudioClip> Music;

    /// Builds the race data and hands it to the race's managers. A failure is logged, and answers false.
    bool Build();
    const std::shared_ptr<RaceData>& GetRaceData() const { return m_raceData; }
    const std::shared_ptr<BakedCurve>& LastBakedCurve() const { return m_bakedCurve; }
    int NumberOfCoins() const { return m_numberOfCoins; }

    /// The percent of a node; negative for any other object.
    float GetPositionForSplineElement(const engine::Object& p_node) const;
    engine::Object& GetTranformFromSplinePosition(float p_percent) const;
    /// Bakes the road and measures it, in curve units.
    float GetSplineLength();
    void OnFinishLineCreation(const SplineFinishLine& p_newFinishLine);

    // For tools that edit a race: these turn the lists of the last build back into markers, or remove either.
    void CreateTexturesFromInfo();
    void CreatePropsFromSettings();
    void CreateFinishLineFromPercentage(float p_percent);
    void ClearAndRemoveTextures();
    void ClearAndRemoveProps();
    void ClearAndRemoveAll();
    /// A closed outline through every sixth node, centred on the origin.
    static std::vector<engine::Vec3> MakeMinimapPoints(const engine::Object& p_spline);

private:
    template <class T>
    T& GetOrAdd();
    template <class Marker>
    std::vector<engine::Handle<Marker>> PlaceMarkers();

    void GetTransforms();
    void GetFinishLine();
    void GetSplineTextures();
    void GetSplineProps();
    std::vector<SplineEnemyInfo> GetSplineEnemyInfos();
    void SaveLocalData(float p_length);
    void HandOverRaceData();

    std::vector<engine::Handle<engine::Object>> m_transforms;
    engine::Handle<SplineFinishLine> m_splineFinishLine;
    EditorSplineData m_editorData;
    std::shared_ptr<RaceData> m_raceData;
    std::shared_ptr<BakedCurve> m_bakedCurve;
    int m_numberOfCoins = 0;
};

}  // namespace velmora
