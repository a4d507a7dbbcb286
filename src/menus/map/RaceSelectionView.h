#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/navigation/UINavControlGrid.h"

namespace engine {
class Box;
class Text;
}  // namespace engine

namespace velmora {

class EnvironmentManager;
class RaceComponent;
class RaceSelectionController;
class RaceSelectionView;
class UINavContext;
struct City;
struct Race;

using Races = std::vector<std::shared_ptr<Race>>;

/// One arrangement of race cards, with its focus context and, on the same object, the cards' toggle group.
class RaceSelectionComponent : public engine::Component {
public:
    static constexpr int kSpecialEventLayout = -1;
    static constexpr int kTutorialLayout = 0;

    static void Describe(engine::Schema<RaceSelectionComponent>& p_schema);

    void Initialize(RaceSelectionView& p_view);
    /// The number of its cards, or one of the two keys above.
    int NumberOfTracks() const;

    void ShowTracks(const Races& p_races);
    void HideTracks() { GetObject().SetActive(false); }
    void UntoggleRaces();
    /// Chooses and focuses the card of this race, if it has one.
    void ToggleRace(const std::shared_ptr<Race>& p_race);
    void OnSelectRace(const std::shared_ptr<Race>& p_race) const;

private:
    engine::Handle<UINavContext> m_navContext;
    NavControls m_bottomNavControls;
    bool m_isTutorial = false;
    bool m_isSpecialEvent = false;

    engine::Handle<RaceSelectionView> m_ownerView;
    std::vector<engine::Handle<RaceComponent>> m_raceButtons;
};

/// The screen of a city's race cards, in front of the chosen race's sky.
class RaceSelectionView : public engine::Component {
public:
    static void Describe(engine::Schema<RaceSelectionView>& p_schema);

    /// Fills the cards over the next two frames; showing the screen is the caller's business. False, and nothing
    /// changes, for no city or one that no layout fits.
    bool SetupTracks(const std::shared_ptr<City>& p_city);
    /// Makes it the race to load, and shows its sky.
    void OnSelectRace(const std::shared_ptr<Race>& p_race);
    /// Chooses this race's card in place of the first, once the cards are there.
    void ToggleRace(std::shared_ptr<Race> p_race);
    void PlayInAnimation();

    engine::Handle<RaceSelectionController> Controller;

private:
    void CollectLayouts();
    void Arrange(bool p_isSpecialCity) const;
    engine::Routine ShowRaceView(engine::Handle<RaceSelectionComponent> p_layout, Races p_races);
    void ShowEnvironment(const std::shared_ptr<Race>& p_race);

    engine::Handle<engine::Text> m_raceName;
    engine::Handle<engine::Text> m_cupName;
    engine::Handle<engine::Object> m_twoRacesObject;
    std::vector<engine::Handle<engine::Object>> m_bestTimeObjects;
    std::vector<engine::Handle<engine::Box>> m_raceBottomAnchors;
    engine::Handle<engine::Object> m_specialCityDescriptionBox;
    engine::Handle<EnvironmentManager> m_envManager;

    std::map<int, engine::Handle<RaceSelectionComponent>> m_trackViewsMapping;
    std::shared_ptr<Race> m_raceToToggle;
    engine::Operation m_showing;
};

}  // namespace velmora
