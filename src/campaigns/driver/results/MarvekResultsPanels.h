#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "menus/race_ui/RaceTexts.h"

namespace engine {
class Graphic;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace velmora {

class MarvekRacerModelBinding;
class UINavContext;
class UINavControl;

/// The player's finishing badge: one of the podium, any other place, or running dry.
class MarvekResultPositionTime : public engine::Component {
public:
    static constexpr float kNewRecordDelay = 0.75f;  // seconds

    static void Describe(engine::Schema<MarvekResultPositionTime>& p_schema);

    /// The player's own place, from 1.
    void SetOffPodiumPosition(int p_position) const;
    void SetOutOfFuelPodiumPosition() const;

private:
    void OnEnable() override;
    engine::Routine ShowNewRecord();

    TimeFields m_time;
    PositionFields m_position;
    bool m_outOfFuelTag = false;
    engine::Handle<engine::Object> m_newRecord;
};

/// Scrolls a ranking with the right stick.
class MarvekRankingScrollController : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekRankingScrollController>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::ScrollView> m_scoreRect;
    float m_scrollerSpeed = 0.5f;  // of the whole list, each second
};

/// What the two panels after a driver-campaign race share: two pages of buttons, and arrows on a scrolled ranking.
class MarvekResultsRewardsBase : public engine::Component {
public:
    static constexpr float kArrowMargin = 0.025f;

    static void Describe(engine::Schema<MarvekResultsRewardsBase>& p_schema);

    /// To the second page, where the race can be left.
    void OnNextButtonClick();
    /// Back to the first page.
    void OnBackButtonClick();

    /// A ranking's arrows: the top one while rows lie above, the bottom one while rows lie below.
    static void ShowArrows(const engine::Handle<engine::Object>& p_top, const engine::Handle<engine::Object>& p_bottom,
                           float p_position);

protected:
    void ShowPage(const std::vector<engine::Handle<UINavControl>>& p_row, engine::Handle<UINavControl> p_focus);
    virtual const std::vector<engine::Handle<UINavControl>>& FirstPageRow() const { return m_navRowsScreenOne; }
    /// The ranking's rows, filled in order; the rows below the field keep their looks.
    static std::vector<engine::Handle<MarvekRacerModelBinding>> RowsBelow(
        const engine::Handle<engine::Object>& p_parent);

    engine::Handle<UINavControl> m_nextButtonRegular;
    engine::Handle<UINavControl> m_nextButtonLeave;
    engine::Handle<UINavContext> m_uiNavContext;
    std::vector<engine::Handle<UINavControl>> m_navRowsScreenOne;
    std::vector<engine::Handle<UINavControl>> m_navRowsScreenTwo;
    /// What each page shows besides the rankings, its buttons among it.
    engine::Handle<engine::Object> m_pageOne;
    engine::Handle<engine::Object> m_pageTwo;
};

/// After a career race: the player's badge, the race's ranking of the career's drivers, and the race's marks.
class MarvekCareerResultsRewardsView : public MarvekResultsRewardsBase {
public:
    static void Describe(engine::Schema<MarvekCareerResultsRewardsView>& p_schema);

    void UpdateRankingScroll(engine::Vec2 p_position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void ShowBadge(int p_position);
    void FillRanking(int p_position);
    void ShowMarks();
    void ShowLabels();

    engine::Handle<engine::Object> m_raceItemsParent;
    std::vector<engine::Handle<MarvekRacerModelBinding>> m_marvekRacerModelBindingList;
    engine::Handle<engine::ScrollView> m_rankingScroll;
    float m_shownScrollPosition = -1.0f;
    engine::Handle<engine::Object> m_topRankingArrow;
    engine::Handle<engine::Object> m_bottomRankingArrow;
    std::vector<engine::Handle<engine::Object>> m_marksChecks;
    std::vector<engine::Handle<engine::Text>> m_marksTitles;
    std::vector<engine::Handle<MarvekResultPositionTime>> m_playerPositions;
    engine::Handle<engine::Text> m_raceNumber;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Image> m_flag;
    engine::Handle<engine::Graphic> m_titleBg;
    engine::Handle<engine::Graphic> m_rankingBg;
};

}  // namespace velmora
