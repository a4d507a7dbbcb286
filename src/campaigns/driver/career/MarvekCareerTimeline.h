#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaigns/driver/MarvekPilot.h"
#include "engine/assets/Asset.h"
#include "progression/items/UpgradeType.h"

namespace engine {
class Texture;
}

namespace velmora {

namespace PradellsMarks {
class PradellsMarkEvent;
}

using PradellsMarkList = std::vector<std::shared_ptr<PradellsMarks::PradellsMarkEvent>>;
/// A card improves the same figures as an upgrade does.
using MarvekUpgradeType = UpgradeType;

struct UpgradeCardValues {
    static void Describe(engine::Schema<UpgradeCardValues>& p_schema);

    MarvekUpgradeType Type{};
    double Value = 0.0;
};

/// A strategy card: the set-up that the player chooses for one race.
struct MarvekSeasonUpgrade : engine::Asset {
    enum class Icon { Steering, Fuel, TopSpeed };

    static void Describe(engine::Schema<MarvekSeasonUpgrade>& p_schema);

    std::string CardID;
    std::string CardTitleKey;
    std::string CardTaglineKey;
    std::string CardDescriptionKey;
    std::shared_ptr<engine::Texture> SmallSprite;
    std::vector<UpgradeCardValues> UpgradeNumbers;
    bool IsRecommended = false;
    Icon IconToUse = Icon::Steering;
};

/// The driver at each stage of his career. A value's name is a pilot's name.
enum class MarvekChoicePilot {
    Marvek_Pradell_1_1,
    Marvek_Pradell_1_2,
    Marvek_Pradell_2_1,
    Marvek_Pradell_2_2,
    Marvek_Pradell_3_1,
    Marvek_Pradell_3_2
};

/// One race of the career or of a championship.
struct RaceTimelineEvent : engine::Asset {
    static void Describe(engine::Schema<RaceTimelineEvent>& p_schema);

    /// The race's id.
    std::string RaceName;
    PradellsMarkList PradellsMarkEvents;
    std::vector<std::shared_ptr<MarvekSeasonUpgrade>> CardList;
    MarvekChoicePilot Pilot{};
    bool HasSplashAfterRace = false;
};

/// One chapter of the career.
struct MarvekCareerTimeline : engine::Asset {
    static void Describe(engine::Schema<MarvekCareerTimeline>& p_schema);

    std::vector<std::shared_ptr<RaceTimelineEvent>> EventList;

    const std::vector<std::shared_ptr<RaceTimelineEvent>>& GetAllRacesEvent() const { return EventList; }
    std::shared_ptr<RaceTimelineEvent> GetRaceEvent(std::string_view p_raceId) const;
    /// None for a race of another chapter.
    PradellsMarkList GetPradellsMarksEventsForRace(std::string_view p_raceId) const;

    void OnLoaded(const engine::Node& p_source) override;
    /// Each race has its cards, and they and its marks have their texts.
    void Check(engine::CheckReport& p_report) const override;
};

/// The drivers of the career.
struct MarvekCareerPilotDataList : engine::Asset {
    static void Describe(engine::Schema<MarvekCareerPilotDataList>& p_schema);

    std::vector<std::shared_ptr<MarvekPilot>> MarvekPilotList;

    /// The first with that name, or null.
    std::shared_ptr<MarvekPilot> GetMarvekPilotByName(std::string_view p_name) const;
    /// The player's pilot in a career race.
    std::shared_ptr<MarvekPilot> GetMarvekPilotByRace(std::string_view p_raceId) const;
};

}  // namespace velmora
