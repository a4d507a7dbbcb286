#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menus/challenges/ChallengeWidgets.h"
#include "menus/map/RaceCardParts.h"
#include "menus/map/TrackOutline.h"
#include "ui/screens/InputDelay.h"
#include "ui/screens/ViewController.h"
#include "ui/widgets/RaceStrip.h"

namespace engine {
class Box;
class Image;
class Scrollbar;
class ScrollView;
class Text;
class Texture;
}  // namespace engine

namespace velmora {

class AddOnPrizeView;
class TextLocalize;
class UpgradeManager;
class GameItemContainer;
struct DLCCampaignSaveData;
struct PlayerRace;
struct Race;

/// One race button of a one-car campaign: its lock, its best trophy and whether its paint is won.
class LumbraeTrackButtonManager : public engine::Component {
public:
    enum class TrophyColor { Super, Gold, Silver, Bronze, None };
    enum class ButtonSkin { None, Locked, Unlocked };

    static void Describe(engine::Schema<LumbraeTrackButtonManager>& p_schema);

    void Initalize();
    void SetSkinIcon(ButtonSkin p_skin);
    void SetTrophyIcon(TrophyColor p_color);
    void SetLock(bool p_locked);
    /// The race's name and its number in the campaign, from 1.
    void SetRace(const Race& p_race, int p_number);
    /// A pro score shows `Super`; otherwise the best place, where 4th and worse show none.
    static TrophyColor TrophyOf(const PlayerRace& p_record);

private:
    engine::Handle<engine::Object> m_trophysParent;
    engine::Handle<engine::Object> m_skinParent;
    engine::Handle<engine::Object> m_lockedIcon;
    engine::Handle<engine::Object> m_superTrophy;
    engine::Handle<engine::Object> m_goldTrophy;
    engine::Handle<engine::Object> m_silverTrophy;
    engine::Handle<engine::Object> m_bronzeTrophy;
    engine::Handle<engine::Object> m_hasSkinIcon;
    engine::Handle<engine::Object> m_dontHaveSkinIcon;
    engine::Handle<engine::Text> m_raceName;
    engine::Handle<engine::Text> m_raceNumber;
    std::vector<engine::Handle<engine::Object>> m_trophiesList;
};

/// The car pack's race buttons are the seasonal campaign's.
class QuellinDLCTrackButtonManager final : public LumbraeTrackButtonManager {
public:
    static void Describe(engine::Schema<QuellinDLCTrackButtonManager>& p_schema);
};

/// The panel of the selected race: its road from above, laps, length, weather, coins and the player's best.
class LumbraeTrackPanelView : public engine::Component {
public:
    static void Describe(engine::Schema<LumbraeTrackPanelView>& p_schema);

    /// Reads the record that the track selection shows. A locked race shows its lock in place of its figures.
    void SelectRace(const Race& p_race, DLCCampaignSaveData& p_saveData);

private:
    /// The road's outline and the city's badge, shown for a locked race too.
    void ShowTrackDrawing(const Race& p_race) const;
    void ShowTrackValues(const Race& p_race) const;
    void ShowBestResult(const PlayerRace& p_record) const;

    engine::Handle<engine::Text> m_raceNameTitle;
    TrackOutline m_track;
    engine::Handle<engine::Image> m_cityBadge;
    RaceInformation m_information;
    ConditionIcons m_conditions;
    engine::Handle<engine::Text> m_totalCoins;
    engine::Handle<engine::Text> m_playerCoins;
    engine::Handle<engine::Object> m_lockedRace;
    engine::Handle<engine::Object> m_unlockedFacts;

    TrophyIcons m_trophies;
    engine::Handle<engine::Object> m_goldColorBar;
    engine::Handle<engine::Object> m_podiumColorBar;
    engine::Handle<engine::Object> m_plainColorBar;
    ChallengeResultTexts m_result;
};

/// The car pack's panel is the seasonal campaign's.
class QuellinDLCTrackPanelView final : public LumbraeTrackPanelView {
public:
    static void Describe(engine::Schema<QuellinDLCTrackPanelView>& p_schema);
};

/// Puts the shown cup's picture behind the car-pack screens.
class QuellinDLCTrackSelectionBackgroundView : public engine::Component {
public:
    static void Describe(engine::Schema<QuellinDLCTrackSelectionBackgroundView>& p_schema);

    void SetBackground(std::shared_ptr<engine::Texture> p_texture);

private:
    engine::Handle<engine::Image> m_background;
};

/// One cup of a one-car campaign as its track selection shows it. The seasonal campaign has one.
struct AddOnCupData {
    struct RaceData {
        static void Describe(engine::Schema<RaceData>& p_schema);

        std::string RaceId;
        /// Won by finishing the race first; empty for a race without one.
        std::string SkinName;
    };

    static void Describe(engine::Schema<AddOnCupData>& p_schema);

    bool HasRace(std::string_view p_raceId) const;
    const RaceData* GetRaceById(std::string_view p_raceId) const;

    /// The id of the city that holds the cup's races.
    std::string CupName;
    std::string CarName;
    /// Won once every race of the cup has the pro score.
    std::string ProScoreSkinName;
    /// The text key of the screen's title.
    std::string Title;
    std::shared_ptr<engine::Texture> BgImage;
    /// In the container's order.
    std::vector<RaceData> RaceDatas;

    std::vector<engine::Handle<LumbraeTrackButtonManager>> ListOfButtons;
    bool ButtonsInitilized = false;
};

using QuellinDLCCupData = AddOnCupData;

/// What tells one one-car campaign's track selection from the other's.
struct AddOnCampaignScreens {
    /// The profile's record of the campaign.
    std::shared_ptr<DLCCampaignSaveData> (*SaveData)();
    GameItemContainer& (*Items)();
    std::string_view CarSelectionState;
    std::string_view PrizeState;
    /// Fits the selected race's upgrades.
    void (*PopulateUpgrades)(UpgradeManager&);
};

/// The races of a one-car campaign's cup: three in view, the selected one with one after it.
inline constexpr RaceStrip::Shape kOneCarRaceStrip{
    .ButtonSize = 356.85f, .SpareRoomExponent = 3.2f, .ButtonsInView = 3, .ButtonsAfterSelection = 1};

/// The races of a one-car campaign side by side, with the selected one's panel. The keys move along the races, up
/// reaches the prize tile, and confirming goes on to the car. Each showing grants at most one paint that is due.
class AddOnTrackSelectionView : public ViewController {
public:
    static void Describe(engine::Schema<AddOnTrackSelectionView>& p_schema);

    void SelectRace(const std::string& p_raceId);
    /// Selects the first race not yet on the podium, or when there is none, the last one raced.
    void SetLastAvailableRace();
    /// The last race of the cup that may be raced; its first when none may.
    std::string GetLastUnlockedRaceId() const;
    void OnNextButtonClick() override;
    void OnBackButtonClick() override;

    const AddOnCupData* CurrentCup() const { return m_currentCupData; }
    int SelectedRaceIndex() const;

    void Check(engine::CheckReport& p_report) const override;

protected:
    explicit AddOnTrackSelectionView(const AddOnCampaignScreens& p_campaign) : m_campaign(p_campaign) {}

    std::shared_ptr<DLCCampaignSaveData> SaveData() const { return m_campaign.SaveData(); }
    const GameItemContainer& Items() const { return m_campaign.Items(); }
    /// The cup to show; none while the screen has none.
    virtual const AddOnCupData* ChooseCup() const = 0;
    /// The race whose paint this showing may grant, if any is due.
    virtual const AddOnCupData::RaceData* DueRaceSkin() const = 0;

    bool IsSkinDue(const AddOnCupData::RaceData& p_race) const;
    std::shared_ptr<PlayerRace> RecordOf(std::string_view p_raceId) const;

    std::vector<AddOnCupData> m_cupDatas;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BuildButtons(AddOnCupData& p_cup);
    void SetUpButtons();
    /// The strip is as wide as its buttons and the spare room that the screen's shape leaves.
    void SizeStrip();
    void HandleInput();
    void OnRaceButtonClick(const std::string& p_raceId);
    /// Every frame: eases the strip towards the selection for a while after each new one.
    void MoveStripToSelection();
    engine::Routine CheckForSkinUnlock();

    const AddOnCampaignScreens& m_campaign;
    engine::Handle<AddOnPrizeView> m_prizeView;
    engine::Handle<LumbraeTrackPanelView> m_trackPanelView;
    engine::Handle<engine::Object> m_buttonContent;
    engine::Handle<engine::Object> m_raceButtonTemplate;
    engine::Handle<engine::ScrollView> m_trackScroll;
    engine::Handle<engine::Scrollbar> m_scrollbar;
    /// A tile that holds the focus without doing anything: confirming there goes back to the races.
    engine::Handle<engine::Button> m_facebookButton;
    engine::Handle<engine::Button> m_nextButton;
    engine::Handle<engine::Object> m_track;
    engine::Handle<TextLocalize> m_title;
    engine::Handle<TextLocalize> m_proPrizeName;
    float m_popupSkinDelay = 0.5f;         // seconds
    float m_tweenMovementDuration = 0.2f;  // seconds

    const AddOnCupData* m_currentCupData = nullptr;
    std::shared_ptr<Race> m_currentRace;
    engine::Handle<engine::Box> m_contentParent;
    engine::Handle<QuellinDLCTrackSelectionBackgroundView> m_background;
    RaceStrip m_raceStrip{kOneCarRaceStrip};
    InputDelay m_inputDelay;
};

/// The seasonal campaign's track selection.
class LumbraeTrackSelectionView final : public AddOnTrackSelectionView {
public:
    static void Describe(engine::Schema<LumbraeTrackSelectionView>& p_schema);

    LumbraeTrackSelectionView();

protected:
    const AddOnCupData* ChooseCup() const override;
    /// Only the last race started can have earned one.
    const AddOnCupData::RaceData* DueRaceSkin() const override;
};

/// The track selection of the car-pack cup that the chooser picked.
class QuellinDLCTrackSelectionView final : public AddOnTrackSelectionView {
public:
    static void Describe(engine::Schema<QuellinDLCTrackSelectionView>& p_schema);

    QuellinDLCTrackSelectionView();

protected:
    /// The first cup when the chosen one is unknown.
    const AddOnCupData* ChooseCup() const override;
    /// The first of the cup's races whose paint is due.
    const AddOnCupData::RaceData* DueRaceSkin() const override;
};

}  // namespace velmora
