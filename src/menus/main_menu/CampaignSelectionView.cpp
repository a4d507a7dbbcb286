/*
 * Runs the chooser of campaigns. Campaigns register through `Offer` in a table that lives outside
 * any view; enabling the view collects the active buttons under the content parent, sizes the
 * strip and restores the selection. `Update` turns input into a new index or a click on the
 * selected button, and a click comes back through `OnDLCButtonClick`, which enters the campaign by
 * its table entry. `m_selectedButtonIndex` and `SelectedButton` must always describe the same
 * button, so both are set together in `KeepSelection`.
 */
#include "menus/main_menu/CampaignSelectionView.h"

#include <map>
#include <stdexcept>

#include "core/input/InputSourceManager.h"
#include "core/util/PlatformUtils.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Schema.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "race/input/GamepadListener.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {

namespace {

constexpr float kAspectTolerance = 0.001f;
constexpr float kWheelSensitivity = 75.0f;

// The map is built on first use, so an offer made during static initialisation finds it ready.
std::map<DLCTypeEnum, CampaignEntry>& Entries() {
    static std::map<DLCTypeEnum, CampaignEntry> entries;
    return entries;
}

const CampaignEntry* EntryOf(DLCTypeEnum p_type) {
    const auto found = Entries().find(p_type);
    return found == Entries().end() ? nullptr : &found->second;
}

// A campaign without an entry counts as played, so its button wears no tag; `EnterCampaign` throws
// for the same gap.
bool HasPlayedFirstRace(DLCTypeEnum p_type) {
    const CampaignEntry* entry = EntryOf(p_type);
    return !entry || entry->HasPlayedFirstRace();
}

/// The campaign that the player last went into. It outlives the main menu's scene, which a race reloads.
DLCTypeEnum s_lastEntered = DLCTypeEnum::None;

void EnterCampaign(DLCTypeEnum p_type) {
    // Noted before `Enter` runs, because that call opens another screen.
    s_lastEntered = p_type;
    const CampaignEntry* entry = EntryOf(p_type);
    if (!entry) {
        throw std::out_of_range("No campaign is offered for this button of the chooser");
    }
    entry->Enter();
}

}  // namespace

// A second offer for a type replaces the first. Both functions of the entry must be set, as they
// are called without a check for empty ones.
void CampaignSelectionView::Offer(DLCTypeEnum p_type, CampaignEntry p_entry) {
    Entries().insert_or_assign(p_type, std::move(p_entry));
}

void CampaignSelectionButtonTag::Describe(engine::Schema<CampaignSelectionButtonTag>& p_schema) {
    p_schema.Field("dlc_type", &CampaignSelectionButtonTag::DLCType).Required();
    p_schema.Field("new_button_tag", &CampaignSelectionButtonTag::NewButtonTag).Required();
}

void CampaignSelectionView::Describe(engine::Schema<CampaignSelectionView>& p_schema) {
    using Self = CampaignSelectionView;
    p_schema.Base<ViewController>();
    p_schema.Field("content_parent", &Self::m_contentParent).Required();
    p_schema.Field("scroll_rect", &Self::m_scrollRect).Required();
    p_schema.Field("scrollbar", &Self::m_scrollbar).Required();
    p_schema.Field("pradell_hero_pt", &Self::m_pradellHeroPt);
    p_schema.Field("pradell_hero_en", &Self::m_pradellHeroEn);
    p_schema.Field("min_aspect_ratio_to_lock_scroll", &Self::m_minAspectRatioToLockScroll);
    p_schema.Field("tween_movement_duration", &Self::m_tweenMovementDuration);
    p_schema.Method("OnDLCButtonClick", &Self::OnDLCButtonClick);
}

void CampaignSelectionView::OnEnable() {
    m_campaigns.clear();
    for (const engine::Handle<engine::Object>& child : m_contentParent->GetObject().Children()) {
        // Inactive children are left out, so indices count the offered buttons and not the
        // children of the parent.
        if (const auto campaign = child->Get<CampaignSelectionButtonTag>(); campaign && child->IsActiveSelf()) {
            campaign->NewButtonTag->SetActive(!HasPlayedFirstRace(campaign->DLCType));
            m_campaigns.push_back(campaign);
        }
    }
    if (m_pradellHeroPt && m_pradellHeroEn) {
        m_pradellHeroPt->SetActive(TextLocalization::CurrentLanguage() == "pt");
        m_pradellHeroEn->SetActive(!m_pradellHeroPt->IsActiveSelf());
    }
    StaticData::CoinType = CoinTypeEnum::Default;
    // `Update` ignores input until this delay is over, here and after each move or confirm.
    m_inputDelay.Restart();
    SetUpStrip();
    // Back from a campaign's race, the chooser stands on that campaign again.
    if (const auto last = std::ranges::find(m_campaigns, s_lastEntered, &CampaignSelectionButtonTag::DLCType);
        last != m_campaigns.end()) {
        m_selectedButtonIndex = static_cast<int>(last - m_campaigns.begin());
    }
    if (!m_campaigns.empty()) {
        // The index survives from the last visit, when more campaigns may have been active: with
        // index 4 and 3 campaigns left, the last one, 2, is taken.
        KeepSelection(std::min(m_selectedButtonIndex, CampaignCount() - 1));
        MoveStripToSelection();
    }
    ViewController::OnEnable();
}

void CampaignSelectionView::SetUpStrip() {
    const float aspect = StaticData::CameraAspectRatio;
    // The room behind the last button shrinks as the screen widens; with a gamepad there is none.
    const float unneededRoom = GamepadListener::HasGamepadConnected() ? 1.0f : m_strip.SpareRoom();
    // The second argument is the share of the spare room to keep: a `SpareRoom` of 0.25 keeps 0.75
    // of it, while a gamepad gives 1 - 1 = 0.
    m_contentParent->SetSize({m_strip.Width(CampaignCount(), 1.0f - unneededRoom), 0.0f});

    // The tolerance absorbs rounding in the measured ratio: the default limit 19/9 is about
    // 2.1111, so a screen of 2.1105 still locks.
    m_isScrollLocked = aspect >= m_minAspectRatioToLockScroll - kAspectTolerance;
    m_scrollRect->SetEnabled(!m_isScrollLocked);
    if (PlatformUtils::IsAndroidPC()) {
        m_scrollRect->SetScrollbar(m_scrollbar);
        m_scrollRect->SetScrollSensitivity(kWheelSensitivity);
        m_scrollbar->GetObject().SetActive(!m_isScrollLocked);
        m_scrollbar->SetValue(0.0f);
    }
}

void CampaignSelectionView::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    // The check for an empty list also protects the modulo and `SelectedButton` below.
    if (!input || m_campaigns.empty() || !TakesInput() || UIStateManager::GetTopActiveLayer() == UILayers::Popup ||
        !m_inputDelay.IsOver()) {
        return;
    }
    if (input->WasLeftButtonPressedThisFrame() || input->WasLeftBumperButtonPressedThisFrame()) {
        // Adding the count first keeps the left side from going negative: from 0 of 4, (0 + 4 - 1)
        // % 4 gives 3, whereas -1 % 4 would stay -1.
        FocusCampaign((m_selectedButtonIndex + CampaignCount() - 1) % CampaignCount());
    }
    if (input->WasRightButtonPressedThisFrame() || input->WasRightBumperButtonPressedThisFrame()) {
        FocusCampaign((m_selectedButtonIndex + 1) % CampaignCount());
    }
    if (input->WasUpButtonPressedThisFrame()) {
        // Up selects the current campaign again and brings the strip back to it.
        FocusCampaign(m_selectedButtonIndex);
    }
    if (input->WasConfirmButtonPressedThisFrame()) {
        m_inputDelay.Restart();
        SelectedButton->Click();
    }
}

void CampaignSelectionView::KeepSelection(int p_index) {
    m_selectedButtonIndex = p_index;
    SelectedButton = m_campaigns.at(static_cast<std::size_t>(p_index))->Get<engine::Button>();
}

void CampaignSelectionView::FocusCampaign(int p_index) {
    m_inputDelay.Restart();
    KeepSelection(p_index);
    SelectedButton->Select();
    MoveStripToSelection();
}

void CampaignSelectionView::MoveStripToSelection() {
    // A locked strip keeps its place; only the selection moves.
    if (m_isScrollLocked) {
        return;
    }
    m_strip.SlideTo(*this, m_contentParent, m_selectedButtonIndex, CampaignCount(), m_tweenMovementDuration);
}

void CampaignSelectionView::OnDLCButtonClick(DLCTypeEnum p_type) {
    const auto found =
        std::ranges::find_if(m_campaigns, [p_type](const auto& p_campaign) { return p_campaign->DLCType == p_type; });
    // A type that is not among the offered buttons is ignored, so `EnterCampaign` is reached only
    // for a campaign in the strip.
    if (found != m_campaigns.end()) {
        KeepSelection(static_cast<int>(found - m_campaigns.begin()));
        EnterCampaign(p_type);
    }
}

void CampaignSelectionView::OnBackButtonClick() {
    StaticData::SetGameModeData(std::make_shared<WorldTourGameMode>());
    UIStateManager::ChangeState(UIStates::MainMenu);
}

}  // namespace velmora
