#pragma once

#include <string>
#include <vector>

#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/results/MarvekResultsPanels.h"

namespace velmora {

/// After a championship race: the player's badge and what the race gave each driver, then the season's standings.
class MarvekChampionshipResultsRewardsView : public MarvekResultsRewardsBase {
public:
    static constexpr int kOutOfFuelBadge = 4;

    static void Describe(engine::Schema<MarvekChampionshipResultsRewardsView>& p_schema);
    void Check(engine::CheckReport& p_report) const override;

    /// The drivers by what this race gave them, highest first; equal points keep the rivals' order, the player last.
    static std::vector<MarvekChampionshipSaveData::Racer> RaceRanking(const MarvekChampionshipSaveData& p_season,
                                                                      const std::string& p_raceId);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void ShowBadge(int p_position);
    void FillRankings(const std::string& p_raceId);
    void ShowTitles(const std::string& p_raceId);

    std::vector<engine::Handle<MarvekResultPositionTime>> m_playerPositions;
    engine::Handle<engine::Object> m_raceScoreItemsParent;
    engine::Handle<engine::Object> m_totalScoreItemsParent;
    std::vector<engine::Handle<MarvekRacerModelBinding>> m_raceScoreRows;
    std::vector<engine::Handle<MarvekRacerModelBinding>> m_totalScoreRows;
    engine::Handle<engine::ScrollView> m_raceScroll;
    engine::Handle<engine::ScrollView> m_totalScroll;
    engine::Handle<engine::Object> m_topRaceRankingArrow;
    engine::Handle<engine::Object> m_bottomRaceRankingArrow;
    engine::Handle<engine::Object> m_topTotalRankingArrow;
    engine::Handle<engine::Object> m_bottomTotalRankingArrow;
    engine::Handle<engine::Image> m_flag;
    engine::Handle<engine::Graphic> m_titleBg;
    engine::Handle<engine::Text> m_countryName;
    engine::Handle<engine::Text> m_raceScrollTitle;
    engine::Handle<engine::Text> m_totalScrollTitle;
};

}  // namespace velmora
