/*
 * Runs the menu where the player picks the career or the championship, plus the intro pages and
 * the foundation popup reached from it. OnEnable prepares titles, logo, link button and focus; the
 * handlers then remember the pressed button in SelectedButton, put the mode's data into StaticData
 * where a mode starts, and ask UIStateManager for the next screen. The intro pages share the
 * static NextState as their page index, so whoever opens the first page has to set it to zero
 * beforehand.
 */
#include "campaigns/driver/screens/MarvekModeSelectionView.h"

#include "audio/AudioManager.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "services/web/OnlineSettings.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {

namespace {

constexpr std::string_view kCareerTitleKey = "marvek_mode_selection_story";
constexpr std::string_view kChampionshipTitleKey = "marvek_mode_selection_championship";
// Indexed by NextState, so the order here is the reading order and the number of entries must
// match kPageCount.
constexpr std::string_view kIntroPages[MarvekIntroPopupsView::kPageCount] = {
    UIStates::MarvekIntroPopup, UIStates::MarvekIntroPopupPageTwo, UIStates::MarvekIntroPopupPageThree};

// Cuts at every single blank and keeps empty pieces: "A B" gives "A" and "B", "A " gives "A" and
// an empty word, and an empty text gives one empty word. The result therefore holds at least one
// element.
std::vector<std::string> SplitAtBlanks(std::string_view p_text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= p_text.size()) {
        // Clamping to the size matters for the last word: find returns npos there, and npos + 1
        // would wrap start to 0 and loop forever. With the clamp, start ends one past the size and
        // the loop stops.
        const std::size_t blank = std::min(p_text.find(' ', start), p_text.size());
        words.emplace_back(p_text.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

void Show(const engine::Handle<engine::Text>& p_text, std::string_view p_words) {
    if (p_text) {
        p_text->SetText(p_words);
        p_text->GetObject().SetActive(true);
    }
}

void Hide(const engine::Handle<engine::Text>& p_text) {
    if (p_text) {
        p_text->GetObject().SetActive(false);
    }
}

/// Hides a link's button while the build names no page for it.
void OfferLink(const engine::Handle<engine::Object>& p_button, const OnlineSettings::Address& p_page) {
    if (p_button) {
        p_button->SetActive(!p_page.Url().empty());
    }
}

// The address is read once and tested again here, so a call does nothing when the build has no
// page, even if no button was there for OfferLink to hide.
void OpenPage(const OnlineSettings::Address& p_page) {
    if (const std::string address = p_page.Url(); !address.empty()) {
        engine::Platform::OpenLink(address);
    }
}

}  // namespace

// "CAREER" comes back as Middle with IsOneWord set; "OPEN CUP MODE" comes back as Top "OPEN" and
// Bottom "CUP MODE". The unused lines stay empty, and InitializeButtonTitle hides them according
// to IsOneWord.
ButtonTitle SplitButtonTitle(std::string_view p_upperCaseTitle) {
    const std::vector<std::string> words = SplitAtBlanks(p_upperCaseTitle);
    if (words.size() < 2) {
        return {.Middle = std::string(p_upperCaseTitle), .IsOneWord = true};
    }
    std::string bottom = words[1];
    // Only exactly three words are joined, which keeps a long translation from overfilling the
    // bottom line.
    if (words.size() == 3) {
        bottom += " " + words[2];
    }
    return {.Top = words[0], .Bottom = bottom};
}

void MarvekModeSelectionView::Describe(engine::Schema<MarvekModeSelectionView>& p_schema) {
    using Self = MarvekModeSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("top_text_career", &Self::m_topTextCareer).Required();
    p_schema.Field("middle_text_career", &Self::m_middleTextCareer).Required();
    p_schema.Field("bottom_text_career", &Self::m_bottomTextCareer).Required();
    p_schema.Field("top_text_championship", &Self::m_topTextChampionship).Required();
    p_schema.Field("middle_text_championship", &Self::m_middleTextChampionship).Required();
    p_schema.Field("bottom_text_championship", &Self::m_bottomTextChampionship).Required();
    // The logo and the driver page button are optional, and OnEnable copes with either being
    // absent.
    p_schema.Field("logo_tovan", &Self::m_logoTovan);
    p_schema.Field("sprite_logo_pt", &Self::m_spriteLogoPt);
    p_schema.Field("sprite_logo_en", &Self::m_spriteLogoEn);
    p_schema.Field("career_button", &Self::m_careerButton).Required();
    p_schema.Field("championship_button", &Self::m_championshipButton).Required();
    p_schema.Field("tovan_button", &Self::m_tovanButton).Required();
    p_schema.Field("intro_button", &Self::m_introButton).Required();
    p_schema.Field("driver_page_button", &Self::m_driverPageButton);
    p_schema.Method("OnCareerButtonClick", &Self::OnCareerButtonClick);
    p_schema.Method("OnChampionshipButtonClick", &Self::OnChampionshipButtonClick);
    p_schema.Method("CallTOVANPopup", &Self::CallTOVANPopup);
    p_schema.Method("CallIntroPopup", &Self::CallIntroPopup);
}

void MarvekModeSelectionView::OnEnable() {
    UserProfile& profile = *UserProfilePersistence::Instance().GetUserProfile();
    if (!profile.HasSeenFirstPopupMarvek) {
        // The flag is set and committed before the popup opens, so the intro starts by itself once
        // per profile, even if the player quits on the first page. The rest of OnEnable still
        // runs, because the menu has to be ready underneath.
        profile.HasSeenFirstPopupMarvek = true;
        UserProfilePersistence::Instance().CommitProfile();
        MarvekIntroPopupsView::NextState = 0;
        UIStateManager::ChangeState(UIStates::MarvekIntroPopup);
    }
    InitializeButtonTitle({m_topTextCareer, m_middleTextCareer, m_bottomTextCareer}, kCareerTitleKey);
    InitializeButtonTitle({m_topTextChampionship, m_middleTextChampionship, m_bottomTextChampionship},
                          kChampionshipTitleKey);
    if (m_logoTovan) {
        // The comparison is with the whole language code, so everything except exactly "pt" gets
        // the English logo.
        m_logoTovan->SetTexture(TextLocalization::CurrentLanguage() == "pt" ? m_spriteLogoPt : m_spriteLogoEn);
    }
    OfferLink(m_driverPageButton, OnlineSettings::Instance()->DriverPage);
    // Back from a race, or from the mode's own screens, the focus stands on the mode that was played.
    if (StaticData::SelectedGameMode() == GameModeType::MarvekChampionship) {
        SelectedButton = m_championshipButton;
    } else if (StaticData::SelectedGameMode() == GameModeType::MarvekCareer) {
        SelectedButton = m_careerButton;
    }
    ViewController::OnEnable();
}

// Both branches set all three lines, because the view can be enabled again after the title has
// changed between one word and several; a line left untouched would still show its old text.
void MarvekModeSelectionView::InitializeButtonTitle(const TitleTexts& p_texts, std::string_view p_key) {
    const ButtonTitle title = SplitButtonTitle(engine::ToUpper(TextLocalization::Localize(p_key)));
    if (title.IsOneWord) {
        Show(p_texts.Middle, title.Middle);
        Hide(p_texts.Top);
        Hide(p_texts.Bottom);
    } else {
        Show(p_texts.Top, title.Top);
        Show(p_texts.Bottom, title.Bottom);
        Hide(p_texts.Middle);
    }
}

void MarvekModeSelectionView::OnCareerButtonClick() {
    // The focus is remembered before the state changes, so that it still stands on this button if
    // the view returns with no mode selected.
    SelectedButton = m_careerButton;
    StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
    UIStateManager::ChangeState(UIStates::MarvekCareerSeasonSelection);
}

void MarvekModeSelectionView::OnChampionshipButtonClick() {
    SelectedButton = m_championshipButton;
    StartChampionshipModeCampaign();
}

// Decides between resuming a season and starting one. The last race in the list stands for the
// whole season: while it is unplayed, the season goes on at the track selection; once it is
// played, the save is reset and a new difficulty is chosen. An empty list means no season has been
// set up, and it must be ruled out before back() is called.
void MarvekModeSelectionView::StartChampionshipModeCampaign() {
    Log("[MarvekModeSelection] Play Marvek Pradell Open Mode");
    // The mode data is replaced on both paths, so it is in place before either screen opens.
    StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
    MarvekChampionshipSaveData& championship = *MarvekChampionshipSaveData::Current();
    if (!championship.RaceDataList.empty()) {
        if (!MarvekChampionshipSaveData::HasPlayedThisRace(championship.RaceDataList.back()->ItemId)) {
            UIStateManager::ChangeState(UIStates::MarvekChampionshipTrackSelection);
            return;
        }
        championship.ResetChampionship();
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
}

// Leaves the driver campaign. The selected race is cleared so that it does not carry over into the
// campaign selection, and a missing audio manager only skips the music change.
void MarvekModeSelectionView::OnBackButtonClick() {
    if (const engine::Handle<AudioManager> audio = AudioManager::Instance()) {
        audio->BackFromMarvekModeMusic();
    }
    StaticData::SetRace(nullptr);
    UIStateManager::ChangeState(UIStates::CampaignSelection);
}

void MarvekModeSelectionView::CallTOVANPopup() {
    SelectedButton = m_tovanButton;
    UIStateManager::ChangeState(UIStates::MarvekTOVANPopup);
}

void MarvekModeSelectionView::CallIntroPopup() {
    SelectedButton = m_introButton;
    // The counter is static and may hold a value from an earlier reading, so it has to be zeroed
    // or NextPopup would skip pages.
    MarvekIntroPopupsView::NextState = 0;
    UIStateManager::ChangeState(UIStates::MarvekIntroPopup);
}

void MarvekIntroPopupsView::Describe(engine::Schema<MarvekIntroPopupsView>& p_schema) {
    p_schema.Base<ViewController>();
    p_schema.Field("link_button", &MarvekIntroPopupsView::m_linkButton);
    p_schema.Method("NextPopup", &MarvekIntroPopupsView::NextPopup);
    p_schema.Method("RedirectToExternalLink", &MarvekIntroPopupsView::RedirectToExternalLink);
}

void MarvekIntroPopupsView::OnEnable() {
    OfferLink(m_linkButton, OnlineSettings::Instance()->DriverPage);
    ViewController::OnEnable();
}

// The first page is opened by the mode selection, so this only ever shows the second and third:
// NextState goes from 0 to 1 and then to 2, and on the third press it reaches 3, which equals
// kPageCount and closes the story.
void MarvekIntroPopupsView::NextPopup() {
    if (!TakesInput()) {
        return;
    }
    NextState += 1;
    if (NextState < kPageCount) {
        UIStateManager::ChangeState(kIntroPages[NextState]);
    } else {
        OnBackButtonClick();
    }
}

void MarvekIntroPopupsView::OnBackButtonClick() {
    // Resetting here covers leaving from the middle as well as from the last page.
    NextState = 0;
    // The pages lie on the popup layer, over the mode selection.
    UIStateManager::HidePopup();
    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
}

void MarvekIntroPopupsView::RedirectToExternalLink() {
    OpenPage(OnlineSettings::Instance()->DriverPage);
}

void MarvekTOVANPopupView::Describe(engine::Schema<MarvekTOVANPopupView>& p_schema) {
    p_schema.Base<ViewController>();
    p_schema.Field("link_button", &MarvekTOVANPopupView::m_linkButton);
    p_schema.Method("OpenMoreAboutIt", &MarvekTOVANPopupView::OpenMoreAboutIt);
}

void MarvekTOVANPopupView::OnEnable() {
    OfferLink(m_linkButton, OnlineSettings::Instance()->FoundationPage);
    ViewController::OnEnable();
}

void MarvekTOVANPopupView::OpenMoreAboutIt() {
    OpenPage(OnlineSettings::Instance()->FoundationPage);
}

// Hiding the popup is enough here, whereas the intro pages also request the mode selection state.
void MarvekTOVANPopupView::OnBackButtonClick() {
    UIStateManager::HidePopup();
}

}  // namespace velmora
