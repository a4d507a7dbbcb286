/*
 * Fills the screen shown after a championship race: the player's badge, the race's points and the
 * season's standings. OnCreate collects the rows of both tables once; OnEnable then picks the
 * badge, sorts and fills the tables, writes the titles, scrolls both lists to the top and returns
 * to page one. Points come from the current season's save data, read through Season(), so a season
 * must exist before the view is enabled. Update afterwards only keeps the scroll arrows in step
 * with the lists.
 */
#include "campaigns/driver/results/MarvekChampionshipResultsRewardsView.h"

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/rankings/MarvekRacerModelBinding.h"
#include "campaigns/driver/screens/MarvekTrackPanelView.h"
#include "core/roots/GxApplication.h"
#include "engine/assets/Node.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "race/GameManager.h"

namespace velmora {

namespace {

constexpr int kPodiumBadges = 3;
// The badge list holds places 1 to 3 at indexes 0 to 2, then this one, then kOutOfFuelBadge at 4.
constexpr int kOffPodiumBadge = 3;
// Same order as kColors: one DifficultyIndex picks both the name and the colour.
constexpr std::array<std::string_view, 3> kChampionshipDifficultyKeys{"championship_easy", "championship_medium",
                                                                      "championship_hard"};
constexpr std::array<std::string_view, 3> kColors{"#A26648", "#565E69", "#FEBB00"};

MarvekChampionshipSaveData& Season() {
    return *MarvekChampionshipSaveData::Current();
}

/// From 0; a season that somehow has no difficulty is shown as Easy's.
std::size_t DifficultyIndex() {
    const int difficulty = static_cast<int>(Season().CurrentChampionshipDifficulty);
    // Difficulties run from 1 to 3 and the tables from 0, so 3 gives index 2; 0 is clamped to 1
    // and gives 0.
    return static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1);
}

// A race that the racer has no entry for counts as 0 points, so the racer still appears in its
// table.
float ScoreIn(const MarvekChampionshipSaveData::Racer& p_racer, const std::string& p_raceId) {
    const auto entry = std::ranges::find(p_racer.ScoreByRace, p_raceId, &std::pair<std::string, float>::first);
    return entry == p_racer.ScoreByRace.end() ? 0.0f : entry->second;
}

// Row i shows racer i with place i + 1, so p_racers must come already sorted. Rows left over are
// cleared, and racers beyond the last row are not shown. The player is recognized by the same
// pilot object, not by name, so a rival with an equal name is not highlighted.
void Fill(const std::vector<engine::Handle<MarvekRacerModelBinding>>& p_rows,
          const std::vector<MarvekChampionshipSaveData::Racer>& p_racers, auto p_points, bool p_showScoreToSum) {
    const std::shared_ptr<MarvekPilot> player = Season().GetMarvekChampionshipPlayerData();
    for (std::size_t index = 0; index < p_rows.size(); ++index) {
        if (index >= p_racers.size()) {
            p_rows[index]->ClearScoreValues();
            continue;
        }
        const MarvekChampionshipSaveData::Racer& racer = p_racers[index];
        p_rows[index]->InitializePilotItemTrackSelection(static_cast<int>(index) + 1, racer.PilotData->Name,
                                                         racer.PilotData->Team, engine::RoundToInt(p_points(racer)),
                                                         racer.PilotData == player, p_showScoreToSum);
    }
}

}  // namespace

void MarvekChampionshipResultsRewardsView::Describe(engine::Schema<MarvekChampionshipResultsRewardsView>& p_schema) {
    using Self = MarvekChampionshipResultsRewardsView;
    p_schema.Base<MarvekResultsRewardsBase>();
    p_schema.Field("player_positions", &Self::m_playerPositions).Required();
    p_schema.Field("race_score_items_parent", &Self::m_raceScoreItemsParent).Required();
    p_schema.Field("total_score_items_parent", &Self::m_totalScoreItemsParent).Required();
    p_schema.Field("race_scroll", &Self::m_raceScroll).Required();
    p_schema.Field("total_scroll", &Self::m_totalScroll).Required();
    // The arrows may be left unset: ShowArrows skips a handle that is empty.
    p_schema.Field("top_race_ranking_arrow", &Self::m_topRaceRankingArrow);
    p_schema.Field("bottom_race_ranking_arrow", &Self::m_bottomRaceRankingArrow);
    p_schema.Field("top_total_ranking_arrow", &Self::m_topTotalRankingArrow);
    p_schema.Field("bottom_total_ranking_arrow", &Self::m_bottomTotalRankingArrow);
    p_schema.Field("flag", &Self::m_flag).Required();
    p_schema.Field("title_bg", &Self::m_titleBg).Required();
    p_schema.Field("country_name", &Self::m_countryName).Required();
    p_schema.Field("race_scroll_title", &Self::m_raceScrollTitle).Required();
    p_schema.Field("total_scroll_title", &Self::m_totalScrollTitle).Required();
}

std::vector<MarvekChampionshipSaveData::Racer> MarvekChampionshipResultsRewardsView::RaceRanking(
    const MarvekChampionshipSaveData& p_season, const std::string& p_raceId) {
    // Sorting works on a local list, so the season's own order stays as it is. With points 18, 25,
    // 18 the second racer comes first and the other two keep their order, which a plain sort would
    // not promise.
    std::vector<MarvekChampionshipSaveData::Racer> racers = p_season.GetRacersData();
    std::ranges::stable_sort(racers, std::ranges::greater(), [&](const MarvekChampionshipSaveData::Racer& p_racer) {
        return ScoreIn(p_racer, p_raceId);
    });
    return racers;
}

void MarvekChampionshipResultsRewardsView::OnCreate() {
    m_raceScoreRows = RowsBelow(m_raceScoreItemsParent);
    m_totalScoreRows = RowsBelow(m_totalScoreItemsParent);
}

void MarvekChampionshipResultsRewardsView::OnEnable() {
    GameManager& game = *GxApplication::Instance()->Game();
    game.NotifyResultsShown();
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    const std::string raceId = race ? race->ItemId : std::string();
    ShowBadge(game.PlayerPosition());
    FillRankings(raceId);
    ShowTitles(raceId);
    m_raceScroll->SetVerticalPosition(1.0f);
    m_totalScroll->SetVerticalPosition(1.0f);
    // Resets to page one, since an earlier showing may have ended on page two.
    OnBackButtonClick();
}

void MarvekChampionshipResultsRewardsView::Update() {
    ShowArrows(m_topRaceRankingArrow, m_bottomRaceRankingArrow, m_raceScroll->VerticalPosition());
    ShowArrows(m_topTotalRankingArrow, m_bottomTotalRankingArrow, m_totalScroll->VerticalPosition());
}

// Running out of fuel outranks the place. Otherwise place 2 gives index 1 and its podium badge,
// while place 7, or a place below 1, falls to the off-podium badge, which is then given the
// number. If the list is too short for the chosen index, no badge is shown.
void MarvekChampionshipResultsRewardsView::ShowBadge(int p_position) {
    for (const engine::Handle<MarvekResultPositionTime>& badge : m_playerPositions) {
        badge->GetObject().SetActive(false);
    }
    const int index = p_position - 1;
    const int badge = StaticData::Marvek::OutOfFuel         ? kOutOfFuelBadge
                      : index >= 0 && index < kPodiumBadges ? index
                                                            : kOffPodiumBadge;
    if (badge < std::ssize(m_playerPositions)) {
        const MarvekResultPositionTime& shown = *m_playerPositions.at(static_cast<std::size_t>(badge));
        shown.GetObject().SetActive(true);
        if (badge == kOffPodiumBadge) {
            shown.SetOffPodiumPosition(p_position);
        }
    }
}

void MarvekChampionshipResultsRewardsView::FillRankings(const std::string& p_raceId) {
    Fill(
        m_raceScoreRows, RaceRanking(Season(), p_raceId),
        [&](const MarvekChampionshipSaveData::Racer& p_racer) { return ScoreIn(p_racer, p_raceId); }, true);
    std::vector<MarvekChampionshipSaveData::Racer> standings = Season().GetRacersData();
    std::ranges::stable_sort(standings, std::ranges::greater(), &MarvekChampionshipSaveData::Racer::TotalScore);
    Fill(
        m_totalScoreRows, standings,
        [](const MarvekChampionshipSaveData::Racer& p_racer) { return p_racer.TotalScore; }, false);
}

void MarvekChampionshipResultsRewardsView::ShowTitles(const std::string& p_raceId) {
    const std::string difficulty =
        engine::ToUpper(TextLocalization::Localize(kChampionshipDifficultyKeys.at(DifficultyIndex())));
    const auto mode = MarvekChampionshipGameModeData::Instance();
    // The event index counts from 0, so index 4 is shown as race 5; without a championship mode
    // the title says race 1.
    const int raceNumber = (mode ? mode->CurrentChampionshipEventIndex : 0) + 1;
    m_raceScrollTitle->SetText(
        fmt::format("{} - {}", difficulty, engine::Format(TextLocalization::Localize("grand_prix"), raceNumber)));
    m_totalScrollTitle->SetText(difficulty);
    m_titleBg->SetColor(engine::Node::Scalar(std::string(kColors.at(DifficultyIndex()))).AsColor());
    const std::shared_ptr<engine::Texture> flag = FlagOfRace(p_raceId);
    m_flag->SetTexture(flag);
    // Hidden when the race has no flag picture; a later race with one switches it back on.
    m_flag->GetObject().SetActive(flag != nullptr);
    const std::shared_ptr<Race>& race = StaticData::GetRace();
    m_countryName->SetText(engine::ToUpper(TextLocalization::Localize(race ? race->ItemName : p_raceId)));
}

void MarvekChampionshipResultsRewardsView::Check(engine::CheckReport& p_report) const {
    for (const engine::Handle<engine::Object>& table : {m_raceScoreItemsParent, m_totalScoreItemsParent}) {
        if (table) {
            MarvekRacerModelBinding::CheckRowsOfEveryDriver(*table, p_report);
        }
    }
}

}  // namespace velmora
