#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "ui/navigation/UINavAction.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

class UINavControl;
struct City;

/// One look of a city button. The groups of a button are written to hide one another.
struct OnOffGroups {
    static void Describe(engine::Schema<OnOffGroups>& p_schema);

    void Enable() const;

    engine::Handle<UINavControl> NavControl;
    std::vector<engine::Handle<engine::Object>> ActivateList;
    std::vector<engine::Handle<engine::Object>> DeactivateList;
};

/// Shows one of four rings around a city. A new type takes effect when the ring is next switched on.
class CityHighlightsHelper : public engine::Component {
public:
    enum class HighlightType { None, Neutral, Bonus, Passed, Gold };

    static void Describe(engine::Schema<CityHighlightsHelper>& p_schema);

    HighlightType CurrentType = HighlightType::None;

private:
    void OnEnable() override;

    engine::Handle<engine::Object> m_neutral;
    engine::Handle<engine::Object> m_bonus;
    engine::Handle<engine::Object> m_passed;
    engine::Handle<engine::Object> m_gold;
};

enum class CityButtonStates { ThreeRaces, TwoRaces, Bonus };

/// A city on a cup's page: its name, the player's progress there, and the way to its race cards.
class CityButtonComponent : public engine::Component {
public:
    static void Describe(engine::Schema<CityButtonComponent>& p_schema);

    static CityButtonStates StateOf(const City& p_city);

    void SetCity(std::shared_ptr<City> p_city);
    const std::shared_ptr<City>& GetCity() const { return m_city; }

    /// Fills the race cards and makes the calls `on_open`; for a city that is still closed, only `on_refused`.
    void OnCityClick();

    engine::Handle<UINavControl> ActiveControl() const { return m_activeControl; }
    const UINavActionGroup& ActionGroupOverride() const { return m_actionGroupOverride; }

    /// Its place among the cup's cities.
    int CityNumber = 0;

private:
    void SetState(CityButtonStates p_state);
    CityHighlightsHelper::HighlightType ShowCompletion();
    void SetName(std::string_view p_key) const;
    void SetNumbers(int p_done, int p_total) const;
    void EnableLockedBonus(bool p_locked) const;
    void SetTrophies();
    /// Null for a place that has none.
    std::shared_ptr<engine::Texture> GetTrophySprite(int p_position) const;
    bool IsOpen() const;

    engine::Handle<CityHighlightsHelper> m_cityHighlights;
    UINavActionGroup m_actionGroupOverride;
    std::optional<OnOffGroups> m_threeRaces;
    std::optional<OnOffGroups> m_twoRaces;
    std::optional<OnOffGroups> m_bonusRaces;
    OnOffGroups m_goldenButtons;
    OnOffGroups m_completedButtons;
    std::vector<OnOffGroups> m_slices;  // one for each race
    OnOffGroups m_lockedBonus;
    OnOffGroups m_unlockedBonus;
    std::vector<engine::Handle<engine::Text>> m_names;
    engine::Handle<engine::Text> m_raceRatio;
    engine::Handle<engine::Text> m_txtLockedBonusAmount;
    std::vector<std::shared_ptr<engine::Texture>> m_trophyTextures;  // the winner's first
    std::shared_ptr<engine::Texture> m_proScoreSprite;
    std::vector<engine::Handle<engine::Image>> m_trophies;  // one for each race
    engine::Handle<engine::Object> m_trophyBar;
    engine::Action m_onOpen;
    engine::Action m_onRefused;

    std::shared_ptr<City> m_city;
    engine::Handle<UINavControl> m_activeControl;
};

}  // namespace velmora
