/*
 * Turns a city into a screen of race cards. SetupTracks resolves the city's race ids, picks a
 * layout by key from a map filled once, and starts a routine that fills the cards one frame later
 * and chooses one the frame after. A chosen card reports back through its layout to the view's
 * OnSelectRace, which stores the race in StaticData and updates the name and the sky. The race to
 * choose is kept in a member, so it can still be replaced while the routine is waiting.
 */
#include "menus/map/RaceSelectionView.h"

#include "core/roots/GxMap.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/map/RaceComponent.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "road/sky/EnvironmentManager.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

using engine::Search;

/// Where the parts of the screen lie, in canvas units.
struct CityArrangement {
    float twoRacesX;
    float bestTimeY;
    float bottomAnchorY;
};

constexpr CityArrangement kOrdinaryCity{0.0f, -218.3f, 267.0f};
/// The cards make room for the description, and put the place above the score, since it is wins that count here.
constexpr CityArrangement kSpecialCity{262.8f, -154.3f, 202.6f};

// An id that finds no race is logged and left out, so the layout follows the races that were
// found: three ids with one unknown give two races and the layout for two.
Races RacesOf(const City& p_city) {
    Races races;
    for (std::size_t index = 0; index < p_city.RacesIds.size(); ++index) {
        if (std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById(p_city.RacesIds[index])) {
            races.push_back(std::move(race));
        } else {
            engine::LogError("[SelectTrackView::SetupTracks] The RaceId in \"{}\".RacesIds[{}] is invalid.",
                             p_city.ItemId, index);
        }
    }
    return races;
}

// Expects at least one race, which SetupTracks makes sure of. With a single race, an event cup
// gives -1, any other city that is not a bonus gives 0, and a bonus city gives 1; three races give
// 3. The event test comes first because an event city not marked as a bonus would otherwise get
// the tutorial layout.
int LayoutKeyOf(const City& p_city, const Races& p_races) {
    if (p_races.size() == 1 && IsEventCupId(p_city.CupId)) {
        return RaceSelectionComponent::kSpecialEventLayout;
    }
    if (p_races.size() == 1 && !p_city.IsBonus) {
        return RaceSelectionComponent::kTutorialLayout;
    }
    return static_cast<int>(p_races.size());
}

}  // namespace

void RaceSelectionComponent::Describe(engine::Schema<RaceSelectionComponent>& p_schema) {
    p_schema.Field("nav_context", &RaceSelectionComponent::m_navContext).Required();
    p_schema.Field("bottom_nav_controls", &RaceSelectionComponent::m_bottomNavControls);
    p_schema.Field("is_tutorial", &RaceSelectionComponent::m_isTutorial);
    p_schema.Field("is_special_event", &RaceSelectionComponent::m_isSpecialEvent);
}

void RaceSelectionComponent::Initialize(RaceSelectionView& p_view) {
    m_ownerView = p_view;
    m_raceButtons = GetObject().GetAllInChildren<RaceComponent>(Search::IncludeInactive);
    // ShowTracks pairs cards with races by index, so the order of the names decides which card
    // shows which race.
    std::ranges::stable_sort(m_raceButtons, {}, [](const auto& p_card) { return p_card->Name(); });
    for (const engine::Handle<RaceComponent>& card : m_raceButtons) {
        card->Initialize(*this);
    }
}

// Needs Initialize first, which collects the cards. The flags win over the count, so a one-card
// tutorial layout gets key 0 and does not collide with the bonus layout's key 1.
int RaceSelectionComponent::NumberOfTracks() const {
    if (m_isSpecialEvent) {
        return kSpecialEventLayout;
    }
    return m_isTutorial ? kTutorialLayout : static_cast<int>(m_raceButtons.size());
}

void RaceSelectionComponent::ShowTracks(const Races& p_races) {
    // The event and tutorial keys say nothing of how many cards the layout really has, so the
    // count is checked here too. On a mismatch the layout stays hidden, as SetupTracks left it.
    if (p_races.size() != m_raceButtons.size()) {
        engine::LogError(
            "[CityTracksView::ShowTracks] Number of races in race list is different to the number of IMapRaceViews "
            "found in hierarchy.");
        return;
    }
    NavControls cardRow;
    for (std::size_t index = 0; index < p_races.size(); ++index) {
        // Only an empty slot is filled, so a race chosen earlier stays in place until a card is
        // selected.
        if (!StaticData::GetRace()) {
            StaticData::SetRace(p_races[index]);
        }
        m_raceButtons[index]->SetupRace(p_races[index]);
        cardRow.push_back(m_raceButtons[index]->NavControl());
    }
    // Laid afresh for each city, since the context drops the cards that are locked when it takes the focus.
    m_navContext->SetControls({cardRow, m_bottomNavControls});
    // Sideways the focus keeps to the cards, even when the next one is locked; down leads to the buttons.
    m_navContext->SetSpatialControls(cardRow);
    GetObject().SetActive(true);
}

// Reaches inactive toggles as well, so that the ToggleRace that follows in ShowRaceView starts
// with no card on.
void RaceSelectionComponent::UntoggleRaces() {
    for (const auto& toggle : GetObject().GetAllInChildren<engine::Toggle>(Search::IncludeInactive)) {
        toggle->SetOn(false);
    }
}

void RaceSelectionComponent::ToggleRace(const std::shared_ptr<Race>& p_race) {
    // Compares pointers, not item ids: the race must be the very object that the card holds.
    const auto card = std::ranges::find(m_raceButtons, p_race, [](const auto& p_card) { return p_card->race(); });
    if (card != m_raceButtons.end()) {
        (*card)->ToggleRace();
        // The focus moves to the card even if it is locked and refused to be chosen.
        m_navContext->SetActiveControl((*card)->NavControl());
    }
}

void RaceSelectionComponent::OnSelectRace(const std::shared_ptr<Race>& p_race) const {
    m_ownerView->OnSelectRace(p_race);
}

void RaceSelectionView::Describe(engine::Schema<RaceSelectionView>& p_schema) {
    p_schema.Field("race_name", &RaceSelectionView::m_raceName).Required();
    p_schema.Field("cup_name", &RaceSelectionView::m_cupName).Required();
    p_schema.Field("two_races_object", &RaceSelectionView::m_twoRacesObject).Required();
    p_schema.Field("best_time_objects", &RaceSelectionView::m_bestTimeObjects);
    p_schema.Field("race_bottom_anchors", &RaceSelectionView::m_raceBottomAnchors);
    p_schema.Field("special_city_description_box", &RaceSelectionView::m_specialCityDescriptionBox).Required();
    p_schema.Field("env_manager", &RaceSelectionView::m_envManager);
    p_schema.Method("PlayInAnimation", &RaceSelectionView::PlayInAnimation);
}

/// Not left to `OnCreate`: the cards are filled before the screen is first switched on.
void RaceSelectionView::CollectLayouts() {
    for (const auto& layout : GetObject().GetAllInChildren<RaceSelectionComponent>(Search::IncludeInactive)) {
        layout->Initialize(*this);
        // The first layout with a key is kept. A second one is only logged, and as it is not in
        // the map, SetupTracks neither shows nor hides it.
        if (!m_trackViewsMapping.emplace(layout->NumberOfTracks(), layout).second) {
            engine::LogError("[SelectTrackView::Awake] Number of tracks already found in dictionary.");
        }
    }
}

bool RaceSelectionView::SetupTracks(const std::shared_ptr<City>& p_city) {
    if (m_trackViewsMapping.empty()) {
        CollectLayouts();
    }
    const Races races = p_city ? RacesOf(*p_city) : Races();
    // The test for an empty list also covers a null city, so p_city is dereferenced only when
    // there is one.
    const auto layout =
        races.empty() ? m_trackViewsMapping.end() : m_trackViewsMapping.find(LayoutKeyOf(*p_city, races));
    if (layout == m_trackViewsMapping.end()) {
        engine::LogWarning("[RaceSelectionView] No layout of cards fits a city with {} races", races.size());
        return false;
    }

    // The chosen layout is hidden as well; ShowTracks switches it on again once its cards are
    // filled.
    for (const auto& [key, anyLayout] : m_trackViewsMapping) {
        anyLayout->HideTracks();
    }
    Arrange(p_city->IsSpecial);
    // If the cup is not found, the label keeps its previous text.
    if (const auto cup = GameItemContainer::Instance().GetGameItem<Cup>(p_city->CupId)) {
        m_cupName->SetText(TextLocalization::Localize(cup->ItemName));
    }

    // On the map's root, so that it runs while this screen is off.
    m_raceToToggle = races.front();
    // An earlier fill may still be waiting for its next frame. Left running, it would show the
    // previous city's layout beside the new one.
    m_showing.Stop();
    m_showing = GxMap::Instance()->Start(ShowRaceView(layout->second, races));
    return true;
}

// Writes the full position each time, for ordinary cities too, so that going from a special city
// to an ordinary one moves the anchors back from 202.6 to 267.
void RaceSelectionView::Arrange(bool p_isSpecialCity) const {
    const CityArrangement& arrangement = p_isSpecialCity ? kSpecialCity : kOrdinaryCity;
    m_specialCityDescriptionBox->SetActive(p_isSpecialCity);
    m_twoRacesObject->SetLocalPosition({arrangement.twoRacesX, 0.0f, 0.0f});
    for (const engine::Handle<engine::Object>& bestTime : m_bestTimeObjects) {
        bestTime->SetLocalPosition({0.0f, arrangement.bestTimeY, 0.0f});
    }
    for (const engine::Handle<engine::Box>& anchor : m_raceBottomAnchors) {
        if (p_isSpecialCity) {
            engine::LogInfo("({}, {})", anchor->At().x, anchor->At().y);
        }
        anchor->SetAt({0.0f, arrangement.bottomAnchorY});
    }
}

// The parameters are taken by value because the routine outlives the call that starts it: the list
// in SetupTracks is gone by the time the first frame has passed.
engine::Routine RaceSelectionView::ShowRaceView(engine::Handle<RaceSelectionComponent> p_layout, Races p_races) {
    co_await engine::NextFrame{};
    p_layout->ShowTracks(p_races);
    co_await engine::NextFrame{};
    p_layout->UntoggleRaces();
    // Read only now, so a race passed to the view's ToggleRace during the two frames replaces the
    // first one.
    p_layout->ToggleRace(m_raceToToggle);
}

void RaceSelectionView::ToggleRace(std::shared_ptr<Race> p_race) {
    PlayInAnimation();
    m_raceToToggle = std::move(p_race);
    // While the cards are still being filled, storing the race is enough, since ShowRaceView reads
    // it as its last step. Afterwards each layout is asked, and those without a card for this race
    // do nothing.
    if (m_showing.IsDone()) {
        for (const auto& [key, layout] : m_trackViewsMapping) {
            layout->ToggleRace(m_raceToToggle);
        }
    }
}

void RaceSelectionView::PlayInAnimation() {
    Get<engine::ClipPlayer>()->PlayForward("select_track_in");
}

void RaceSelectionView::OnSelectRace(const std::shared_ptr<Race>& p_race) {
    StaticData::SetRace(p_race);
    m_raceName->SetText(TextLocalization::Localize(p_race->ItemName));
    // The field is optional in content, so a screen may have no sky to change.
    if (m_envManager) {
        ShowEnvironment(p_race);
    }
}

void RaceSelectionView::ShowEnvironment(const std::shared_ptr<Race>& p_race) {
    const std::shared_ptr<RaceUIData> backdrop = GxMap::GetCachedUIData(p_race->ItemId);
    // Without cached data the previous sky stays, and no clip is requested.
    if (!backdrop) {
        return;
    }
    // Holds its own reference to the race, which the error message needs if the clip fails to load
    // later.
    const auto playSky = [this, p_race](bool p_success, std::shared_ptr<engine::AnimationClip> p_clip) {
        if (p_success) {
            m_envManager->SetAnimation(std::move(p_clip));
        } else {
            engine::LogError("[BonusRaceComponent] Something wrong with loading animation {}", p_race->Animation);
        }
    };
    RaceUIData::GetAnimationClipFromBundle(p_race->Animation, {this, playSky});
    m_envManager->SetBackground(backdrop->DayTexture, backdrop->NightTexture, backdrop->AlphaTexture);
}

}  // namespace velmora
