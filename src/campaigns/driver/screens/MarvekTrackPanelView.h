#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "menus/challenges/ChallengeWidgets.h"
#include "menus/map/RaceCardParts.h"
#include "menus/map/TrackOutline.h"

namespace engine {
class Image;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

struct Race;

/// Which flag a race flies: that of the last "_" part of its id. Null when there is none.
std::shared_ptr<engine::Texture> FlagOfRace(std::string_view p_raceId);

/// The selected race's outline, laps, length, weather and the player's best, shared by the career and the
/// championship.
class MarvekTrackPanelView : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekTrackPanelView>& p_schema);

    /// Fills the panel for an open race only.
    void SelectCareerRace(std::shared_ptr<Race> p_race, bool p_isOpen);
    void SelectChampionshipRace(std::shared_ptr<Race> p_race, bool p_isOpen);
    /// The icons of a weather other than the race's own, such as the one drawn for a championship race.
    void ShowWeather(std::string_view p_skyClip);

    const std::shared_ptr<Race>& CurrentRace() const { return m_currentRace; }

private:
    void SetupRaceTrackValues() const;
    void SetWeatherConditions();
    void SetupCareerBestTime() const;

    TrackOutline m_track;
    RaceInformation m_information;
    ConditionIcons m_conditions;
    TrophyIcons m_trophies;
    engine::Handle<engine::Object> m_plainColorBar;
    engine::Handle<engine::Object> m_podiumColorBar;
    engine::Handle<engine::Object> m_goldColorBar;
    ChallengeResultTexts m_result;

    std::shared_ptr<Race> m_currentRace;
};

/// One button of the chapter's strip: a race, with its flag, trophy and marks, or the story that follows one.
class MarvekTrackButtonManager : public engine::Component {
public:
    enum class TrophyColor { Gold, Silver, Bronze };

    static void Describe(engine::Schema<MarvekTrackButtonManager>& p_schema);

    void SetupButtonBase(bool p_isNarrative, bool p_isUnlocked);
    /// Best position - 1: so 0 to 2 show a trophy, and anything else none.
    void SetTrophyIcon(int p_trophyColor) const;
    void SetPradellsMark(bool p_isActive) const;
    void SetUnlockedImage(std::string_view p_raceId) const;

    bool IsNarrativeButton() const { return m_isNarrativeButton; }
    bool IsLockedButton() const { return m_isLockedButton; }

private:
    engine::Handle<engine::Object> m_lockedParent;
    engine::Handle<engine::Object> m_unlockedParent;
    engine::Handle<engine::Image> m_unlockedImage;
    engine::Handle<engine::Object> m_goldTrophy;
    engine::Handle<engine::Object> m_silverTrophy;
    engine::Handle<engine::Object> m_bronzeTrophy;
    engine::Handle<engine::Object> m_pradellsMarkOn;
    engine::Handle<engine::Object> m_pradellsMarkOff;
    engine::Handle<engine::Object> m_raceArt;
    engine::Handle<engine::Object> m_narrativeArt;
    engine::Handle<engine::Object> m_narrativeLockedParent;
    engine::Handle<engine::Object> m_narrativeUnlockedParent;
    bool m_isNarrativeButton = false;
    bool m_isLockedButton = false;
};

}  // namespace velmora
