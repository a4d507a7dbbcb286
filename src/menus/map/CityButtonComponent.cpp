/*
 * Shows one city on the map and reacts to a click on it. `SetCity` drives the display: it picks
 * the group of objects for the number of races, lays the completion over it, then sets the
 * trophies and the lock. The groups are lists of objects to switch on and off, so a later group
 * overrides an earlier one where they share objects, and the order in `SetCity` matters. A click
 * opens the city's races if the player owns the city, and otherwise raises the refusal event.
 */
#include "menus/map/CityButtonComponent.h"

#include "core/roots/GxMap.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/map/MapPopups.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/WorldMapView.h"
#include "progression/items/GameItems.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

using HighlightType = CityHighlightsHelper::HighlightType;

constexpr float kFirstClickHintSeconds = 0.7f;

void ShowFirstClickedCityModal() {
    MapPopups::QueueTutorial("tutorialpopup_clicked_city", TutorialSteps::FirstClickedCity);
}

void CheckFirstClickedCityTutorial(const City& p_city, const GxMap& p_map) {
    // The hint is meant for real cities, so the tutorial's own city does not trigger it. Whether
    // it was seen is checked at the click, not when the delay ends.
    if (!IsTutorialId(p_city.ItemId) &&
        !UserProfilePersistence::Instance().HasSeenTutorialStep(TutorialSteps::FirstClickedCity)) {
        engine::CallLater(kFirstClickHintSeconds, {&p_map, &ShowFirstClickedCityModal});
    }
}

}  // namespace

void OnOffGroups::Describe(engine::Schema<OnOffGroups>& p_schema) {
    p_schema.Field("nav_control", &OnOffGroups::NavControl);
    p_schema.Field("activate_list", &OnOffGroups::ActivateList);
    p_schema.Field("deactivate_list", &OnOffGroups::DeactivateList);
}

// The second loop has the last word: an object in both lists ends up switched off.
void OnOffGroups::Enable() const {
    for (const engine::Handle<engine::Object>& object : ActivateList) {
        object->SetActive(true);
    }
    for (const engine::Handle<engine::Object>& object : DeactivateList) {
        object->SetActive(false);
    }
}

void CityHighlightsHelper::Describe(engine::Schema<CityHighlightsHelper>& p_schema) {
    p_schema.Field("neutral", &CityHighlightsHelper::m_neutral).Required();
    p_schema.Field("bonus", &CityHighlightsHelper::m_bonus).Required();
    p_schema.Field("passed", &CityHighlightsHelper::m_passed).Required();
    p_schema.Field("gold", &CityHighlightsHelper::m_gold).Required();
}

// The type is read only on enabling, so a change to `CurrentType` while the object is on shows the
// next time it is enabled.
void CityHighlightsHelper::OnEnable() {
    m_neutral->SetActive(CurrentType == HighlightType::Neutral);
    m_bonus->SetActive(CurrentType == HighlightType::Bonus);
    m_passed->SetActive(CurrentType == HighlightType::Passed);
    m_gold->SetActive(CurrentType == HighlightType::Gold);
}

void CityButtonComponent::Describe(engine::Schema<CityButtonComponent>& p_schema) {
    p_schema.Field("city_number", &CityButtonComponent::CityNumber);
    p_schema.Field("city_highlights", &CityButtonComponent::m_cityHighlights);
    p_schema.Field("action_group_override", &CityButtonComponent::m_actionGroupOverride);
    p_schema.Field("three_races", &CityButtonComponent::m_threeRaces);
    p_schema.Field("two_races", &CityButtonComponent::m_twoRaces);
    p_schema.Field("bonus_races", &CityButtonComponent::m_bonusRaces);
    p_schema.Field("golden_buttons", &CityButtonComponent::m_goldenButtons);
    p_schema.Field("completed_buttons", &CityButtonComponent::m_completedButtons);
    p_schema.Field("slices", &CityButtonComponent::m_slices);
    p_schema.Field("locked_bonus", &CityButtonComponent::m_lockedBonus);
    p_schema.Field("unlocked_bonus", &CityButtonComponent::m_unlockedBonus);
    p_schema.Field("names", &CityButtonComponent::m_names);
    p_schema.Field("race_ratio", &CityButtonComponent::m_raceRatio);
    p_schema.Field("txt_locked_bonus_amount", &CityButtonComponent::m_txtLockedBonusAmount).Required();
    p_schema.Field("trophy_textures", &CityButtonComponent::m_trophyTextures);
    p_schema.Field("pro_score_sprite", &CityButtonComponent::m_proScoreSprite);
    p_schema.Field("trophies", &CityButtonComponent::m_trophies);
    p_schema.Field("trophy_bar", &CityButtonComponent::m_trophyBar);
    p_schema.Field("on_open", &CityButtonComponent::m_onOpen);
    p_schema.Field("on_refused", &CityButtonComponent::m_onRefused);
    p_schema.Method("OnCityClick", &CityButtonComponent::OnCityClick);
}

// Fewer than two races count as a bonus city even without the flag. Any number above one other
// than 3 gets the layout for two, so a city with 4 races would be `TwoRaces`.
CityButtonStates CityButtonComponent::StateOf(const City& p_city) {
    if (p_city.IsBonus || p_city.NumberOfRaces() < 2) {
        return CityButtonStates::Bonus;
    }
    return p_city.NumberOfRaces() == 3 ? CityButtonStates::ThreeRaces : CityButtonStates::TwoRaces;
}

void CityButtonComponent::SetCity(std::shared_ptr<City> p_city) {
    // Without a city only the navigation control is dropped; texts, trophies and switched objects
    // keep their last state.
    m_city = std::move(p_city);
    if (!m_city) {
        m_activeControl.Reset();
        return;
    }
    SetName(m_city->ItemName);
    SetState(StateOf(*m_city));
    // Must follow `SetState`, whose group would otherwise switch over the objects that mark
    // finished races.
    const HighlightType highlight = ShowCompletion();
    if (m_cityHighlights) {
        m_cityHighlights->CurrentType = highlight;
    }
    SetTrophies();

    // Any city may have a price, so the bonus city's lock serves them all.
    EnableLockedBonus(!IsOpen());
    m_txtLockedBonusAmount->SetText(std::to_string(m_city->TokenCost));
}

void CityButtonComponent::SetName(std::string_view p_key) const {
    for (const engine::Handle<engine::Text>& name : m_names) {
        name->SetText(TextLocalization::Localize(p_key));
    }
}

void CityButtonComponent::SetNumbers(int p_done, int p_total) const {
    if (m_raceRatio) {
        m_raceRatio->SetText(fmt::format("{}/{}", p_done, p_total));
    }
}

void CityButtonComponent::EnableLockedBonus(bool p_locked) const {
    (p_locked ? m_lockedBonus : m_unlockedBonus).Enable();
}

// Positions count from 1 and textures from 0: with three textures, position 3 takes index 2, while
// 0 and 4 give null, which hides the trophy.
std::shared_ptr<engine::Texture> CityButtonComponent::GetTrophySprite(int p_position) const {
    return p_position >= 1 && p_position <= std::ssize(m_trophyTextures) ? m_trophyTextures[p_position - 1] : nullptr;
}

// Owning the city's item is what opens it. Without a city the answer is false, which lets
// `OnCityClick` use `m_city` once this check has passed.
bool CityButtonComponent::IsOpen() const {
    return m_city && PlayerItemContainer::Instance().HasPlayerItem(m_city->ItemId);
}

void CityButtonComponent::SetState(CityButtonStates p_state) {
    // The order must match the values of `CityButtonStates`, because the state is used as the
    // index; `at` throws for a value beyond the three.
    const std::array groups{&m_threeRaces, &m_twoRaces, &m_bonusRaces};
    // A group that was not set up changes nothing, and `m_activeControl` keeps its earlier value.
    if (const std::optional<OnOffGroups>& group = *groups.at(static_cast<std::size_t>(p_state))) {
        group->Enable();
        m_activeControl = group->NavControl;
    }
}

HighlightType CityButtonComponent::ShowCompletion() {
    const engine::Vec2 ratio = PlayerItemUtils::GetCityCompletionRatio(*m_city);
    const int completed = engine::TruncateToInt(ratio.x);
    const int counted = engine::TruncateToInt(ratio.y);
    SetNumbers(completed, counted);
    // The tutorial's race is not counted, which must not make it look done before it was driven.
    const std::vector<int> positions = PlayerItemUtils::GetCityPositionList(*m_city);
    // Equal numbers are not enough: with 2 of 2 counted races done and positions 1, 0, 3, the 0
    // marks a race not yet driven, so the city is still unfinished.
    if (completed == counted && std::ranges::count(positions, 0) == 0) {
        const bool isGolden = PlayerItemUtils::IsCityGolden(*m_city);
        (isGolden ? m_goldenButtons : m_completedButtons).Enable();
        return isGolden ? HighlightType::Gold : HighlightType::Passed;
    }
    const std::vector<bool> completions = PlayerItemUtils::GetCityCompletionList(*m_city);
    // The shorter list sets the limit: with 3 completions and 2 slices, only the first two races
    // are marked. Slices of unfinished races are not touched.
    for (std::size_t index = 0; index < std::min(completions.size(), m_slices.size()); ++index) {
        if (completions[index]) {
            m_slices[index].Enable();
        }
    }
    return m_city->IsBonus ? HighlightType::Bonus : HighlightType::Neutral;
}

void CityButtonComponent::SetTrophies() {
    const std::vector<int> positions = PlayerItemUtils::GetCityPositionList(*m_city);
    const std::vector<bool> proScores = PlayerItemUtils::GetCityProScoreList(*m_city);
    const bool showsProScores = !m_city->IsBonus && !m_city->IsSpecial;
    bool hasAnyTrophy = false;
    for (std::size_t index = 0; index < m_trophies.size(); ++index) {
        // A slot beyond the city's races is treated as position 0 and so hidden, which clears
        // trophies left from a city with more races.
        const auto trophy = GetTrophySprite(index < positions.size() ? positions[index] : 0);
        m_trophies[index]->GetObject().SetActive(trophy != nullptr);
        if (trophy) {
            hasAnyTrophy = true;
            // The score list is read only for a visible trophy in a city that is neither bonus nor
            // special; there it must reach this index, or `at` throws. A pro score replaces the
            // trophy's texture whatever the position was.
            const bool isPro = showsProScores && proScores.at(index);
            m_trophies[index]->SetTexture(isPro ? m_proScoreSprite : trophy);
        }
    }
    if (m_trophyBar) {
        m_trophyBar->SetActive(hasAnyTrophy);
    }
}

void CityButtonComponent::OnCityClick() {
    const engine::Handle<GxMap> map = GxMap::Instance();
    if (!map) {
        engine::LogError(
            "[CityButtonComponent::OnCityClick] Couldn't find GxMap instance. Something's wrong, please fix.");
    } else if (!IsOpen()) {
        m_onRefused.Invoke();
    } else if (map->WorldMap()->RaceSelection()->SetupTracks(m_city)) {
        m_onOpen.Invoke();
        CheckFirstClickedCityTutorial(*m_city, *map);
    }
}

}  // namespace velmora
