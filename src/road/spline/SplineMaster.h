#pragma once

#include "road/spline/CurveDrawingAid.h"
#include "road/spline/RaceDataBuilder.h"
#include "road/spline/SplineElements.h"

namespace velmora {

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
    /// Labels for whoever edits the race.
    std::string CupId;
    std::string CityId;
    std::string RaceName;

    /// Builds the race data and hands it to the race's managers. A failure is logged, and answers false.
    /// So does a health check: a windowless run with `isHealthCheck=true` in its environment.
    bool Build();
    const std::shared_ptr<RaceData>& GetRaceData() const { return m_raceData; }
    const std::shared_ptr<BakedCurve>& LastBakedCurve() const { return m_bakedCurve; }
    const std::shared_ptr<RubberBandingData>& GetRubberBandingData() const { return m_rubberBandingData; }
    int NumberOfCoins() const { return m_numberOfCoins; }

    /// The percent of a node; negative for any other object.
    float GetPositionForSplineElement(const engine::Object& p_node) const;
    engine::Object& GetTranformFromSplinePosition(float p_percent) const;
    /// Bakes the road and measures it, in curve units.
    float GetSplineLength();
    void OnFinishLineCreation(const SplineFinishLine& p_newFinishLine);

    // The build's steps that a tool may repeat on their own.
    void UpdateSplineSignSettings();
    void SetSplineTexturePositions();
    void SetSplinePropPositions();
    void SetSplinePropOwners();
    void ResetSplinePropChangedSettings();
    void SaveLocalEditorData();
    void SaveLocalData();

    // The rest is for tools that edit a race, and is defined in SplineMasterAuthoring.cpp.
    /// Builds the spline root of the loaded scenes, if there is one.
    static void MenuBuild();
    /// A closed outline through every sixth node, centred on the origin.
    static std::vector<engine::Vec3> MakeMinimapPoints(const engine::Object& p_spline);

    /// These turn the lists of the last build back into markers.
    void CreateTexturesFromInfo();
    void CreatePropsFromSettings();
    void CreateFinishLineFromPercentage(float p_percent);
    /// The first two remove markers, and the next two empty the lists.
    void ClearAndRemoveTextures();
    void ClearAndRemoveProps();
    void ClearAndRemoveTextureInfos() { m_splineTextureInfos.clear(); }
    void ClearAndRemovePropSettings() { m_splinePropSettings.clear(); }
    void ClearAndRemoveAll();

    void OnGameplayCurveBaked(std::shared_ptr<BakedCurve> p_curve);
    void ClearBakedCurve() { m_bakedCurve.reset(); }
    /// Bakes the road for the drawing aid, and has any fault of the signs logged.
    void BakeAndDebugCurve();
    CurveDrawingAid& DrawingAid() { return m_drawingAid; }
    /// Empty until a curve is kept and the nodes are collected.
    std::vector<CurveDrawingAid::Line> DrawingAidLines() const;

    /// Whether the race has been edited since its last build.
    bool HasChangedChildren() const { return m_hasChangedChildren; }
    void SetHasChangedChildren(bool p_changed) { m_hasChangedChildren = p_changed; }
    /// Where the tool keeps the race.
    const std::string& StoredPath() const { return m_storedPath; }
    void SetStoredPath(std::string p_path) { m_storedPath = std::move(p_path); }

private:
    template <class T>
    T& GetOrAdd();
    /// In the order of the nodes.
    template <class Marker>
    std::vector<engine::Handle<Marker>> FindMarkers() const;

    void GetTransforms();
    void GetSplineBackground();
    void GetSplineTextures();
    void UpdateSplineTextures();
    void GetSplineTextureInfos();
    void GetFinishLine();
    void GetSplineProps();
    void GetSplinePropsSettings();
    void GetSplineEnemyInfos();
    void GetBandingData();
    void GetNumberOfCoins();
    void HandOverRaceData();

    std::vector<engine::Handle<engine::Object>> m_transforms;
    engine::Handle<SplineBackground> m_splineBackground;
    SplineSignsSettings m_splineSignSettings;
    std::vector<engine::Handle<SplineTexture>> m_splineTextures;
    std::vector<SplineTextureInfo> m_splineTextureInfos;
    engine::Handle<SplineFinishLine> m_splineFinishLine;
    std::vector<engine::Handle<SplineProp>> m_splineProps;
    std::vector<SplinePropSettings> m_splinePropSettings;
    std::vector<SplineEnemyInfo> m_splineEnemyInfos;
    std::shared_ptr<RubberBandingData> m_rubberBandingData;
    int m_numberOfCoins = 0;
    EditorSplineData m_editorData;
    std::shared_ptr<RaceData> m_raceData;
    std::shared_ptr<BakedCurve> m_bakedCurve;

    bool m_hasChangedChildren = false;
    std::string m_storedPath;
    CurveDrawingAid m_drawingAid;
};

}  // namespace velmora
