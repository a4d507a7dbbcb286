/*
 * Tests the career's content against limits that its screens, races and saves put on it, and adds
 * each broken rule to the report instead of stopping at the first. `CheckCareerContent` walks the
 * chapters in order: each race is checked with its marks, then the chapter as a whole for its
 * marks and splashes. Cards are gathered on the way and checked once at the end, followed by the
 * driver's spoken lines. The helpers keep no state between calls and share only the report.
 */
#include "campaigns/driver/career/CareerContentCheck.h"

#include <set>

#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/marks/PradellsMarkEvents.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "menus/race_ui/hud/SpeechController.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/items/TrackSummary.h"
#include "progression/localization/TextLocalization.h"

namespace velmora {

namespace {

using namespace PradellsMarks;

/// The track selection's strip cannot scroll to the last of exactly five buttons.
constexpr std::size_t kUnscrollableButtons = 5;
/// Rows of marks on the track selection's race panel; unused ones are hidden.
constexpr std::size_t kMarkRows = 4;
/// In the last chapter, the story button right of this race opens the closing splash.
constexpr std::size_t kFirstRaceOfClosingSplash = 3;

// Cuts after the last underscore, so "chapter1_spa_francochamp" gives "francochamp", and flags are
// listed under such short names. Text without an underscore comes back whole.
std::string_view LastPart(std::string_view p_id) {
    const std::size_t underscore = p_id.rfind('_');
    return underscore == std::string_view::npos ? p_id : p_id.substr(underscore + 1);
}

/// "chapter1_monaco" tells its story under "season1_monaco_chapter1".
std::string SeasonTextKey(std::string_view p_raceId) {
    // Cuts at the first underscore, unlike `LastPart`, so a circuit of several words stays whole:
    // "chapter1_spa_francochamp" becomes "season1_spa_francochamp_chapter1".
    const std::size_t underscore = p_raceId.find('_');
    // An id without a chapter part keeps the trailing underscore: "monaco" gives
    // "season1_monaco_".
    if (underscore == std::string_view::npos) {
        return fmt::format("season1_{}_", p_raceId);
    }
    // The "season1" prefix is fixed and does not follow the chapter: "chapter2_jerez" gives
    // "season1_jerez_chapter2".
    return fmt::format("season1_{}_{}", p_raceId.substr(underscore + 1), p_raceId.substr(0, underscore));
}

// `Exact` belongs here as well, because a count that equals its target now can still grow past it
// before the race ends.
bool IsUpperLimit(AchieveRule p_rule) {
    return p_rule == AchieveRule::Exact || p_rule == AchieveRule::Less || p_rule == AchieveRule::ExactOrLess;
}

void CheckMark(const PradellsMarkEvent& p_mark, engine::CheckReport& p_report) {
    const auto fault = [&](std::string_view p_text) {
        p_report.Add(p_mark.Where(), fmt::format("mark \"{}\" {}", p_mark.UniqueID, p_text));
    };
    // The kind of mark decides which rules apply, so the order matters: these two kinds are
    // reported and left, and the coin mark below returns before the rule about the race's end can
    // reach it.
    if (dynamic_cast<const PerfectStartPradellsMark*>(&p_mark) ||
        dynamic_cast<const RecommendedUpgradeCardPradellsMark*>(&p_mark)) {
        fault("can never be achieved: no race reports a start or a card to it");
        return;
    }
    if (dynamic_cast<const GetAllBoostCoinsPradellsMark*>(&p_mark)) {
        if (p_mark.Rule != AchieveRule::None && p_mark.Rule != AchieveRule::Less) {
            fault("would be achieved without a coin: the all-coins rule must be none or less");
        }
        return;
    }
    // A place or a collision count is only known at the end, and a count that must stay low may still grow.
    const bool knownAtTheEnd =
        dynamic_cast<const FinishingPlacePradellsMark*>(&p_mark) || dynamic_cast<const CollisionPradellsMark*>(&p_mark);
    // Being counted per lap excuses a mark only from the upper-limit half of the test below, not
    // from the half about places and collisions. For example, a `Less` mark without a lap rule is
    // reported unless `OnlyCheckAtTheEnd` is set, while the same rule counted per lap passes if it
    // is no place or collision mark.
    const bool perLap = dynamic_cast<const PradellsMarkEventWithLapRule*>(&p_mark) != nullptr;
    if ((knownAtTheEnd || (!perLap && IsUpperLimit(p_mark.Rule))) && !p_mark.OnlyCheckAtTheEnd) {
        fault("would be decided before the race ends: set only_check_at_the_end");
    }
}

void CheckCard(const MarvekSeasonUpgrade& p_card, engine::CheckReport& p_report) {
    std::vector<UpgradeType> types;
    for (const UpgradeCardValues& entry : p_card.UpgradeNumbers) {
        types.push_back(entry.Type);
    }
    std::vector<UpgradeType> expected;
    // Starts at 1, so the type with the value 0 must not be on a card.
    for (std::size_t type = 1; type < kUpgradeTypeCount; ++type) {
        expected.push_back(static_cast<UpgradeType>(type));
    }
    // Comparing whole lists catches a missing, repeated or misplaced type at once. If the type
    // count were 4, the list would have to be 1, 2, 3, and both 1, 3, 2 and 1, 2, 2 would be
    // reported.
    if (types != expected) {
        p_report.Add(p_card.Where(), fmt::format("card \"{}\" must list the {} upgrade types once each, in their order",
                                                 p_card.CardID, expected.size()));
    }
}

void CheckFlag(const MarvekExtraTrackData& p_flags, std::string_view p_key, const engine::Location& p_where,
               engine::CheckReport& p_report) {
    const auto& entries = p_flags.RacesExtraComponents;
    const auto found = std::ranges::find(entries, p_key, &MarvekExtraTrackData::TrackExtraComponents::RaceName);
    // An entry without a sprite is reported like a missing entry. The location is the one passed
    // in, which for `CheckRace` is the race that needs the flag, not the flag list.
    if (found == entries.end() || !found->FlagSprite) {
        p_report.Add(p_where, fmt::format("there is no flag under \"{}\"", p_key));
    }
}

// Carries on after a fault, so one run reports all that is wrong with the race. The driver is
// matched by the name of his enum value, which must equal the `Name` of an entry in the career's
// pilot list.
void CheckRace(const RaceTimelineEvent& p_race, const MarvekReferences& p_references, engine::CheckReport& p_report) {
    const std::string& id = p_race.RaceName;
    const std::shared_ptr<Race> item = GameItemContainer::MarvekInstance().GetRaceById(id);
    if (!item) {
        // Without an item there is no display name to test, so only the two checks that need it
        // are skipped.
        p_report.Add(p_race.Where(), fmt::format("\"{}\" is not a race of the campaign's container", id));
    } else {
        TextLocalization::CheckKey(item->ItemName, p_race.Where(), p_report);
        // The strip's button looks its flag up by the name, the panel by the id.
        CheckFlag(*p_references.ExtraTrackData, LastPart(item->ItemName), p_race.Where(), p_report);
    }
    if (!HasTrack(id)) {
        p_report.Add(p_race.Where(), fmt::format("\"{}\" has no track", id));
    }
    CheckFlag(*p_references.ExtraTrackData, LastPart(id), p_race.Where(), p_report);
    TextLocalization::CheckKey(SeasonTextKey(id), p_race.Where(), p_report);
    // The track selection hands the player this driver, and with him his car.
    if (const std::string_view pilot = engine::EnumName(p_race.Pilot);
        !p_references.CareerPilotDataList->GetMarvekPilotByName(pilot)) {
        p_report.Add(p_race.Where(), fmt::format("\"{}\" is driven by {}, who is not a career driver", id, pilot));
    }
    // Four marks still fit, and a fifth is reported.
    if (p_race.PradellsMarkEvents.size() > kMarkRows) {
        p_report.Add(p_race.Where(), fmt::format("\"{}\" has more marks than the race panel's {} rows", id, kMarkRows));
    }
    for (const auto& mark : p_race.PradellsMarkEvents) {
        CheckMark(*mark, p_report);
    }
}

void CheckSplashes(const MarvekCareerTimeline& p_chapter, std::size_t p_chapterIndex, bool p_isLast,
                   engine::CheckReport& p_report) {
    const auto& races = p_chapter.GetAllRacesEvent();
    std::vector<std::size_t> splashes;
    // Indices are collected in rising order, and the test of the last chapter below relies on
    // `front()` being the smallest.
    for (std::size_t index = 0; index < races.size(); ++index) {
        if (races[index]->HasSplashAfterRace) {
            splashes.push_back(index);
        }
    }
    const std::size_t chapter = p_chapterIndex + 1;
    // Each race takes one button and each splash one more, so five races without a splash are
    // reported just as four races with one are. Totals of four or six pass.
    if (races.size() + splashes.size() == kUnscrollableButtons) {
        p_report.Add(p_chapter.Where(), fmt::format("chapter {} has {} buttons of races and stories, which its strip "
                                                    "cannot scroll through: add or take away a race",
                                                    chapter, kUnscrollableButtons));
    }
    // A chapter before the last may have no splash or one, after whichever race. The return keeps
    // the last chapter's stricter rule away from it.
    if (!p_isLast) {
        if (splashes.size() > 1) {
            p_report.Add(p_chapter.Where(),
                         fmt::format("chapter {} has {} splashes, but shows only one", chapter, splashes.size()));
        }
        return;
    }
    const bool opens = !splashes.empty() && splashes.front() == 0;
    const std::size_t closing =
        std::ranges::count_if(splashes, [](std::size_t p_index) { return p_index >= kFirstRaceOfClosingSplash; });
    // Splashes at indices 0 and 3 pass. With 0 and 2 there is no closing one, and with 0, 3 and 5
    // there are two. Indices 0, 1 and 3 satisfy the first two conditions, and only the size test
    // catches the extra splash.
    if (!opens || closing != 1 || splashes.size() != 2) {
        p_report.Add(p_chapter.Where(),
                     fmt::format("chapter {} needs a splash after its first race and one after a race from number {} "
                                 "on, and no other",
                                 chapter, kFirstRaceOfClosingSplash + 1));
    }
}

/// The career's driver speaks lines of his own, whatever car he drives.
void CheckSpeech(const engine::Location& p_where, engine::CheckReport& p_report) {
    // Casting every number below the count relies on the speech types being numbered from 0
    // without gaps.
    for (std::size_t type = 0; type < SpeechController::kSpeechTypeCount; ++type) {
        for (const std::string& key :
             SpeechController::KeysFor(static_cast<SpeechController::SpeechType>(type), "", true)) {
            TextLocalization::CheckKey(key, p_where, p_report);
        }
    }
}

}  // namespace

void CheckCareerContent(const MarvekReferences& p_references, engine::CheckReport& p_report) {
    // A card may be shared by several races, and the set makes sure it is checked once. The
    // pointers don't own the cards, which the races keep alive. The set sorts by address, so the
    // order in which cards are reported is not fixed.
    std::set<const MarvekSeasonUpgrade*> cards;
    const auto& chapters = p_references.CarrerTimelines;
    for (std::size_t index = 0; index < chapters.size(); ++index) {
        const MarvekCareerTimeline& chapter = *chapters[index];
        std::size_t marks = 0;
        for (const auto& race : chapter.GetAllRacesEvent()) {
            CheckRace(*race, p_references, p_report);
            marks += race->PradellsMarkEvents.size();
            for (const auto& card : race->CardList) {
                cards.insert(card.get());
            }
        }
        // `GetSeasonPercentage` gives half of its 100 for marks, and without any that half stays
        // 0, so the chapter would stop at 50.
        if (marks == 0) {
            p_report.Add(chapter.Where(),
                         fmt::format("chapter {} needs a mark, or its completion cannot be counted", index + 1));
        }
        CheckSplashes(chapter, index, index + 1 == chapters.size(), p_report);
    }
    for (const MarvekSeasonUpgrade* card : cards) {
        CheckCard(*card, p_report);
    }
    // Speech belongs to no single chapter, so its faults are reported at the first one. Without
    // chapters there is no location to give, and the check is left out.
    if (!chapters.empty()) {
        CheckSpeech(chapters.front()->Where(), p_report);
    }
}

}  // namespace velmora
