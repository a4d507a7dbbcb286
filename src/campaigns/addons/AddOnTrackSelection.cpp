/*
 * Runs the add-on campaigns' track selection: a strip of race buttons, a panel for the selected
 * race, and the steps on to the car selection or to a prize. `AddOnTrackSelectionView` does the
 * work, while `AddOnCampaignScreens` and the virtual `ChooseCup` and `DueRaceSkin` supply what
 * differs between the campaigns. On enabling it picks a cup, builds that cup's buttons once,
 * selects a race and looks for a paint to give. `RaceDatas` and `ListOfButtons` run in parallel,
 * and `m_currentRace` and `SelectedButton` hold the selection.
 */
#include "campaigns/addons/AddOnTrackSelection.h"

#include <fmt/ranges.h>

#include "campaigns/RaceRecords.h"
#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/AddOnPrizeView.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "core/input/InputSourceManager.h"
#include "core/sound/Sonvale.h"
#include "core/util/PlatformUtils.h"
#include "engine/animation/Tween.h"
#include "engine/assets/CheckReport.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/RaceTexts.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/localization/TextLocalize.h"
#include "progression/modes/GameMode.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "race/stats/UpgradeManager.h"
#include "road/tracks/TrackAssets.h"
#include "road/weather/RaceConditions.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

// The strip's width follows the number of buttons, while its height stays fixed.
constexpr float kStripHeight = 202.0f;
constexpr float kWheelSensitivity = 60.0f;

// Asks the profile anew at each call, as the screens' table below keeps the function and not its
// result.
std::shared_ptr<DLCCampaignSaveData> SeasonRecord() {
    return UserProfilePersistence::Instance().GetUserProfile()->LumbraeSaveData;
}

std::shared_ptr<DLCCampaignSaveData> CarPackRecord() {
    return UserProfilePersistence::Instance().GetUserProfile()->QuellinDLCSaveData;
}

// Holds the getters by address, so neither the profile nor the items are touched while this
// constant is built. The last entry makes a temporary mode just to apply its upgrades, which it
// picks by the race in `StaticData`.
const AddOnCampaignScreens kSeasonScreens{
    &SeasonRecord, &GameItemContainer::LumbraeInstance, UIStates::LumbraeCarSelection, UIStates::LumbraeCarSkinPrize,
    [](UpgradeManager& p_upgrades) { LumbraeGameModeData().ApplyUpgrades(p_upgrades); }};

const AddOnCampaignScreens kCarPackScreens{
    &CarPackRecord, &GameItemContainer::QuellinDLCInstance, UIStates::QuellinDLCCarSelection,
    UIStates::QuellinDLCCarSkinPrize,
    [](UpgradeManager& p_upgrades) { QuellinDLCGameModeData().ApplyUpgrades(p_upgrades); }};

bool HoldsSkin(std::string_view p_skinId) {
    return UserProfilePersistence::Instance().HasCarSkinUnlocked(p_skinId);
}

}  // namespace

void LumbraeTrackButtonManager::Describe(engine::Schema<LumbraeTrackButtonManager>& p_schema) {
    using Self = LumbraeTrackButtonManager;
    p_schema.Field("trophys_parent", &Self::m_trophysParent).Required();
    p_schema.Field("skin_parent", &Self::m_skinParent).Required();
    p_schema.Field("locked_icon", &Self::m_lockedIcon).Required();
    p_schema.Field("super_trophy", &Self::m_superTrophy).Required();
    p_schema.Field("gold_trophy", &Self::m_goldTrophy).Required();
    p_schema.Field("silver_trophy", &Self::m_silverTrophy).Required();
    p_schema.Field("bronze_trophy", &Self::m_bronzeTrophy).Required();
    p_schema.Field("has_skin_icon", &Self::m_hasSkinIcon).Required();
    p_schema.Field("dont_have_skin_icon", &Self::m_dontHaveSkinIcon).Required();
    p_schema.Field("race_name", &Self::m_raceName).Required();
    // Optional: `SetRace` leaves the number out on a button that has no text for it.
    p_schema.Field("race_number", &Self::m_raceNumber);
}

void LumbraeTrackButtonManager::Initalize() {
    // The order is the numeric order of `TrophyColor`, as `SetTrophyIcon` compares the color's
    // value with the index here.
    m_trophiesList = {m_superTrophy, m_goldTrophy, m_silverTrophy, m_bronzeTrophy};
}

void LumbraeTrackButtonManager::SetSkinIcon(ButtonSkin p_skin) {
    // The holder is hidden for a race without a paint; otherwise one of the two icons inside it
    // shows.
    m_skinParent->SetActive(p_skin != ButtonSkin::None);
    m_hasSkinIcon->SetActive(p_skin == ButtonSkin::Unlocked);
    m_dontHaveSkinIcon->SetActive(p_skin == ButtonSkin::Locked);
}

void LumbraeTrackButtonManager::SetTrophyIcon(TrophyColor p_color) {
    m_trophysParent->SetActive(p_color != TrophyColor::None);
    for (std::size_t index = 0; index < m_trophiesList.size(); ++index) {
        // Lights the trophy whose index equals the color and puts out the others, so a reused
        // button keeps nothing of an earlier result.
        m_trophiesList[index]->SetActive(static_cast<std::size_t>(p_color) == index);
    }
}

void LumbraeTrackButtonManager::SetLock(bool p_locked) {
    m_lockedIcon->SetActive(p_locked);
}

void LumbraeTrackButtonManager::SetRace(const Race& p_race, int p_number) {
    m_raceName->SetText(TextLocalization::Localize(p_race.ItemName));
    if (m_raceNumber) {
        m_raceNumber->SetText(std::to_string(p_number));
    }
}

// A pro score outranks the place. Otherwise the place itself becomes the color: 1 gives gold, 2
// silver and 3 bronze, while worse places, and the value of a race never finished, are held at
// `None`.
LumbraeTrackButtonManager::TrophyColor LumbraeTrackButtonManager::TrophyOf(const PlayerRace& p_record) {
    if (p_record.HasProScore) {
        return TrophyColor::Super;
    }
    constexpr int kWorstShown = static_cast<int>(TrophyColor::None);
    return static_cast<TrophyColor>(engine::Clamp(p_record.BestPosition, 1, kWorstShown));
}

void QuellinDLCTrackButtonManager::Describe(engine::Schema<QuellinDLCTrackButtonManager>& p_schema) {
    p_schema.Base<LumbraeTrackButtonManager>();
}

void LumbraeTrackPanelView::Describe(engine::Schema<LumbraeTrackPanelView>& p_schema) {
    using Self = LumbraeTrackPanelView;
    p_schema.Field("race_name_title", &Self::m_raceNameTitle).Required();
    p_schema.Field("track", &Self::m_track).Required();
    p_schema.Field("city_badge", &Self::m_cityBadge);
    p_schema.Field("information", &Self::m_information).Required();
    p_schema.Field("conditions", &Self::m_conditions);
    p_schema.Field("total_coins", &Self::m_totalCoins).Required();
    p_schema.Field("player_coins", &Self::m_playerCoins).Required();
    p_schema.Field("locked_race", &Self::m_lockedRace).Required();
    p_schema.Field("unlocked_facts", &Self::m_unlockedFacts).Required();
    p_schema.Field("trophies", &Self::m_trophies).Required();
    p_schema.Field("gold_color_bar", &Self::m_goldColorBar).Required();
    p_schema.Field("podium_color_bar", &Self::m_podiumColorBar).Required();
    p_schema.Field("plain_color_bar", &Self::m_plainColorBar).Required();
    p_schema.Field("result", &Self::m_result).Required();
}

void LumbraeTrackPanelView::SelectRace(const Race& p_race, DLCCampaignSaveData& p_saveData) {
    m_raceNameTitle->SetText(TextLocalization::Localize(p_race.ItemName));
    // Asked at each selection, since a race finished in between may have unlocked this one.
    const bool isUnlocked = p_saveData.IsRaceUnlocked(p_race.ItemId);
    // The road stays in sight beside the lock, so each race draws its own.
    ShowTrackDrawing(p_race);
    // A locked race keeps the last figures shown: its lock hides them.
    if (isUnlocked) {
        const std::shared_ptr<PlayerRace> record = p_saveData.GetRaceData(p_race.ItemId);
        m_playerCoins->SetText(std::to_string(record->CoinsCollected));
        m_totalCoins->SetText(fmt::format("/{}", p_race.NumberOfCoins));
        ShowTrackValues(p_race);
        ShowBestResult(*record);
    }
    m_lockedRace->SetActive(!isUnlocked);
    m_unlockedFacts->SetActive(isUnlocked);
}

void LumbraeTrackPanelView::ShowTrackDrawing(const Race& p_race) const {
    m_track.SetupTrackRenderer(p_race);
    if (const engine::Handle<engine::Box> line = m_track.Line->Get<engine::Box>()) {
        // Set in both cases, as the same line is reused: an unmirrored race must turn back what a
        // mirrored one flipped.
        line->GetObject().SetLocalScale({p_race.IsRaceMirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    }
    if (m_cityBadge) {
        // The picture goes by the city's id: a `CityId` of `paris` loads `map/cities/paris.svg`.
        m_cityBadge->SetTexture(
            engine::Assets::TryLoad<engine::Texture>(fmt::format("map/cities/{}.svg", p_race.CityId)));
    }
}

void LumbraeTrackPanelView::ShowTrackValues(const Race& p_race) const {
    m_information.SetRaceInformation(p_race.NumberOfLaps, p_race.RaceDistance);
    // The race stores an animation; the name of its sky clip is what maps to a weather.
    m_conditions.SetConditions(RaceConditionsMapping::iGetWeather(SkyClipName(p_race.Animation)));
}

void LumbraeTrackPanelView::ShowBestResult(const PlayerRace& p_record) const {
    // Places outside 1 to 20 count as not finished and are shown as 0. Place 1 lights the gold
    // bar, one from 2 to `kPodiumPlaces` the podium bar, and the rest, unfinished races included,
    // the plain bar.
    const bool isFinished = p_record.BestPosition >= 1 && p_record.BestPosition <= RaceRecords::kLastPlace;
    m_result.Show(isFinished ? p_record.BestPosition : 0, p_record.BestTime);
    m_trophies.Show(isFinished ? p_record.BestPosition : 0, p_record.HasProScore);
    m_goldColorBar->SetActive(p_record.BestPosition == 1);
    m_podiumColorBar->SetActive(isFinished && p_record.BestPosition > 1 && p_record.BestPosition <= kPodiumPlaces);
    m_plainColorBar->SetActive(!isFinished || p_record.BestPosition > kPodiumPlaces);
}

void QuellinDLCTrackPanelView::Describe(engine::Schema<QuellinDLCTrackPanelView>& p_schema) {
    p_schema.Base<LumbraeTrackPanelView>();
}

void QuellinDLCTrackSelectionBackgroundView::Describe(
    engine::Schema<QuellinDLCTrackSelectionBackgroundView>& p_schema) {
    p_schema.Field("background", &QuellinDLCTrackSelectionBackgroundView::m_background).Required();
}

void QuellinDLCTrackSelectionBackgroundView::SetBackground(std::shared_ptr<engine::Texture> p_texture) {
    // Without a picture of its own, the cup shows the menus' backdrop.
    m_background->GetObject().SetActive(p_texture != nullptr);
    // The null test above has to come before this move, which empties the pointer.
    m_background->SetTexture(std::move(p_texture));
}

void AddOnCupData::RaceData::Describe(engine::Schema<RaceData>& p_schema) {
    p_schema.Field("race_id", &RaceData::RaceId).Required();
    p_schema.Field("skin_name", &RaceData::SkinName);
}

void AddOnCupData::Describe(engine::Schema<AddOnCupData>& p_schema) {
    p_schema.Field("cup_name", &AddOnCupData::CupName).Required();
    p_schema.Field("car_name", &AddOnCupData::CarName).Required();
    p_schema.Field("pro_score_skin_name", &AddOnCupData::ProScoreSkinName).Required();
    p_schema.Field("title", &AddOnCupData::Title).Required();
    p_schema.Field("bg_image", &AddOnCupData::BgImage);
    p_schema.Field("race_datas", &AddOnCupData::RaceDatas).Required();
}

bool AddOnCupData::HasRace(std::string_view p_raceId) const {
    return GetRaceById(p_raceId) != nullptr;
}

// Null when the cup lacks the race. The pointer leads into `RaceDatas`, so it holds good while
// that vector is left unchanged.
const AddOnCupData::RaceData* AddOnCupData::GetRaceById(std::string_view p_raceId) const {
    const auto found = std::ranges::find(RaceDatas, p_raceId, &RaceData::RaceId);
    return found == RaceDatas.end() ? nullptr : &*found;
}

void AddOnTrackSelectionView::Describe(engine::Schema<AddOnTrackSelectionView>& p_schema) {
    using Self = AddOnTrackSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("cup_datas", &Self::m_cupDatas).Required();
    p_schema.Field("prize_view", &Self::m_prizeView).Required();
    p_schema.Field("track_panel_view", &Self::m_trackPanelView).Required();
    p_schema.Field("button_content", &Self::m_buttonContent).Required();
    p_schema.Field("race_button_template", &Self::m_raceButtonTemplate).Required();
    p_schema.Field("track_scroll", &Self::m_trackScroll).Required();
    p_schema.Field("scrollbar", &Self::m_scrollbar).Required();
    p_schema.Field("facebook_button", &Self::m_facebookButton).Required();
    p_schema.Field("next_button", &Self::m_nextButton).Required();
    p_schema.Field("track", &Self::m_track).Required();
    p_schema.Field("title", &Self::m_title).Required();
    // Optional, so `OnEnable` tests for it before setting its key.
    p_schema.Field("pro_prize_name", &Self::m_proPrizeName);
    p_schema.Field("popup_skin_delay", &Self::m_popupSkinDelay);
    p_schema.Field("tween_movement_duration", &Self::m_tweenMovementDuration);
    p_schema.Method("SetLastAvailableRace", &Self::SetLastAvailableRace);
}

// Compares the authored cups with the campaign's items, and goes on after a difference so that one
// run reports them together.
void AddOnTrackSelectionView::Check(engine::CheckReport& p_report) const {
    for (const AddOnCupData& cup : m_cupDatas) {
        const std::shared_ptr<City> city = Items().GetCityById(cup.CupName);
        if (!city) {
            p_report.Add(Where(), fmt::format("\"{}\" is no cup of the campaign", cup.CupName));
            // Without its city there is no order of races to compare with, so the rest of this cup
            // is skipped.
            continue;
        }
        std::vector<std::string> listed;
        for (const AddOnCupData::RaceData& race : cup.RaceDatas) {
            listed.push_back(race.RaceId);
            // An empty skin name means that the race gives no paint, which is allowed.
            const bool isOwnPaint = race.SkinName.empty() || CarIdOfSkin(race.SkinName) == cup.CarName;
            if (!isOwnPaint) {
                p_report.Add(Where(), fmt::format("\"{}\" is no paint of {}", race.SkinName, cup.CarName));
            }
        }
        // The comparison covers order as well as content: `a, b` against `b, a` is reported.
        if (listed != city->RacesIds) {
            p_report.Add(Where(), fmt::format("the races of \"{}\" must be those of its city, in its order: {}",
                                              cup.CupName, fmt::join(city->RacesIds, ", ")));
        }
    }
}

void AddOnTrackSelectionView::OnCreate() {
    // The buttons' holder is what scrolls.
    m_contentParent = m_buttonContent->Get<engine::Box>();
    // Found even while hidden, and null on a screen without one, so `OnEnable` tests it.
    m_background = GetObject().GetInChildren<QuellinDLCTrackSelectionBackgroundView>(engine::Search::IncludeInactive);
    m_raceStrip.StartFollowing();
}

void AddOnTrackSelectionView::OnEnable() {
    m_track->SetActive(true);
    m_currentCupData = ChooseCup();
    // Without a cup the view still enables; `Update` and `SetLastAvailableRace` test for null and
    // do nothing.
    if (!m_currentCupData) {
        ViewController::OnEnable();
        return;
    }
    m_title->SetKey(m_currentCupData->Title);
    if (m_proPrizeName) {
        m_proPrizeName->SetKey(m_currentCupData->ProScoreSkinName + "_name");
    }
    if (m_background) {
        m_background->SetBackground(m_currentCupData->BgImage);
    }
    // `ChooseCup` hands out a pointer to const, so its distance from the start of `m_cupDatas` is
    // used to reach the same cup in writable form: the second cup gives index 1.
    AddOnCupData& cup = m_cupDatas.at(static_cast<std::size_t>(m_currentCupData - m_cupDatas.data()));
    // The buttons outlast a closing of the screen, so they are built on the cup's first opening
    // and reused after that.
    if (!cup.ButtonsInitilized) {
        BuildButtons(cup);
    }
    // Needs the buttons, whose number sets the width.
    SizeStrip();
    m_inputDelay.Restart();
    // Comes before the skin check because it may write `LastPlayedRaceId`, which the seasonal
    // `DueRaceSkin` reads.
    SetLastAvailableRace();
    Start(CheckForSkinUnlock());
    SetUpButtons();
    if (PlatformUtils::IsAndroidPC()) {
        m_trackScroll->SetScrollbar(m_scrollbar);
        m_trackScroll->SetScrollSensitivity(kWheelSensitivity);
        m_scrollbar->GetObject().SetActive(true);
    }
    ViewController::OnEnable();
}

void AddOnTrackSelectionView::OnDisable() {
    // A slide takes time, so one under way is stopped when the screen closes.
    m_raceStrip.StopSliding();
}

// Copies the template once for each race, in the order of `RaceDatas`; other methods rely on one
// index for both race and button.
void AddOnTrackSelectionView::BuildButtons(AddOnCupData& p_cup) {
    for (const AddOnCupData::RaceData& race : p_cup.RaceDatas) {
        const engine::Handle<engine::Object> copy = engine::Instantiate(*m_raceButtonTemplate, m_buttonContent);
        copy->SetActive(true);
        // The click handler keeps its own copy of the id, as it runs long after this loop.
        const std::string raceId = race.RaceId;
        copy->Get<engine::EventTrigger>()->On(engine::UiEvent::PointerClick).Add(this, [this, raceId] {
            OnRaceButtonClick(raceId);
        });
        const engine::Handle<LumbraeTrackButtonManager> button = copy->Get<LumbraeTrackButtonManager>();
        // Fills the trophy list before `SetUpButtons` uses it.
        button->Initalize();
        p_cup.ListOfButtons.push_back(button);
    }
    p_cup.ButtonsInitilized = true;
}

void AddOnTrackSelectionView::SizeStrip() {
    m_contentParent->SetSize(
        {m_raceStrip.Width(static_cast<int>(m_currentCupData->ListOfButtons.size())), kStripHeight});
}

void AddOnTrackSelectionView::SetUpButtons() {
    // The cups' buttons share one holder, so those of the other cups are hidden. Comparing
    // addresses works because `m_currentCupData` points into `m_cupDatas`.
    for (const AddOnCupData& cup : m_cupDatas) {
        for (const engine::Handle<LumbraeTrackButtonManager>& button : cup.ListOfButtons) {
            button->GetObject().SetActive(&cup == m_currentCupData);
        }
    }
    const DLCCampaignSaveData& saveData = *SaveData();
    for (std::size_t index = 0; index < m_currentCupData->RaceDatas.size(); ++index) {
        const AddOnCupData::RaceData& race = m_currentCupData->RaceDatas[index];
        LumbraeTrackButtonManager& button = *m_currentCupData->ListOfButtons.at(index);
        using Skin = LumbraeTrackButtonManager::ButtonSkin;
        // Three cases in turn: no paint to win, one already held, one still to win.
        const Skin skin = race.SkinName.empty() ? Skin::None : HoldsSkin(race.SkinName) ? Skin::Unlocked : Skin::Locked;
        button.SetSkinIcon(skin);
        button.SetLock(!saveData.IsRaceUnlocked(race.RaceId));
        button.SetTrophyIcon(LumbraeTrackButtonManager::TrophyOf(*RecordOf(race.RaceId)));
        if (const std::shared_ptr<Race> item = Items().GetRaceById(race.RaceId)) {
            // Numbers shown to the player start at 1, so index 0 becomes race 1.
            button.SetRace(*item, static_cast<int>(index) + 1);
        }
    }
}

std::shared_ptr<PlayerRace> AddOnTrackSelectionView::RecordOf(std::string_view p_raceId) const {
    // Looked up each time: a profile that is loaded or merged brings records of its own.
    return SaveData()->GetRaceData(std::string(p_raceId));
}

// Searches by id instead of keeping an index. With nothing selected, or a race of another cup, it
// gives 0, which is usable as long as the cup has races.
int AddOnTrackSelectionView::SelectedRaceIndex() const {
    const auto& races = m_currentCupData->RaceDatas;
    const auto found =
        m_currentRace ? std::ranges::find(races, m_currentRace->ItemId, &AddOnCupData::RaceData::RaceId) : races.end();
    return found == races.end() ? 0 : static_cast<int>(found - races.begin());
}

// Selects the first race, in the cup's order, whose best place is still off the podium. With three
// podium places and bests of 1, 2 and 7, that is the third race.
void AddOnTrackSelectionView::SetLastAvailableRace() {
    if (!m_currentCupData || m_currentCupData->RaceDatas.empty()) {
        return;
    }
    DLCCampaignSaveData& saveData = *SaveData();
    const auto& races = m_currentCupData->RaceDatas;
    const auto notOnPodium = std::ranges::find_if(races, [this](const AddOnCupData::RaceData& p_race) {
        return RecordOf(p_race.RaceId)->BestPosition > kPodiumPlaces;
    });
    if (notOnPodium != races.end()) {
        // When this is the cup's first race, it is also stored as last played; for a later one the
        // stored id stays as it was.
        if (notOnPodium == races.begin()) {
            saveData.LastPlayedRaceId = notOnPodium->RaceId;
        }
        SelectRace(notOnPodium->RaceId);
        return;
    }
    // With every race on the podium, the screen opens where the player left it, or else on the last race.
    if (!m_currentCupData->HasRace(saveData.LastPlayedRaceId)) {
        // Reached when the stored id is empty or belongs to another cup, as the campaign's cups
        // share one record.
        saveData.LastPlayedRaceId = GetLastUnlockedRaceId();
    }
    SelectRace(saveData.LastPlayedRaceId);
}

// Walks the races from the end, so the first hit is the furthest one unlocked. `front` needs a cup
// with races, which `SetLastAvailableRace` has made sure of.
std::string AddOnTrackSelectionView::GetLastUnlockedRaceId() const {
    const auto& races = m_currentCupData->RaceDatas;
    const DLCCampaignSaveData& saveData = *SaveData();
    const auto last = std::ranges::find_if(races.rbegin(), races.rend(), [&](const AddOnCupData::RaceData& p_race) {
        return saveData.IsRaceUnlocked(p_race.RaceId);
    });
    return last == races.rend() ? races.front().RaceId : last->RaceId;
}

void AddOnTrackSelectionView::SelectRace(const std::string& p_raceId) {
    engine::LogInfo("Select Race: {}", p_raceId);
    const std::shared_ptr<Race> race = Items().GetRaceById(p_raceId);
    // An id that is no race of the current cup changes nothing, which keeps `m_currentRace` and
    // the button lookup below in agreement.
    if (!m_currentCupData || !race || !m_currentCupData->HasRace(p_raceId)) {
        return;
    }
    m_raceStrip.StartFollowing();
    // Must be set before `SelectedRaceIndex` is called, which looks for this race to find its
    // button.
    m_currentRace = race;
    SelectedButton =
        m_currentCupData->ListOfButtons.at(static_cast<std::size_t>(SelectedRaceIndex()))->Get<engine::Button>();
    SelectedButton->Select();
    m_trackPanelView->SelectRace(*race, *SaveData());
    // A locked race can be selected and looked at, but not gone on with.
    m_nextButton->SetInteractable(SaveData()->IsRaceUnlocked(p_raceId));
    Sonvale::Play("sfx_ui_buttonselect");
}

void AddOnTrackSelectionView::OnRaceButtonClick(const std::string& p_raceId) {
    // A press on a race selects it; a second press on the selected race goes on with it.
    const bool isSelected = m_currentRace && m_currentRace->ItemId == p_raceId;
    // While input is not taken, a press on the selected race just selects it again.
    if (isSelected && TakesInput()) {
        OnNextButtonClick();
    } else {
        SelectRace(p_raceId);
    }
}

void AddOnTrackSelectionView::Update() {
    // There is a button for each race of the cup, so this test also keeps `count` in
    // `HandleInput`, the divisor of a remainder, above zero.
    if (m_currentCupData && !m_currentCupData->ListOfButtons.empty()) {
        HandleInput();
        MoveStripToSelection();
    }
}

void AddOnTrackSelectionView::HandleInput() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    // A popup on top, or an earlier press within the input gap, blocks the keys for this frame.
    if (!input || !TakesInput() || UIStateManager::GetTopActiveLayer() == UILayers::Popup || !m_inputDelay.IsOver()) {
        return;
    }
    const auto handled = [this] { m_inputDelay.Restart(); };
    const int count = static_cast<int>(m_currentCupData->RaceDatas.size());
    // Read once, before the keys below can move the selection.
    const bool isOnPrizeTile = SelectedButton == m_facebookButton;
    // Wraps around at both ends. Adding `count` first keeps the remainder from going negative:
    // with 8 races, index -1 gives 7 and index 8 gives 0.
    const auto selectAt = [&](int p_index) {
        SelectRace(m_currentCupData->RaceDatas.at(static_cast<std::size_t>((p_index + count) % count)).RaceId);
    };
    if (input->WasConfirmButtonPressedThisFrame()) {
        handled();
        // On the prize tile, confirming leads back to the races instead of on to the car.
        if (isOnPrizeTile) {
            SetLastAvailableRace();
        } else {
            OnNextButtonClick();
        }
    }
    if (!isOnPrizeTile && (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame())) {
        handled();
        selectAt(SelectedRaceIndex() - 1);
    }
    if (!isOnPrizeTile && (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame())) {
        handled();
        selectAt(SelectedRaceIndex() + 1);
    }
    if (input->WasUpButtonPressedThisFrame()) {
        handled();
        // Marks the tile as selected at once, so the next press is already judged by it;
        // `m_currentRace` stays as it was.
        SelectedButton = m_facebookButton;
        Start(WaitAndSelect());
    }
    if (input->WasDownButtonPressedThisFrame()) {
        handled();
        // Goes to the race that the screen would open on, which may differ from the one selected
        // before.
        SetLastAvailableRace();
    }
}

// Called in each update, so the strip also catches up with selections made by a click or on
// opening.
void AddOnTrackSelectionView::MoveStripToSelection() {
    m_raceStrip.Follow(*this, m_contentParent, SelectedRaceIndex(),
                       static_cast<int>(m_currentCupData->ListOfButtons.size()), m_tweenMovementDuration);
}

void AddOnTrackSelectionView::OnNextButtonClick() {
    m_track->SetActive(false);
    // Repeats the lock test, because the confirm key and a second press on the race reach this
    // method without the next button.
    if (!m_currentRace || !SaveData()->IsRaceUnlocked(m_currentRace->ItemId)) {
        return;
    }
    // Has to precede `PopulateUpgrades`, as the mode looks up its upgrades by the race stored
    // here.
    StaticData::SetRace(m_currentRace);
    SaveData()->LastPlayedRaceId = m_currentRace->ItemId;
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    profile.SetLastPlayedCup(m_currentRace->CupId);
    // The car selection's race button does nothing while no car is stored here.
    profile.SetLastChosenCar(m_currentCupData->CarName);
    // Read by the car selection when it is enabled, hence set before the state changes.
    StaticData::CarId = m_currentCupData->CarName;
    if (const engine::Handle<UpgradeManager> upgrades = UpgradeManager::Instance()) {
        m_campaign.PopulateUpgrades(*upgrades);
    }
    UIStateManager::ChangeState(m_campaign.CarSelectionState);
}

void AddOnTrackSelectionView::OnBackButtonClick() {
    StaticData::SetRace(nullptr);
    // Replaces the mode that entering the campaign set, so the chooser is shown with the world
    // tour's mode again.
    StaticData::SetGameModeData(std::make_shared<WorldTourGameMode>());
    m_track->SetActive(false);
    UIStateManager::ChangeState(UIStates::CampaignSelection);
}

bool AddOnTrackSelectionView::IsSkinDue(const AddOnCupData::RaceData& p_race) const {
    // A paint is due when the race offers one, the player lacks it, and the best place is first.
    // Testing for a name first spares races without a paint the profile lookups.
    return !p_race.SkinName.empty() && !HoldsSkin(p_race.SkinName) && RecordOf(p_race.RaceId)->BestPosition == 1;
}

// Gives at most one paint: a race's own first, or else the one for a pro score in each race of the
// cup.
engine::Routine AddOnTrackSelectionView::CheckForSkinUnlock() {
    std::string skin;
    if (const AddOnCupData::RaceData* race = DueRaceSkin()) {
        skin = race->SkinName;
    } else if (!HoldsSkin(m_currentCupData->ProScoreSkinName) &&
               std::ranges::all_of(m_currentCupData->RaceDatas, [this](const AddOnCupData::RaceData& p_race) {
                   return RecordOf(p_race.RaceId)->HasProScore;
               })) {
        skin = m_currentCupData->ProScoreSkinName;
    }
    if (skin.empty()) {
        co_return;
    }
    // One paint for each showing: the prize screen leads back here, and this finds the next one.
    m_prizeView->CarColorName = skin;
    // Given before the wait, so `HoldsSkin` is already true at the next check, which passes on to
    // another paint. With a race's paint and the pro paint both due, this opening gives the first
    // and the return from the prize screen the second.
    PlayerItemValidator::GiveCarSkin(skin, true);
    co_await engine::Seconds(m_popupSkinDelay);
    UIStateManager::ChangeState(m_campaign.PrizeState);
}

void LumbraeTrackSelectionView::Describe(engine::Schema<LumbraeTrackSelectionView>& p_schema) {
    p_schema.Base<AddOnTrackSelectionView>();
}

LumbraeTrackSelectionView::LumbraeTrackSelectionView() : AddOnTrackSelectionView(kSeasonScreens) {}

const AddOnCupData* LumbraeTrackSelectionView::ChooseCup() const {
    // Takes the first cup, whatever was chosen elsewhere; an empty list gives null, which
    // `OnEnable` handles.
    return m_cupDatas.empty() ? nullptr : &m_cupDatas.front();
}

// Looks just at the race last played, and finds nothing when its id is not in the cup.
const AddOnCupData::RaceData* LumbraeTrackSelectionView::DueRaceSkin() const {
    const AddOnCupData::RaceData* last = CurrentCup()->GetRaceById(SaveData()->LastPlayedRaceId);
    return last && IsSkinDue(*last) ? last : nullptr;
}

void QuellinDLCTrackSelectionView::Describe(engine::Schema<QuellinDLCTrackSelectionView>& p_schema) {
    p_schema.Base<AddOnTrackSelectionView>();
}

QuellinDLCTrackSelectionView::QuellinDLCTrackSelectionView() : AddOnTrackSelectionView(kCarPackScreens) {}

const AddOnCupData* QuellinDLCTrackSelectionView::ChooseCup() const {
    // The campaign chooser stores the cup's id before it opens this screen; an id without a match
    // falls back to the first cup.
    const auto chosen = std::ranges::find(m_cupDatas, StaticData::QuellinDLCCupSelected, &AddOnCupData::CupName);
    if (chosen != m_cupDatas.end()) {
        return &*chosen;
    }
    return m_cupDatas.empty() ? nullptr : &m_cupDatas.front();
}

// Goes through the whole cup, so several paints due at once come out in the order of its races,
// one for each opening.
const AddOnCupData::RaceData* QuellinDLCTrackSelectionView::DueRaceSkin() const {
    const auto& races = CurrentCup()->RaceDatas;
    const auto due =
        std::ranges::find_if(races, [this](const AddOnCupData::RaceData& p_race) { return IsSkinDue(p_race); });
    return due == races.end() ? nullptr : &*due;
}

}  // namespace velmora
