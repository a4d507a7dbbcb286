/*
 * Describes the career's chapters, with their races, strategy cards and marks, and finds races and
 * drivers by name. Loading drops empty entries from a chapter's race list, and the later checks
 * and lookups go through that list. A race's driver is found in two steps: a fixed table and a
 * fallback turn the race id into an enum value, and the name of that value is then looked up in
 * the pilot list.
 */
#include "campaigns/driver/career/MarvekCareerTimeline.h"

#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

namespace {

// A minimum: `Check` accepts more cards than this.
constexpr std::size_t kCardsPerRace = 3;

MarvekChoicePilot PlayerPilotOf(std::string_view p_raceId) {
    using enum MarvekChoicePilot;
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program, so a key made from a temporary string must not be added.
    static const std::map<std::string_view, MarvekChoicePilot> kPilotByRace{
        {"chapter1_detroit", Marvek_Pradell_1_2},         {"chapter1_estoril", Marvek_Pradell_1_2},
        {"chapter1_quorvel", Marvek_Pradell_1_2},         {"chapter1_jacarepagua", Marvek_Pradell_1_1},
        {"chapter1_kyalami", Marvek_Pradell_1_1},         {"chapter1_monaco", Marvek_Pradell_1_2},
        {"chapter1_spa_francochamp", Marvek_Pradell_1_1}, {"chapter2_detroit", Marvek_Pradell_2_1},
        {"chapter2_estoril", Marvek_Pradell_2_1},         {"chapter2_hungaroring", Marvek_Pradell_2_1},
        {"chapter2_jacarepagua", Marvek_Pradell_2_1},     {"chapter2_jerez", Marvek_Pradell_2_1},
        {"chapter2_monaco", Marvek_Pradell_2_2},          {"chapter2_monza", Marvek_Pradell_2_2},
        {"chapter2_spa_francochamp", Marvek_Pradell_2_1}, {"chapter2_suzuka", Marvek_Pradell_2_2}};
    // The table goes first and needs the exact id, so a row in it overrides the fallback below.
    if (const auto listed = kPilotByRace.find(p_raceId); listed != kPilotByRace.end()) {
        return listed->second;
    }
    // Looks for the chapter anywhere in the id. Whatever is neither in the table nor of chapter 3
    // or 4 gets `Marvek_Pradell_3_2`, so a new race of chapter 1 or 2 needs its own row to get one
    // of that chapter's drivers.
    const bool isMidCareer = engine::Contains(p_raceId, "chapter3") || engine::Contains(p_raceId, "chapter4");
    return isMidCareer ? Marvek_Pradell_3_1 : Marvek_Pradell_3_2;
}

}  // namespace

void UpgradeCardValues::Describe(engine::Schema<UpgradeCardValues>& p_schema) {
    p_schema.Field("type", &UpgradeCardValues::Type).Required();
    p_schema.Field("value", &UpgradeCardValues::Value).Required();
}

void MarvekSeasonUpgrade::Describe(engine::Schema<MarvekSeasonUpgrade>& p_schema) {
    p_schema.Field("card_id", &MarvekSeasonUpgrade::CardID).Required();
    p_schema.Field("card_title_key", &MarvekSeasonUpgrade::CardTitleKey);
    p_schema.Field("card_tagline_key", &MarvekSeasonUpgrade::CardTaglineKey);
    p_schema.Field("card_description_key", &MarvekSeasonUpgrade::CardDescriptionKey);
    p_schema.Field("small_sprite", &MarvekSeasonUpgrade::SmallSprite);
    p_schema.Field("upgrade_numbers", &MarvekSeasonUpgrade::UpgradeNumbers);
    p_schema.Field("is_recommended", &MarvekSeasonUpgrade::IsRecommended);
    p_schema.Field("icon_to_use", &MarvekSeasonUpgrade::IconToUse);
}

void RaceTimelineEvent::Describe(engine::Schema<RaceTimelineEvent>& p_schema) {
    p_schema.Field("race_name", &RaceTimelineEvent::RaceName).Required();
    p_schema.Field("pradells_mark_events", &RaceTimelineEvent::PradellsMarkEvents);
    p_schema.Field("card_list", &RaceTimelineEvent::CardList);
    p_schema.Field("pilot", &RaceTimelineEvent::Pilot);
    p_schema.Field("has_splash_after_race", &RaceTimelineEvent::HasSplashAfterRace);
}

void MarvekCareerTimeline::Describe(engine::Schema<MarvekCareerTimeline>& p_schema) {
    p_schema.Field("event_list", &MarvekCareerTimeline::EventList);
}

void MarvekCareerTimeline::OnLoaded(const engine::Node& /*p_source*/) {
    // `Check` and `CheckCareerContent` dereference the races without a null test and rely on this.
    // It also closes the gaps, so an index into the list counts only real races.
    std::erase(EventList, nullptr);
}

void MarvekCareerTimeline::Check(engine::CheckReport& p_report) const {
    for (const std::shared_ptr<RaceTimelineEvent>& race : EventList) {
        // Too few cards are reported at the chapter, while a missing text is reported at the card
        // or mark that names it.
        if (race->CardList.size() < kCardsPerRace) {
            p_report.Add(Where(), fmt::format("\"{}\" needs {} strategy cards", race->RaceName, kCardsPerRace));
        }
        // Runs once for each race that lists the card, so a shared card's texts are looked up
        // repeatedly, unlike in `CheckCareerContent`, which collects the cards first.
        for (const std::shared_ptr<MarvekSeasonUpgrade>& card : race->CardList) {
            for (const std::string* key : {&card->CardTitleKey, &card->CardTaglineKey, &card->CardDescriptionKey}) {
                TextLocalization::CheckKey(*key, card->Where(), p_report);
            }
        }
        for (const auto& mark : race->PradellsMarkEvents) {
            TextLocalization::CheckKey(mark->LocalizationKey, mark->Where(), p_report);
        }
    }
}

std::shared_ptr<RaceTimelineEvent> MarvekCareerTimeline::GetRaceEvent(std::string_view p_raceId) const {
    return Lists::FindBy(EventList, &RaceTimelineEvent::RaceName, p_raceId);
}

PradellsMarkList MarvekCareerTimeline::GetPradellsMarksEventsForRace(std::string_view p_raceId) const {
    const std::shared_ptr<RaceTimelineEvent> event = GetRaceEvent(p_raceId);
    // Returns a list of its own, so changing it leaves the race's list alone. An unknown race
    // gives an empty one, which looks the same as a race without marks.
    return event ? event->PradellsMarkEvents : PradellsMarkList();
}

void MarvekCareerPilotDataList::Describe(engine::Schema<MarvekCareerPilotDataList>& p_schema) {
    p_schema.Field("marvek_pilot_list", &MarvekCareerPilotDataList::MarvekPilotList);
}

std::shared_ptr<MarvekPilot> MarvekCareerPilotDataList::GetMarvekPilotByName(std::string_view p_name) const {
    // For the lookup by race to work, the `Name` in the data has to be spelled like the enum
    // value, not like a name for display.
    return Lists::FindBy(MarvekPilotList, &MarvekPilot::Name, p_name);
}

std::shared_ptr<MarvekPilot> MarvekCareerPilotDataList::GetMarvekPilotByRace(std::string_view p_raceId) const {
    // "chapter1_monaco" is in the table as `Marvek_Pradell_1_2`, so the pilot with that name is
    // returned. The result is null when the list has no such pilot, and callers have to test for
    // it.
    return GetMarvekPilotByName(engine::EnumName(PlayerPilotOf(p_raceId)));
}

}  // namespace velmora
