/*
 * Markers on a race's spline that carry the settings for its segments, props, finish line, signs
 * and backdrop. Several fill in defaults when created. Segment and prop markers repeat their
 * position inside their settings, so a move has to go through SetSplinePosition to keep the two
 * equal. SplineSigns expects the SplineMaster on its own object, whereas a SplineElement looks for
 * it with GetInParents.
 */
#include "road/spline/SplineElements.h"

#include "engine/animation/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "road/sky/EnvironmentManager.h"
#include "road/spline/SplineMaster.h"

namespace velmora {

void SplineElement::Describe(engine::Schema<SplineElement>& p_schema) {
    p_schema.Field("prop_name", &SplineElement::PropName);
}

engine::Handle<SplineMaster> SplineElement::Master() const {
    return GetObject().GetInParents<SplineMaster>();
}

void SplineTexture::Describe(engine::Schema<SplineTexture>& p_schema) {
    p_schema.Base<SplineElement>();
    p_schema.Field("info", &SplineTexture::Info);
}

void SplineTexture::OnCreate() {
    // A marker that already has a track texture keeps it.
    if (!Info.TrackInfo) {
        FillInfo(TrackTextureLoader::Instance()->GetFirstTrackTextureInfo());
    }
}

const std::map<int, TrackTextureLoader::Entries>& SplineTexture::MyDictionary() {
    return TrackTextureLoader::Instance()->GetTextureDictionary();
}

void SplineTexture::SetSplinePosition(float p_value) {
    SplineElement::SetSplinePosition(p_value);
    Info.SplinePosition = p_value;
}

void SplineProp::Describe(engine::Schema<SplineProp>& p_schema) {
    p_schema.Base<SplineElement>();
    p_schema.Field("settings", &SplineProp::Settings);
}

void SplineProp::SetSplinePosition(float p_value) {
    SplineElement::SetSplinePosition(p_value);
    Settings.SplinePosition = p_value;
}

void SplineFinishLine::OnCreate() {
    // With no radius, no offset and no scatter, a single prop stands in the middle of the road.
    Settings.Radius = Settings.MinOffset = Settings.MaxOffset = 0.0f;
    Settings.Amount = 1;
    Settings.Position = PropPosition::Center;
    Settings.Distribution = PropDistribution::Uniform;
    Settings.Scatter = PropScatter::None;
    // Comes after the settings, so that the master is told of a finished marker. Without a master,
    // the marker still keeps its settings.
    if (const auto master = Master()) {
        master->OnFinishLineCreation(*this);
    }
}

void SplineSigns::Describe(engine::Schema<SplineSigns>& p_schema) {
    p_schema.Field("settings", &SplineSigns::Settings);
}

void SplineSigns::OnCreate() {
    RefreshMasterReference();
    CheckSettingsDefaultValue();
}

void SplineSigns::RefreshMasterReference() {
    m_master = Get<SplineMaster>();
    if (!m_master) {
        engine::LogWarning("SplineSigns must be in the same gameObject as SplineMaster.");
    }
}

void SplineSigns::CheckSettingsDefaultValue() {
    // A threshold of 0 marks settings that were never filled in, so a chosen 0 doesn't survive
    // creation: it is replaced along with the other values.
    if (Settings.TurnAngleThreshold == 0.0f) {
        SetDefaultValues();
    }
}

void SplineSigns::SetDefaultValues() {
    Settings.SignGroupLength = 0.0f;
    Settings.TurnAngleThreshold = 0.8f;
    Settings.Radius = 1.5f;
    Settings.TurnStartAnticipation = 20.0f;
    Settings.TurnEndAnticipation = 30.0f;
    Settings.SignOffset = -0.5f;
    // Kept as part of the settings, so a new seed is drawn only when the defaults are set again.
    Settings.Seed = engine::Random::Shared().Range(1000, 9999);
    CheckDefaultSignPrefabs();
}

void SplineSigns::CheckDefaultSignPrefabs() {
    // Signs already chosen are kept, even when the other values are reset.
    if (!Settings.SignPrefabs.empty()) {
        return;
    }
    if (const auto environment = engine::FindInScenes<EnvironmentManager>()) {
        Settings.SignPrefabs.push_back(environment->GetDefaultSign());
    }
}

// RaceDataManager takes the clip and the textures not marked small from here, when it is set to
// use the scene's backdrop and the race isn't a daily challenge.
void SplineBackground::Describe(engine::Schema<SplineBackground>& p_schema) {
    p_schema.Base<SplineElement>();
    p_schema.Field("day_texture", &SplineBackground::DayTexture);
    p_schema.Field("night_texture", &SplineBackground::NightTexture);
    p_schema.Field("alpha_texture", &SplineBackground::AlphaTexture);
    p_schema.Field("day_texture_small", &SplineBackground::DayTextureSmall);
    p_schema.Field("night_texture_small", &SplineBackground::NightTextureSmall);
    p_schema.Field("alpha_texture_small", &SplineBackground::AlphaTextureSmall);
    p_schema.Field("environment_animation", &SplineBackground::EnvironmentAnimation);
}

}  // namespace velmora
