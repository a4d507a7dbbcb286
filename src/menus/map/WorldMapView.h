#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/navigation/UINavControlGrid.h"
#include "ui/widgets/ScrollRectSnap.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace velmora {

class CityButtonActivator;
class CityButtonComponent;
class RaceSelectionView;
class UIAnimationComponent;
class UINavAction;
class UINavContext;
struct Cup;
struct Race;

/// Lets the clip that reveals a new cup say when it is over.
class MapTransitionAnimatorEventListener : public engine::Component {
public:
    static void Describe(engine::Schema<MapTransitionAnimatorEventListener>& p_schema);

    void FinishedTransition() { OnFinishedTransition.Raise(); }

    engine::Event<> OnFinishedTransition;
};

/// The world tour's main screen: a carousel with one page of city buttons for each cup. In any scene but "map" it
/// switches itself off.
class WorldMapView : public engine::Component {
public:
    static void Describe(engine::Schema<WorldMapView>& p_schema);

    engine::Handle<RaceSelectionView> RaceSelection() const { return m_raceSelectionView; }
    engine::Handle<ScrollRectSnap> Snapper() const { return m_snap; }

    /// Opens the cards of the race's city with this race chosen.
    void ShowRace(const std::shared_ptr<Race>& p_race);
    /// Fills the current page again.
    void RefreshCup();
    /// Fills a page once this frame's changes to the profile are made.
    engine::Routine SetupCupAtEndOfFrame(ScrollRectSnap::SnapTarget p_target);
    void ActivateNavContext();

    /// Starts the selected race, unless the carousel shows a locked car.
    static void OnRaceClick();
    static void OnMainMenuButtonClick();
    /// Wipes the profile and goes to the title.
    static void OnResetDataClick();

private:
    using CityButtons = std::vector<engine::Handle<CityButtonComponent>>;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSnapEnter(const ScrollRectSnap::SnapTarget* p_target);
    void OnSnapExit(const ScrollRectSnap::SnapTarget* p_target);
    void ShowBlockedCup(const Cup& p_cup);
    void ShowCupTitle(const Cup& p_cup, bool p_isOwned);
    void FocusPageArrow(bool p_keepsMenuFocus);
    void SetupCup(engine::Object& p_page);
    void SetupCityButtons(const Cup& p_cup, const engine::Object& p_page);
    void SetupNavigation(const Cup& p_cup, const engine::Object& p_page, const CityButtons& p_buttons);
    bool RestartNavigation(const std::vector<NavControls>& p_cityRows, bool p_turnsPages);

    void PlayCupAnimation(const std::shared_ptr<Cup>& p_cup, bool p_instant);
    engine::Routine StartAnimatedTransition(int p_cupIndex);

    void SetTokenCount(int p_count);
    void IncreaseTokenCount(int p_amount);

    engine::Handle<RaceSelectionView> m_raceSelectionView;
    engine::Handle<ScrollRectSnap> m_snap;
    engine::Handle<CityButtonActivator> m_buttonActivator;
    engine::Handle<engine::Animator> m_mapAnimator;
    engine::Handle<MapTransitionAnimatorEventListener> m_transitionEventListener;
    engine::Handle<UIAnimationComponent> m_uiTitle;
    engine::Handle<UIAnimationComponent> m_uiPopUpBlocked;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_completion;
    engine::Handle<engine::Text> m_tokenCount;
    engine::Handle<engine::Text> m_coinPlus;
    engine::Handle<engine::Text> m_txtTokensToUnlockCup;
    engine::Handle<engine::Object> m_prevCupArrow;
    engine::Handle<engine::Object> m_nextCupArrow;
    engine::Handle<UINavContext> m_mapNavContext;
    engine::Handle<UINavAction> m_prevCupAction;
    engine::Handle<UINavAction> m_nextCupAction;
    std::vector<NavControls> m_menuControlTable;

    engine::Handle<engine::Object> m_currentCup;
    int m_currentCupIndex = 0;
    int m_lastCupIndex = 0;  // of the page before, while one is being entered
    bool m_hasFinishedTransition = false;
};

}  // namespace velmora
