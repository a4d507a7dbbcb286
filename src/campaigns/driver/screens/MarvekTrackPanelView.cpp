/*
 * Shows a race's track, weather and best result on a panel, and sets the look of the buttons that
 * stand for races. The panel keeps the selected race and, if it is open, passes its data on to
 * smaller views for the track, the information, the conditions and the result. Career races also
 * show weather and the player's best place, while championship races fill in only the track and
 * its information. The button class works apart from the panel and shares only the flag lookup
 * with it.
 */
#include "campaigns/driver/screens/MarvekTrackPanelView.h"

#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/items/GameItems.h"
#include "road/tracks/TrackAssets.h"
#include "road/weather/RaceConditions.h"

namespace velmora {

namespace {

// The last place that still counts as a finish here, inclusive: a best position of 5 gets a
// coloured bar, 6 doesn't.
constexpr int kLastQualifyingPlace = 5;

void SetActive(const engine::Handle<engine::Object>& p_object, bool p_active) {
    if (p_object) {
        p_object->SetActive(p_active);
    }
}

}  // namespace

// The flags are looked up by circuit, so the race id is turned into its circuit first. Null when
// the references or their track table aren't there; SetUnlockedImage then hides the image.
std::shared_ptr<engine::Texture> FlagOfRace(std::string_view p_raceId) {
    const auto references = MarvekReferences::Instance();
    if (!references || !references->ExtraTrackData) {
        return nullptr;
    }
    return references->ExtraTrackData->GetTrackExtraComponentsByRaceName(CareerScreens::CircuitOf(p_raceId)).FlagSprite;
}

void MarvekTrackPanelView::Describe(engine::Schema<MarvekTrackPanelView>& p_schema) {
    using Self = MarvekTrackPanelView;
    // All of these are required, and the methods below use them without testing them, apart from
    // the bars, which go through SetActive.
    p_schema.Field("track", &Self::m_track).Required();
    p_schema.Field("information", &Self::m_information).Required();
    p_schema.Field("conditions", &Self::m_conditions).Required();
    p_schema.Field("trophies", &Self::m_trophies).Required();
    p_schema.Field("plain_color_bar", &Self::m_plainColorBar).Required();
    p_schema.Field("podium_color_bar", &Self::m_podiumColorBar).Required();
    p_schema.Field("gold_color_bar", &Self::m_goldColorBar).Required();
    p_schema.Field("result", &Self::m_result).Required();
}

// The race is remembered even when it is closed, but the panel is filled only for an open one. For
// a closed or null race the parts keep what they last showed.
void MarvekTrackPanelView::SelectCareerRace(std::shared_ptr<Race> p_race, bool p_isOpen) {
    m_currentRace = std::move(p_race);
    if (m_currentRace && p_isOpen) {
        SetupRaceTrackValues();
        SetWeatherConditions();
        SetupCareerBestTime();
    }
}

// Leaves weather and result untouched, so a caller that wants weather here has to set it through
// ShowWeather.
void MarvekTrackPanelView::SelectChampionshipRace(std::shared_ptr<Race> p_race, bool p_isOpen) {
    m_currentRace = std::move(p_race);
    if (m_currentRace && p_isOpen) {
        SetupRaceTrackValues();
    }
}

// Reads m_currentRace without a test; both callers check it first.
void MarvekTrackPanelView::SetupRaceTrackValues() const {
    m_track.SetupTrackRenderer(*m_currentRace);
    m_information.SetRaceInformation(m_currentRace->NumberOfLaps, m_currentRace->RaceDistance);
}

void MarvekTrackPanelView::SetWeatherConditions() {
    // The table knows each clip by name, so the icons need no clip to be loaded.
    m_conditions.SetConditions(RaceConditionsMapping::iGetWeather(SkyClipName(m_currentRace->Animation)));
}

// Depends only on the clip name passed in, so it works before a race is selected.
void MarvekTrackPanelView::ShowWeather(std::string_view p_skyClip) {
    m_conditions.SetConditions(RaceConditionsMapping::iGetWeather(SkyClipName(p_skyClip)));
}

// A best position of 1 lights the gold bar, 2 to 5 the podium bar, and anything else the plain
// bar, so exactly one bar is on. With position 7 the result view still receives 7, but the
// trophies receive 0. A race without a saved record shows a time of 0.0.
void MarvekTrackPanelView::SetupCareerBestTime() const {
    const int position = CareerScreens::BestPositionOf(m_currentRace->ItemId);
    const std::shared_ptr<PlayerRace> record = MarvekCareerSaveData::GetRaceSave(m_currentRace->ItemId);
    m_result.Show(position, record ? record->BestTime : 0.0);
    const bool hasFinished = position >= 1 && position <= kLastQualifyingPlace;
    m_trophies.Show(hasFinished ? position : 0);
    SetActive(m_goldColorBar, position == 1);
    SetActive(m_podiumColorBar, position >= 2 && position <= kLastQualifyingPlace);
    SetActive(m_plainColorBar, !hasFinished);
}

void MarvekTrackButtonManager::Describe(engine::Schema<MarvekTrackButtonManager>& p_schema) {
    using Self = MarvekTrackButtonManager;
    p_schema.Field("locked_parent", &Self::m_lockedParent).Required();
    p_schema.Field("unlocked_parent", &Self::m_unlockedParent).Required();
    p_schema.Field("unlocked_image", &Self::m_unlockedImage).Required();
    p_schema.Field("gold_trophy", &Self::m_goldTrophy).Required();
    p_schema.Field("silver_trophy", &Self::m_silverTrophy).Required();
    p_schema.Field("bronze_trophy", &Self::m_bronzeTrophy).Required();
    p_schema.Field("pradells_mark_on", &Self::m_pradellsMarkOn).Required();
    p_schema.Field("pradells_mark_off", &Self::m_pradellsMarkOff).Required();
    p_schema.Field("race_art", &Self::m_raceArt).Required();
    p_schema.Field("narrative_art", &Self::m_narrativeArt).Required();
    p_schema.Field("narrative_locked_parent", &Self::m_narrativeLockedParent).Required();
    p_schema.Field("narrative_unlocked_parent", &Self::m_narrativeUnlockedParent).Required();
}

// Both the race and the narrative parents follow the lock state, whatever kind of button this is;
// the kind decides only which art is active. Each object is set both on and off, so a button can
// be set up again for another race without keeping its old look.
void MarvekTrackButtonManager::SetupButtonBase(bool p_isNarrative, bool p_isUnlocked) {
    m_isLockedButton = !p_isUnlocked;
    m_isNarrativeButton = p_isNarrative;
    m_raceArt->SetActive(!p_isNarrative);
    m_narrativeArt->SetActive(p_isNarrative);
    m_lockedParent->SetActive(!p_isUnlocked);
    m_narrativeLockedParent->SetActive(!p_isUnlocked);
    m_unlockedParent->SetActive(p_isUnlocked);
    m_narrativeUnlockedParent->SetActive(p_isUnlocked);
}

// Takes the colour as a number and compares it with TrophyColor. A value that matches none of the
// three hides all the trophies.
void MarvekTrackButtonManager::SetTrophyIcon(int p_trophyColor) const {
    m_goldTrophy->SetActive(p_trophyColor == static_cast<int>(TrophyColor::Gold));
    m_silverTrophy->SetActive(p_trophyColor == static_cast<int>(TrophyColor::Silver));
    m_bronzeTrophy->SetActive(p_trophyColor == static_cast<int>(TrophyColor::Bronze));
}

void MarvekTrackButtonManager::SetPradellsMark(bool p_isActive) const {
    m_pradellsMarkOn->SetActive(p_isActive);
    m_pradellsMarkOff->SetActive(!p_isActive);
}

// The texture is replaced even when no flag is found, and the image is then hidden, so the flag of
// an earlier race can't stay on the button.
void MarvekTrackButtonManager::SetUnlockedImage(std::string_view p_raceId) const {
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(p_raceId);
    m_unlockedImage->SetTexture(flag);
    m_unlockedImage->GetObject().SetActive(flag != nullptr);
}

}  // namespace velmora
