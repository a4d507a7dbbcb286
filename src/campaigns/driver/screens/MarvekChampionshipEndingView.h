#pragma once

#include <vector>

#include "ui/screens/ViewController.h"

namespace engine {
class AudioClip;
class Image;
class Material;
class Text;
}  // namespace engine

namespace velmora {

class MarvekRacerModelBinding;

/// The end of a season: the three best drivers on the podium with their cars, names and badges, then the final
/// standings; or, for a player off the podium, the defeat screen. Next closes the season.
class MarvekChampionshipEndingView : public ViewController {
public:
    static constexpr float WheelAnglePerSecond = 20.0f;  // degrees

    static void Describe(engine::Schema<MarvekChampionshipEndingView>& p_schema);
    void Check(engine::CheckReport& p_report) const override;

    /// Draws a model at its finest detail from any distance: the finest level of each part is kept, and drawn with
    /// its finest mesh, and the coarser ones are switched off.
    static void ForceMostDetailedLevel(engine::Object& p_model);
    /// Every part of the model that casts the default shadow casts `p_podium` instead.
    static void SwapShadowMaterial(engine::Object& p_model, const std::shared_ptr<engine::Material>& p_default,
                                   const std::shared_ptr<engine::Material>& p_podium);

    void OnNextButtonClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPodium();
    void ShowStandings();
    void ShowDefeatText();
    engine::Routine Present();

    std::vector<engine::Handle<engine::Object>> m_carTransforms;
    std::vector<engine::Handle<engine::Text>> m_pilotNames;
    std::vector<engine::Handle<engine::Image>> m_pilotTeamIcons;
    std::vector<engine::Handle<engine::Object>> m_difficultyTitle;
    std::vector<engine::Handle<engine::Object>> m_3dObjects;
    /// The final standings, where the screen has them.
    engine::Handle<engine::Object> m_standings;
    engine::Handle<engine::Text> m_defeatText;
    /// Played in place of the menus' music while the screen shows.
    std::shared_ptr<engine::AudioClip> m_musicToPlay;
    /// The shadow that the cars cast on the road, and the one that they cast on the podium's steps.
    std::shared_ptr<engine::Material> m_defaultShadowMaterial;
    std::shared_ptr<engine::Material> m_podiumShadowMaterial;
    bool m_isFail = false;
    float m_waitPresentStop = 0.2f;    // seconds
    float m_waitPresentPodium = 0.1f;  // seconds

    std::vector<engine::Handle<engine::Object>> m_wheels;
};

}  // namespace velmora
