#pragma once

#include <functional>
#include <vector>

#include "progression/StaticData.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"
#include "ui/widgets/RaceStrip.h"

namespace engine {
class Box;
class Scrollbar;
class ScrollView;
}  // namespace engine

namespace velmora {

/// What the chooser asks of a campaign, which offers itself from its own folder.
struct CampaignEntry {
    /// Until this holds, the campaign's button wears the tag "new".
    std::function<bool()> HasPlayedFirstRace;
    /// Makes the campaign's game mode current and opens its first screen.
    std::function<void()> Enter;
};

/// One campaign in the chooser's strip. A campaign whose object is switched off is not offered.
class CampaignSelectionButtonTag : public engine::Component {
public:
    static void Describe(engine::Schema<CampaignSelectionButtonTag>& p_schema);

    DLCTypeEnum DLCType = DLCTypeEnum::None;
    /// Shown until the campaign's first race has been played.
    engine::Handle<engine::Object> NewButtonTag;
};

/// The chooser's campaigns: four in view, the selected one with two after it.
inline constexpr RaceStrip::Shape kCampaignStrip{
    .ButtonSize = 425.0f, .SpareRoomExponent = 2.6f, .ButtonsInView = 4, .ButtonsAfterSelection = 2};

/// A sideways strip of the add-on campaigns, each of which leads to its own first screen.
class CampaignSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<CampaignSelectionView>& p_schema);

    void OnDLCButtonClick(DLCTypeEnum p_type);
    void OnBackButtonClick() override;

    /// The chooser's button of that type leads into the campaign.
    static void Offer(DLCTypeEnum p_type, CampaignEntry p_entry);

private:
    void OnEnable() override;
    void Update() override;

    int CampaignCount() const { return static_cast<int>(m_campaigns.size()); }
    void SetUpStrip();
    void KeepSelection(int p_index);
    void FocusCampaign(int p_index);
    void MoveStripToSelection();

    engine::Handle<engine::Box> m_contentParent;
    engine::Handle<engine::ScrollView> m_scrollRect;
    engine::Handle<engine::Scrollbar> m_scrollbar;
    engine::Handle<engine::Object> m_pradellHeroPt;
    engine::Handle<engine::Object> m_pradellHeroEn;
    float m_minAspectRatioToLockScroll = 19.0f / 9.0f;
    float m_tweenMovementDuration = 0.2f;  // seconds

    std::vector<engine::Handle<CampaignSelectionButtonTag>> m_campaigns;
    int m_selectedButtonIndex = 0;
    bool m_isScrollLocked = false;
    RaceStrip m_strip{kCampaignStrip};
    InputDelay m_inputDelay;
};

}  // namespace velmora
