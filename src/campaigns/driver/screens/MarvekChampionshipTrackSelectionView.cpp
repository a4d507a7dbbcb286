/*
 * Shows the season between races: the strip of race buttons, the current standings and a preview
 * of the next race with its weather. Enabling the screen works out the current race from the
 * unlocked ones, stores it in the shared static data, and the panel, sky and heading then read it
 * from there. Each frame keeps the scroll arrows in step with the standings and handles the up and
 * down keys. Leaving by next, back or a confirmed abort first hides the background, which also
 * makes sky clips that are still loading worthless. The smaller components draw a button's state
 * and colour the title by difficulty.
 */
#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"

#include "campaigns/RaceRecords.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipWeatherRandomizer.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/results/MarvekResultsPanels.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "core/input/InputSourceManager.h"
#include "core/roots/GxMap.h"
#include "engine/assets/Node.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "road/sky/EnvironmentManager.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

MarvekChampionshipSaveData& Season() {
    return *MarvekChampionshipSaveData::Current();
}

/// From 0; the screens are only shown with a difficulty chosen, and anything else is shown as Easy.
std::size_t SelectedDifficultyIndex() {
    // Turns the enum's 1 to 3 into a list index of 0 to 2. Clamping comes first, so 0 gives index
    // 0 and anything above 3 gives index 2, and the lookups that follow stay within three entries.
    const int difficulty = static_cast<int>(MarvekChampionshipGameModeData::Current()->SelectedDifficulty());
    return static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1);
}

// Accepts an empty handle, for the scene objects that the schema does not mark as required, such
// as the mini map and the ranking arrows.
void SetActive(const engine::Handle<engine::Object>& p_object, bool p_active) {
    if (p_object) {
        p_object->SetActive(p_active);
    }
}

}  // namespace

void ShowFlagOfRace(engine::Image& p_image, std::string_view p_raceId) {
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(p_raceId);
    p_image.SetTexture(flag);
    // An image without a flag is hidden altogether, and shown again as soon as a later race has
    // one.
    p_image.GetObject().SetActive(flag != nullptr);
}

void MarvekChampionshipTrackImageManager::Describe(engine::Schema<MarvekChampionshipTrackImageManager>& p_schema) {
    using Self = MarvekChampionshipTrackImageManager;
    p_schema.Field("past_parent", &Self::m_pastParent).Required();
    p_schema.Field("present_parent", &Self::m_presentParent).Required();
    p_schema.Field("future_parent", &Self::m_futureParent).Required();
    p_schema.Field("past_flag_image", &Self::m_pastFlagImage).Required();
    p_schema.Field("present_flag_image", &Self::m_presentFlagImage).Required();
    p_schema.Field("gold_trophy", &Self::m_goldTrophy).Required();
    p_schema.Field("silver_trophy", &Self::m_silverTrophy).Required();
    p_schema.Field("bronze_trophy", &Self::m_bronzeTrophy).Required();
}

void MarvekChampionshipTrackImageManager::Initialize(TrackStatus p_trackStatus, std::string_view p_raceId,
                                                     TrophyColor p_trophyColor) {
    // The three parents exclude each other, so a button that is initialized again, after the
    // season has moved on, drops its earlier look.
    m_pastParent->SetActive(p_trackStatus == TrackStatus::Past);
    m_presentParent->SetActive(p_trackStatus == TrackStatus::Present);
    m_futureParent->SetActive(p_trackStatus == TrackStatus::Future);
    // A future race gets neither flag nor trophy. Its images may still hold old values, but they
    // belong to looks that are switched off.
    if (p_trackStatus == TrackStatus::Past || p_trackStatus == TrackStatus::Present) {
        SetFlagImage(p_raceId);
    }
    if (p_trackStatus == TrackStatus::Past) {
        SetTrophyIcon(p_trophyColor);
    }
}

MarvekChampionshipTrackImageManager::TrophyColor MarvekChampionshipTrackImageManager::TrophyOfBestPosition(
    int p_bestPosition) {
    // Position 1 becomes enum value 0, position 2 value 1 and so on, so the enum's order must
    // follow the finishing places with None after the trophies. A position of 0 gives -1 and so
    // None, as does any place at or past None's value.
    const int color = p_bestPosition - 1;
    return color >= 0 && color < static_cast<int>(TrophyColor::None) ? static_cast<TrophyColor>(color)
                                                                     : TrophyColor::None;
}

void MarvekChampionshipTrackImageManager::SetFlagImage(std::string_view p_raceId) {
    // Both looks get the flag, although just one of them is showing, so the status does not matter
    // here.
    ShowFlagOfRace(*m_pastFlagImage, p_raceId);
    ShowFlagOfRace(*m_presentFlagImage, p_raceId);
}

void MarvekChampionshipTrackImageManager::SetTrophyIcon(TrophyColor p_trophyColor) {
    // None matches none of the three, which leaves every trophy hidden.
    m_goldTrophy->SetActive(p_trophyColor == TrophyColor::Gold);
    m_silverTrophy->SetActive(p_trophyColor == TrophyColor::Silver);
    m_bronzeTrophy->SetActive(p_trophyColor == TrophyColor::Bronze);
}

void MarvekChampionshipTitle::Describe(engine::Schema<MarvekChampionshipTitle>& p_schema) {
    p_schema.Field("bg", &MarvekChampionshipTitle::m_bg).Required();
    p_schema.Field("color_hex_key", &MarvekChampionshipTitle::m_colorHexKey);
}

void MarvekChampionshipTitle::OnEnable() {
    const std::size_t index = SelectedDifficultyIndex();
    // A list shorter than the number of difficulties is allowed: the background then keeps the
    // colour it already has.
    if (index < m_colorHexKey.size()) {
        m_bg->SetColor(engine::Node::Scalar(m_colorHexKey[index]).AsColor());
    }
}

void MarvekChampionshipTrackSelectionView::Describe(engine::Schema<MarvekChampionshipTrackSelectionView>& p_schema) {
    using Self = MarvekChampionshipTrackSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("race_buttons", &Self::m_raceButtons).Required();
    p_schema.Field("content_parent", &Self::m_contentParent).Required();
    p_schema.Field("ranking_layout_content", &Self::m_rankingLayoutContent).Required();
    p_schema.Field("ranking_scroll", &Self::m_rankingScroll).Required();
    p_schema.Field("top_ranking_arrow", &Self::m_topRankingArrow);
    p_schema.Field("bottom_ranking_arrow", &Self::m_bottomRankingArrow);
    p_schema.Field("country_name", &Self::m_countryName).Required();
    p_schema.Field("difficulty_name", &Self::m_difficultyName).Required();
    p_schema.Field("race_number", &Self::m_raceNumber).Required();
    p_schema.Field("flag", &Self::m_flag).Required();
    p_schema.Field("difficulty_icon", &Self::m_difficultyIcon).Required();
    p_schema.Field("easy_logo", &Self::m_easyLogo).Required();
    p_schema.Field("medium_logo", &Self::m_mediumLogo).Required();
    p_schema.Field("hard_logo", &Self::m_hardLogo).Required();
    p_schema.Field("track_panel_view", &Self::m_trackPanelView).Required();
    p_schema.Field("mini_map", &Self::m_miniMap);
    p_schema.Field("environment_background", &Self::m_environmentBackground);
    p_schema.Field("env_manager", &Self::m_envManager);
    p_schema.Field("weather_database", &Self::m_weatherDatabase).Required();
    p_schema.Method("OnNextButtonClick", &Self::OnNextButtonClick);
    p_schema.Method("OnBackButtonClick", &Self::OnBackButtonClick);
    p_schema.Method("OnAbortButtonClick", &Self::OnAbortButtonClick);
    p_schema.Method("OnAbortConfirmation", &Self::OnAbortConfirmation);
    p_schema.Method("OnAbortCancel", &Self::OnAbortCancel);
    p_schema.Method("UpdateRankingScroll", &Self::UpdateRankingScroll);
    p_schema.Method("EnableMiniMap", &Self::EnableMiniMap);
}

void MarvekChampionshipTrackSelectionView::OnEnable() {
    // Must be filled before InitializeTrackButtons, which ends in SetTopInfo and looks up the
    // chosen entry there. The order is that of SelectedDifficultyIndex: 0 for "pilot", 1 for
    // "challenger", 2 for "legend".
    m_difficultyInfoList = {
        {"pilot", "#A26648", m_easyLogo}, {"challenger", "#747C86", m_mediumLogo}, {"legend", "#FEBB00", m_hardLogo}};
    SetActive(m_miniMap, false);
    Start(EnableMiniMapLater());
    SetActive(m_environmentBackground, true);
    // Sets m_currentIndex, which UpdateParentPosition needs further down to bring the current race
    // into view.
    InitializeTrackButtons();
    ShowTotalScore();
    // The strip is widened to fit the season's races before it is moved; its height stays as laid
    // out.
    m_contentParent->SetSize(
        {m_raceStrip.Width(static_cast<int>(Season().RaceDataList.size())), m_contentParent->Size().y});
    UpdateParentPosition();
    ViewController::OnEnable();
}

void MarvekChampionshipTrackSelectionView::Update() {
    // The arrows follow the standings however they were moved: by the stick, the keys, the wheel or a drag.
    const float position = m_rankingScroll->VerticalPosition();
    // The arrows are refreshed on a change of position alone. This stands before the input check,
    // so they also follow while the screen takes no input.
    if (position != m_shownScrollPosition) {
        m_shownScrollPosition = position;
        UpdateRankingScroll({0.0f, position});
    }
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || !TakesInput()) {
        return;
    }
    if (input->WasUpButtonPressedThisFrame()) {
        // 1 is the top of the list and 0 the bottom, so up adds and down subtracts, and the limits
        // stop the list at its ends. The arrows catch up in the next Update, which reads the new
        // position.
        m_rankingScroll->SetVerticalPosition(std::min(position + kKeyScrollStep, 1.0f));
    } else if (input->WasDownButtonPressedThisFrame()) {
        m_rankingScroll->SetVerticalPosition(std::max(position - kKeyScrollStep, 0.0f));
    }
}

// Uses the y part alone. Update calls it with x as 0, and it is also registered in the schema, so
// its signature has to fit both uses.
void MarvekChampionshipTrackSelectionView::UpdateRankingScroll(engine::Vec2 p_rectValue) {
    // Where the screen is tall enough for every row, there is nothing to point at.
    if (!m_rankingScroll->OverflowsVertically()) {
        SetActive(m_topRankingArrow, false);
        SetActive(m_bottomRankingArrow, false);
        return;
    }
    MarvekResultsRewardsBase::ShowArrows(m_topRankingArrow, m_bottomRankingArrow, p_rectValue.y);
}

void MarvekChampionshipTrackSelectionView::EnableMiniMap() {
    SetActive(m_miniMap, true);
}

// The mini map is switched off in OnEnable and comes back through this routine after kMiniMapDelay
// seconds.
engine::Routine MarvekChampionshipTrackSelectionView::EnableMiniMapLater() {
    co_await engine::Seconds(kMiniMapDelay);
    EnableMiniMap();
}

void MarvekChampionshipTrackSelectionView::UpdateParentPosition() {
    m_raceStrip.JumpTo(m_contentParent, m_currentIndex, static_cast<int>(Season().RaceDataList.size()));
}

const MarvekChampionshipTrackSelectionView::DifficultyInfo&
MarvekChampionshipTrackSelectionView::SelectedDifficultyInfo() const {
    // The lookup is checked, so calling this before OnEnable has filled the list throws instead of
    // reading past its end.
    return m_difficultyInfoList.at(SelectedDifficultyIndex());
}

void MarvekChampionshipTrackSelectionView::UpdateBackgroundEnvironment() {
    // The race is read from the static data, so SetRace must have been called first. Without a
    // race, neither the weather nor the sky changes.
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    if (!race) {
        return;
    }
    // The race item keeps its own weather: the preview only plays the drawn one, so nothing needs restoring.
    const std::string weather = ChampionshipWeatherOf(*race, *m_weatherDatabase, m_currentIndex);
    m_trackPanelView->ShowWeather(weather);
    // The panel has its weather by now. Without an environment manager or cached pictures for this
    // race, just the sky preview is left out.
    const std::shared_ptr<RaceUIData> backdrop = m_envManager ? GxMap::GetCachedUIData(race->ItemId) : nullptr;
    if (!backdrop) {
        return;
    }
    // Numbers this request so that a late answer can be told apart. If request 4 is still loading
    // when request 5 starts, the counter is 5, and the clip of 4 is dropped when it arrives
    // instead of replacing the newer sky.
    const int preview = ++m_previewNumber;
    // The number and the weather are captured by value, because the callback may run after this
    // method has returned and its locals are gone.
    const auto playSky = [this, preview, weather](bool p_success, std::shared_ptr<engine::AnimationClip> p_clip) {
        if (preview != m_previewNumber) {
            return;
        }
        if (p_success) {
            m_envManager->SetAnimation(std::move(p_clip));
        } else {
            engine::LogError("[BonusRaceComponent] Something wrong with loading animation {}", weather);
        }
    };
    RaceUIData::GetAnimationClipFromBundle(weather, {this, playSky});
    // The pictures are set without waiting for the clip, so the backdrop changes even if the
    // animation fails to load.
    m_envManager->SetBackground(backdrop->DayTexture, backdrop->NightTexture, backdrop->AlphaTexture);
}

void MarvekChampionshipTrackSelectionView::HideBackground() {
    // Raising the number makes a sky clip that is still loading fail the comparison in its
    // callback, so it cannot be applied after the screen has been left.
    ++m_previewNumber;
    SetActive(m_miniMap, false);
    SetActive(m_environmentBackground, false);
}

void MarvekChampionshipTrackSelectionView::InitializeTrackButtons() {
    const auto& races = Season().RaceDataList;
    // The next race is the last of the leading run of open races.
    m_currentIndex = 0;
    // Stops at the first locked race, even if a later one is open: open, open, locked, open gives
    // index 1. If the first is locked or the list is empty the index stays 0, and if all are open
    // it is the last race.
    for (std::size_t index = 0; index < races.size(); ++index) {
        if (!MarvekChampionshipSaveData::IsRaceUnlocked(races[index]->ItemId)) {
            break;
        }
        m_currentIndex = static_cast<int>(index);
    }
    m_currentTrack = races.empty() ? std::string() : races[static_cast<std::size_t>(m_currentIndex)]->ItemId;
    // The mode data gets the same index, so that it agrees with the race shown here as current.
    MarvekChampionshipGameModeData::Current()->CurrentChampionshipEventIndex = m_currentIndex;

    using TrackImage = MarvekChampionshipTrackImageManager;
    for (std::size_t index = 0; index < m_raceButtons.size(); ++index) {
        engine::Object& button = *m_raceButtons[index];
        // Spare buttons are hidden. A season with more races than buttons simply shows no button
        // for the rest.
        button.SetActive(index < races.size());
        if (index >= races.size()) {
            continue;
        }
        const int slot = static_cast<int>(index);
        const PlayerRace& race = *races[index];
        // With index 2 as the current race, slots 0 and 1 are past, 2 is present and the others
        // are future.
        const TrackImage::TrackStatus status = slot == m_currentIndex  ? TrackImage::TrackStatus::Present
                                               : slot < m_currentIndex ? TrackImage::TrackStatus::Past
                                                                       : TrackImage::TrackStatus::Future;
        button.Get<TrackImage>()->Initialize(status, race.ItemId, TrackImage::TrophyOfBestPosition(race.BestPosition));
        // The number is optional in the button's hierarchy; where it exists, it counts from 1.
        if (const engine::Handle<engine::Object> number = button.Find("number")) {
            number->Get<engine::Text>()->SetText(std::to_string(slot + 1));
        }
    }
    if (!m_currentTrack.empty()) {
        // Has to come before the panel, the background and SetTopInfo, since all three take the
        // race from the static data.
        StaticData::SetRace(GameItemContainer::MarvekInstance().GetRaceById(m_currentTrack));
        m_trackPanelView->SelectChampionshipRace(StaticData::GetRace(), true);
        UpdateBackgroundEnvironment();
    }
    SetTopInfo();
}

void MarvekChampionshipTrackSelectionView::ShowTotalScore() {
    // Each showing starts at the top of the standings, with the leader in view.
    m_rankingScroll->SetVerticalPosition(1.0f);
    std::vector<MarvekChampionshipSaveData::Racer> racers = Season().GetRacersData();
    // Sorts a local copy by total, highest first. Being stable, it leaves drivers with equal
    // totals in the order in which the save lists them, so their places do not jump between
    // showings.
    std::ranges::stable_sort(racers, std::ranges::greater(), &MarvekChampionshipSaveData::Racer::TotalScore);
    const auto rows = m_rankingLayoutContent->GetAllInChildren<MarvekRacerModelBinding>();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index >= racers.size()) {
            rows[index]->ClearScoreValues();
            continue;
        }
        const MarvekPilot& pilot = *racers[index].PilotData;
        // Compares the pilot objects themselves, so a rival with the same name is not marked as
        // the player.
        const bool isPlayer = racers[index].PilotData == Season().GetMarvekChampionshipPlayerData();
        rows[index]->InitializePilotItemTrackSelection(static_cast<int>(index) + 1, pilot.Name, pilot.Team,
                                                       engine::RoundToInt(racers[index].TotalScore), isPlayer, false);
    }
}

void MarvekChampionshipTrackSelectionView::SetTopInfo() {
    ShowFlagOfRace(*m_flag, m_currentTrack);
    const std::shared_ptr<Race> race = StaticData::GetRace();
    // Without a race, the name is cleared instead of keeping the one from an earlier showing.
    m_countryName->SetText(race ? engine::ToUpper(TextLocalization::Localize(race->ItemName)) : std::string());
    const DifficultyInfo& difficulty = SelectedDifficultyInfo();
    // The index counts from 0 and the label from 1: index 0 in a season of 9 reads 1/9, in the
    // difficulty's colour.
    m_raceNumber->SetText(fmt::format("<color={}>{} {}/{}</color>", difficulty.DifficultyHexColor,
                                      TextLocalization::Localize("race"), m_currentIndex + 1,
                                      Season().RaceDataList.size()));
    m_difficultyIcon->SetTexture(difficulty.DifficultyIcon);
    m_difficultyName->SetText(engine::ToUpper(TextLocalization::Localize(difficulty.DifficultyKey)));
}

void MarvekChampionshipTrackSelectionView::OnNextButtonClick() {
    HideBackground();
    const std::shared_ptr<MarvekPilot> player = Season().GetMarvekChampionshipPlayerData();
    // The player's car and pilot are put into the static data before the state changes, so the
    // strategy card screen and what follows can find them there.
    StaticData::CarId = CarIdOf(player->CarName);
    StaticData::Marvek::SelectedMarvekPilot = player;
    UIStateManager::ChangeState(UIStates::MarvekStrategyCardSelection);
}

// Leaves the season as it is, unlike a confirmed abort, so it can be taken up again from the mode
// selection.
void MarvekChampionshipTrackSelectionView::OnBackButtonClick() {
    HideBackground();
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
}

// Asks for confirmation first. The background stays visible and nothing is reset until
// OnAbortConfirmation.
void MarvekChampionshipTrackSelectionView::OnAbortButtonClick() {
    UIStateManager::ChangeState(UIStates::MarvekAbortChampionship);
}

void MarvekChampionshipTrackSelectionView::OnAbortConfirmation() {
    HideBackground();
    UIStateManager::HidePopup();
    // Wipes the running season, which is why it happens after the confirmation and before the
    // difficulty screen opens and reads the save in its OnEnable.
    Season().ResetChampionship();
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
}

void MarvekChampionshipTrackSelectionView::OnAbortCancel() {
    UIStateManager::HidePopup();
}

void MarvekChampionshipTrackSelectionView::Check(engine::CheckReport& p_report) const {
    // The check may meet a view whose required field was not filled in, so the handle is tested
    // before it is followed.
    if (m_rankingLayoutContent) {
        MarvekRacerModelBinding::CheckRowsOfEveryDriver(*m_rankingLayoutContent, p_report);
    }
}

}  // namespace velmora
