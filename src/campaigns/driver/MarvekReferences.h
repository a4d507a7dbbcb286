#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "campaigns/driver/championship/MarvekChampionshipData.h"
#include "campaigns/driver/championship/MarvekChampionshipPilotDataList.h"

namespace velmora {

/// The circuits' flags, and how many loading tips the driver campaign has.
struct MarvekExtraTrackData : engine::Asset {
    struct TrackExtraComponents {
        static void Describe(engine::Schema<TrackExtraComponents>& p_schema);

        std::string RaceName;
        std::shared_ptr<engine::Texture> FlagSprite;
    };

    static void Describe(engine::Schema<MarvekExtraTrackData>& p_schema);

    std::vector<TrackExtraComponents> RacesExtraComponents;
    int TipsRangeBoth = 0;
    int TipsRangeStory = 0;
    int TipsRangeChampionship = 0;

    /// An unknown name is logged as an error, and has no flag.
    TrackExtraComponents GetTrackExtraComponentsByRaceName(std::string_view p_raceName) const;

    void OnLoaded(const engine::Node& p_source) override;
    /// Each tip that the counts name must have its text in every language.
    void Check(engine::CheckReport& p_report) const override;
};

/// All of the driver campaign's data. It is an asset, because a profile is made from it before any scene is there.
struct MarvekReferences : engine::Asset {
    static void Describe(engine::Schema<MarvekReferences>& p_schema);
    static std::shared_ptr<MarvekReferences> Instance();

    /// One for each chapter.
    std::vector<std::shared_ptr<MarvekCareerTimeline>> CarrerTimelines;
    std::shared_ptr<MarvekExtraTrackData> ExtraTrackData;
    std::shared_ptr<MarvekChampionshipTracksHolder> ChampionshipEasy;
    std::shared_ptr<MarvekChampionshipTracksHolder> ChampionshipMedium;
    std::shared_ptr<MarvekChampionshipTracksHolder> ChampionshipHard;
    std::shared_ptr<MarvekCareerPilotDataList> CareerPilotDataList;
    std::shared_ptr<MarvekChampionshipPilotDataList> ChampionshipPilotDataList;

    /// Null for `None`.
    std::shared_ptr<MarvekChampionshipTracksHolder> GetChampionshipHolderByDifficulty(
        ChampionshipDifficulty p_difficulty) const;
    /// The timeline of the career's current chapter.
    const MarvekCareerTimeline& GetCurrentTimeline() const;
    /// The career race that is being run, or null.
    std::shared_ptr<RaceTimelineEvent> GetCurrentCareerEvent() const;

    void Check(engine::CheckReport& p_report) const override;
};

namespace MarvekUpgradeApplier {

/// A strategy card of the current race. Null outside the driver campaign, and when the race has no such card.
std::shared_ptr<MarvekSeasonUpgrade> GetCard(int p_cardIndex);

}  // namespace MarvekUpgradeApplier

}  // namespace velmora
