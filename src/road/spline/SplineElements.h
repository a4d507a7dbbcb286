#pragma once

#include "road/props/PropData.h"
#include "road/view/TrackTextureLoader.h"

namespace engine {
class AnimationClip;
}

namespace velmora {

class SplineMaster;

/// Base of the markers on a race's road nodes and on its spline root.
class SplineElement : public engine::Component {
public:
    static void Describe(engine::Schema<SplineElement>& p_schema);

    /// A label for whoever edits the race.
    std::string PropName;

    engine::Handle<SplineMaster> Master() const;
    virtual float GetSplinePosition() const { return m_splinePosition; }
    virtual void SetSplinePosition(float p_value) { m_splinePosition = p_value; }

private:
    float m_splinePosition = 0.0f;
};

/// A road segment begins at this node.
class SplineTexture : public SplineElement {
public:
    static void Describe(engine::Schema<SplineTexture>& p_schema);

    SplineTextureInfo Info;
    /// A tool is offering the catalogue to choose from.
    bool hasDictionaryShowing = false;

    void SetSplinePosition(float p_value) override;
    void FillInfo(std::shared_ptr<const TrackTextureInfo> p_info) { Info.TrackInfo = std::move(p_info); }
    void ChangeTexture() { hasDictionaryShowing = true; }
    /// The catalogue by lane count.
    static const std::map<int, TrackTextureLoader::Entries>& MyDictionary();

private:
    void OnCreate() override;
};

/// A run of props begins at this node.
class SplineProp : public SplineElement {
public:
    static void Describe(engine::Schema<SplineProp>& p_schema);

    SplinePropSettings Settings;
    /// Set by a tool that has edited the settings; a build clears it.
    bool ChangedSettings = false;

    void SetSplinePosition(float p_value) override;
    void SetOwner() { Settings.OwnerSplineProp = this; }
};

/// The race starts and ends at this node. A new one replaces any other.
class SplineFinishLine : public SplineProp {
private:
    void OnCreate() override;
};

/// The turn signs of a race, on its spline root.
class SplineSigns : public engine::Component {
public:
    static void Describe(engine::Schema<SplineSigns>& p_schema);

    SplineSignsSettings Settings;

    /// Empty away from the spline root.
    engine::Handle<SplineMaster> Master() const { return m_master; }
    void RefreshMasterReference();
    /// Takes the defaults when the settings have no threshold.
    void CheckSettingsDefaultValue();
    void SetDefaultValues();
    /// Takes the environment's sign when the settings name none.
    void CheckDefaultSignPrefabs();

private:
    void OnCreate() override;

    engine::Handle<SplineMaster> m_master;
};

/// The skyline and the sky of a race, on its spline root.
class SplineBackground : public SplineElement {
public:
    static void Describe(engine::Schema<SplineBackground>& p_schema);

    std::shared_ptr<engine::Texture> DayTexture;
    std::shared_ptr<engine::Texture> NightTexture;
    std::shared_ptr<engine::Texture> AlphaTexture;
    std::shared_ptr<engine::Texture> DayTextureSmall;
    std::shared_ptr<engine::Texture> NightTextureSmall;
    std::shared_ptr<engine::Texture> AlphaTextureSmall;
    std::shared_ptr<engine::AnimationClip> EnvironmentAnimation;

    std::shared_ptr<engine::Texture> GetNightTexture() const { return NightTexture ? NightTexture : DayTexture; }
    std::shared_ptr<engine::Texture> GetNightTextureSmall() const {
        return NightTextureSmall ? NightTextureSmall : DayTextureSmall;
    }
};

}  // namespace velmora
