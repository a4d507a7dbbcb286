/*
 * Breaks the game's own content one edit at a time and verifies that the content checks report the
 * fault. Each row of the table names a check function, a file, a regular expression with its
 * replacement, and the message to expect. The single parameterised test applies the edit to the
 * sound file, writes the result into the content that the test uses and then runs the row's check.
 * The check functions bring data assets, scenes and templates under one signature, and they load
 * inside the call, so they must run after the edit is written.
 */
#include <regex>

#include "campaigns/driver/championship/ChampionshipContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/platform/Files.h"
#include "engine/scene/Registry.h"
#include "progression/checks/ContentChecks.h"
#include "road/tracks/CityTheme.h"
#include "support/GameTest.h"

namespace velmora {

namespace {

using engine::CheckReport;

// Each case applies only the part of velmora-check that should find its fault; all of it takes seconds.

void CheckRace(CheckReport& p_report) {
    // The checks of a race need the built scene, since they look at how its parts fit together.
    // One edit, for example, sets the laps to 1 and puts two coins side by side at the same
    // distance: a car can take one of them on each lap, so 2 laps are needed and the track is at
    // fault.
    const auto scene = engine::Scenes::Build("atacama_02");
    for (const auto& check : engine::Registry::Instance().SceneChecks()) {
        check(*scene, p_report);
    }
}

// Loads the asset as its base type, so Check runs the rules of whatever kind of data the name
// stands for. The load has to happen here, not ahead of the test, or the edited file would not be
// the one that is read.
void CheckData(CheckReport& p_report, std::string_view p_name) {
    engine::Assets::Load<engine::Asset>(p_name)->Check(p_report);
}

// A theme is judged by where its scenery may stand. Lowering the near limit of the dunes from 50
// to 5 lets them reach onto the road, and so does making boulders passable that are wider than
// their distance allows.
void CheckTheme(CheckReport& p_report) {
    engine::Assets::Load<CityTheme>("atacama")->Check(p_report);
}

// A challenge is compared with the race it is based on, so asking for 20 rivals is a fault only
// because that race has fewer.
void CheckChallenges(CheckReport& p_report) {
    CheckData(p_report, "challenges/DC_Race_1");
}

// Covers what one chapter can tell about itself, such as a race that needs 3 strategy cards. Rules
// that span several files belong to CheckCareerRules.
void CheckCareer(CheckReport& p_report) {
    CheckData(p_report, "driver/chapter_1");
}

// Starts from the campaign's references and from there reaches chapters, marks, cards, drivers and
// texts, which is why the rows that use it edit many different files. Deleting a race from chapter
// 3, for instance, leaves a strip of 5 buttons, and removing a line of speech leaves a driver
// silent.
void CheckCareerRules(CheckReport& p_report) {
    CheckData(p_report, "MarvekReferences");
}

// The names in a group of rivals must be those of career drivers, so a name that nobody bears is
// reported.
void CheckCareerRivals(CheckReport& p_report) {
    CheckData(p_report, "rivals/career_1");
}

// Teams, rival names, cars and the triggers that unlock them are checked together, as they depend
// on each other. A locked car must be the first reward of exactly one trigger: deleting its
// trigger gives 0, and pointing a second trigger at a car that already has one is a fault too.
void CheckPilots(CheckReport& p_report) {
    CheckData(p_report, "driver/championship_pilots");
}

// Builds a championship race because its rules show only there: the rows that use it leave the
// track alone and edit the rivals' files, and the scene's checks must still notice. A group with
// an amount of 7 breaks the field, which needs 19 groups of one car.
void CheckChampionshipRace(CheckReport& p_report) {
    const auto scene = engine::Scenes::Build("chapter1_kyalami");
    for (const auto& check : engine::Registry::Instance().SceneChecks()) {
        check(*scene, p_report);
    }
}

void CheckChampionshipSeasons(CheckReport& p_report) {
    // The qualified name reaches the function in velmora itself. Without it the call would find
    // this wrapper first and recurse without end. The rules are sums and counts: lowering one
    // chance from 70 to 60 makes a race's weather add up to 90 instead of 100.
    velmora::CheckChampionshipSeasons(p_report);
}

// Looks at both add-ons in one go, as a row breaks just one of them and its expected message tells
// which rule was hit.
void CheckAddOnUpgrades(CheckReport& p_report) {
    CheckData(p_report, "LumbraeUpgradeContainer");
    CheckData(p_report, "QuellinDLCUpgradeContainer");
}

// No car's id may be contained in the name of a paint that belongs to another car. Renaming a car
// to "rae" collides with "lumbrae_c1", which has those letters in the middle.
void CheckPaints(CheckReport& p_report) {
    CheckData(p_report, "CarColorDataList");
}

void CheckMenus(CheckReport& p_report) {
    const auto scene = engine::Scenes::Build("UI");
    // Inactive objects are included because screens that are closed at the start would otherwise
    // be passed over, and their faults with them.
    for (const auto& component : scene->Root().GetAllInChildren<engine::Component>(engine::Search::IncludeInactive)) {
        component->Check(p_report);
    }
}

// Reads the components straight from the template, so no race has to be built for a rule that
// concerns its resources alone.
void CheckRaceResources(CheckReport& p_report) {
    for (const auto& component : engine::Assets::LoadTemplate("race/resources")->GetAll<engine::Component>()) {
        component->Check(p_report);
    }
}

// The same walk as for the menus, but over the map, where the distance between city buttons is
// judged. Moving one city to [350, 0] brings it closer than 300 units to its neighbour.
void CheckWorldMap(CheckReport& p_report) {
    const auto scene = engine::Scenes::Build("map");
    for (const auto& component : scene->Root().GetAllInChildren<engine::Component>(engine::Search::IncludeInactive)) {
        component->Check(p_report);
    }
}

/// One edit of the game's own content that breaks one rule.
struct Breach {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* name;
    // A plain function pointer keeps the table simple: a check has no state and puts what it finds
    // into the report it is given.
    void (*check)(CheckReport&);
    // Relative to the content folder.
    const char* file;
    /// A regular expression, whose first match is replaced.
    const char* pattern;
    // Follows the format of std::regex_replace: "$&" stands for the whole match and "$1" for the
    // first group. "$&, san_francisco_04" therefore appends a race to the one found, "$3$2$1"
    // swaps two entries around their separator, and an empty text deletes the match.
    const char* replacement;
    /// A regular expression too.
    const char* fault;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Breach.
// It supplies both the printed parameter and the test's name; the default would print the bytes of
// the struct, which cannot serve as a name.
void PrintTo(const Breach& p_breach, std::ostream* p_out) {
    *p_out << p_breach.name;
}

// These paths start below the content folder, which is the form that the test needs both for
// reading the sound file and for writing the broken one.
constexpr const char* kTour = "data/GameItemContainer.yaml";
constexpr const char* kFirstCup = "data/cups/01_california.yaml";
constexpr const char* kBrazil = "data/cups/03_brazil.yaml";
constexpr const char* kTrack = "tracks/atacama_02.yaml";
constexpr const char* kFirstChapter = "data/driver/chapter_1.yaml";
constexpr const char* kPilots = "data/driver/championship_pilots.yaml";

// clang-format off
const Breach kBreaches[] = {
    {"FourNormalCities", CheckWorldTour, kFirstCup, "is_bonus: true", "is_bonus: false",
     "01_california.yaml:[0-9]+: \"01_california\" must have three normal cities"},
    {"NoBonusCity", CheckWorldTour, kBrazil, "is_bonus: true", "is_bonus: false", "must have one bonus city"},
    {"CityWithFourRaces", CheckWorldTour, kFirstCup, "san_francisco_03", "$&, san_francisco_04", "one to three races"},
    {"CityWithoutRaces", CheckWorldTour, kFirstCup, R"(\[sequoia.*\])", "[]", "one to three races"},
    {"BonusCityWithTwoRaces", CheckWorldTour, kFirstCup, R"(\[death_valley)", "$&, valley", "exactly one race"},
    {"NoTutorial", CheckWorldTour, kFirstCup, "00_tutorial", "00_school", "must have the tutorial's city"},
    {"SpecialCityIsNotLast", CheckWorldTour, kBrazil, "04_diamantina", "06_diamantina", "in the order of their ids"},
    {"NoSpecialCity", CheckWorldTour, kBrazil, "05_porto_alegre", "05_recife", "must end with the special city"},
    {"EventCountsInTheTour", CheckWorldTour, kTour, "cups_ignored_in.*", "", "must be in cups_ignored"},
    {"EventSortsBeforeACup", CheckWorldTour, kBrazil, "id: 03_brazil", "id: zz_brazil", "must sort after the tour's"},
    {"UpgradeHasACarsId", CheckWorldTour, "data/upgrades.yaml", "upgrade_ecu", "fury", "\"fury\" is taken already"},
    {"RaceWithoutAScene", CheckWorldTour, kFirstCup, "los_angeles_03", "moon", "\"moon\" has no file"},
    {"UnknownPrizeCar", CheckWorldTour, kFirstCup, "prize_car: .*", "prize_car: raft", "needs a prize_car"},
    {"CupBeforeTheLastWithoutACar", CheckWorldTour, kFirstCup, "\nprize_car: .*", "", "needs a prize_car"},
    {"PrizeOfFour", CheckWorldTour, kFirstCup, "token_prize: .*", "token_prize: 4", "token_prize of at least 5"},
    {"FirstCupCosts", CheckWorldTour, kFirstCup, "token_cost: 0", "token_cost: 1", "must cost 0"},
    {"FirstCityCosts", CheckWorldTour, kFirstCup, "id: 00_tutorial", "$&\n    token_cost: 1", "must cost 0"},
    {"CostOutOfReach", CheckWorldTour, kBrazil, "token_cost: .*", "token_cost: 9000", "opens at 9000 tokens"},
    {"CostOutOfReachOfAPlayerWhoWinsMost", CheckWorldTour, kBrazil, "token_cost: 830", "token_cost: 999",
     "opens at 999 tokens, but a player who wins most races before it has"},
    {"CityCheaperThanTheOneBefore", CheckWorldTour, kBrazil, "token_cost: 830", "token_cost: 700",
     "\"03_salvador\" costs less than \"02_niteroi\""},
    {"CupOpensBeforeTheCitiesOfTheLastOne", CheckWorldTour, kBrazil, "token_cost: 570", "token_cost: 400",
     "must cost more than 450, so that it opens after \"03_vilarrica\""},
    {"CityButtonsCoverEachOther", CheckWorldMap, "templates/map/world.yaml", R"(city: 02_niteroi, at: \[.*?\])",
     "city: 02_niteroi, at: [350, 0]", "\"02_niteroi\" and \"03_salvador\" are closer than 300 units"},
    {"TooFewUpgrades", CheckWorldTour, "data/upgrades.yaml", R"(  upgrade_nitro[\s\S]*)", "", "fewer upgrades"},
    {"PropOnTheRoad", CheckTheme, "themes/atacama.yaml", R"(out: \[50, 90\])", "out: [5, 90]",
     "'terrain/dune' stands [0-9.]+ m onto the road"},
    // The boulders reach 2.5 m one way and 4.1 m another: a car would drive through them, turned the wrong way.
    {"SceneryDrivenThroughOnTheRoad", CheckTheme, "themes/atacama.yaml",
     R"(terrain/boulders\], every: 22, out: \[4, 9\], natural: true)", "$&, solid: false", "'terrain/boulders' stands 0.1 m onto the road, where every car drives through it"},
    {"CoinThatIsNotCounted", CheckRace, kTrack, "\ncoins:", "\nprops: [[50, road/coin]]$&", "coins, but lists"},
    {"CoinsAbreastOnOneLap", CheckRace, kTrack, R"(laps: [0-9]+([\s\S]*\ncoins:\s*\[)\[([0-9.]+), \w+)",
     "laps: 1$1[$2, left], [$2, right", "atacama_02.yaml:[0-9]+: .* take 2 laps to collect"},
    {"ChallengeWithMoreRivals", CheckChallenges, "data/challenges/DC_Race_1.yaml", "number_of_laps: .*",
     "$&\n    rivals: [{amount: 20}]", "more rivals than its base race"},
    {"UpgradeFlagsOutOfOrder", CheckRaceResources, "templates/race/resources.yaml", "debug_upgrades: .*",
     "debug_upgrades: [upgrade_turbo]", "must follow the upgrades' flags"},
    {"LanguageLacksAKey", CheckTexts, "texts/places.csv", "Erste Runde", "", "\"race_tutorial\" has no text in de"},
    {"FontLacksACharacter", CheckTexts, "texts/places.csv", "Erste Runde", "ก", "lacks ก in de"},
    {"KeyDefinedTwice", CheckTexts, "texts/places.csv", "race_tutorial", "pause", "\"pause\" is defined already"},
    {"TextLosesItsPlace", CheckTexts, "texts/challenges.csv", R"(Jour \{0\})", "Jour", "other .n. places in fr"},
    {"UnquotedComma", CheckTexts, "texts/places.csv", "Erste Runde", "Erste, Runde", "more texts than languages"},
    {"CareerRaceWithoutCards", CheckCareer, "data/driver/chapter_1.yaml", "card_list: .*", "card_list: []",
     "needs 3 strategy cards"},
    {"FiveButtonsInAStrip", CheckCareerRules, "data/driver/chapter_3.yaml",
     R"(  - race_name: chapter3_kyalami[\s\S]*?(?=  - race_name: chapter3_suzuka))", "", "chapter 3 has 5 buttons"},
    {"TwoSplashesInAChapter", CheckCareerRules, kFirstChapter, "pilot: marvek_pradell_1_1\n",
     "$&    has_splash_after_race: true\n", "chapter 1 has 2 splashes"},
    {"LastChapterWithoutOpeningSplash", CheckCareerRules, "data/driver/chapter_5.yaml",
     "    has_splash_after_race: true\n", "", "chapter 5 needs a splash after its first race"},
    {"MoreMarksThanRows", CheckCareerRules, kFirstChapter, "      - .*chapter1_jacarepagua_careful.*\n", "$&$&$&",
     "more marks than the race panel's 4 rows"},
    {"AllCoinsWithARule", CheckCareerRules, "data/driver/marks/all_coins.yaml", "$", "\nrule: exact_or_more",
     "all-coins rule must be none or less"},
    {"PlaceDecidedDuringTheRace", CheckCareerRules, "data/driver/marks/podium.yaml", "only_check_at_the_end: true",
     "", "\"chapter1_estoril_podium\" would be decided before the race ends"},
    {"UpperLimitDecidedDuringTheRace", CheckCareerRules, "data/driver/marks/no_nitro.yaml",
     "only_check_at_the_end: true", "", "\"chapter3_hungaroring_no_nitro\" would be decided before the race ends"},
    {"MarkThatNothingFeeds", CheckCareerRules, "data/driver/marks/fuel.yaml", "GetFuelPradellsMark",
     "PerfectStartPradellsMark", "no race reports a start"},
    {"FlagUnderTheWholeId", CheckCareerRules, "data/driver/extra_track_data.yaml", "race_name: francochamp",
     "race_name: spa_francochamp", "there is no flag under \"francochamp\""},
    {"StoryWithoutText", CheckCareerRules, "texts/career.csv", "season1_monaco_chapter4,.*\n", "",
     "\"season1_monaco_chapter4\""},
    {"CardWithoutAFigure", CheckCareerRules, "data/driver/cards/range.yaml", ".*nitro_duration.*\n", "",
     "\"range\" must list the 9 upgrade types"},
    {"CareerRaceOutsideTheCampaign", CheckCareerRules, "data/driver/chapter_5.yaml", "race_name: chapter5_monaco",
     "race_name: chapter5_lisbon", "\"chapter5_lisbon\" is not a race of the campaign's container"},
    {"RaceWithoutItsDriver", CheckCareerRules, "data/driver/career_pilots.yaml", ".*name: Marvek_Pradell_2_2,.*\n", "",
     "driven by Marvek_Pradell_2_2, who is not a career driver"},
    {"SilentDriver", CheckCareerRules, "texts/career_speech.csv", "career_speech_f1_crash3,.*\n", "",
     "\"career_speech_f1_crash3\""},
    {"RivalWhoIsNotADriver", CheckCareerRivals, "data/rivals/career_1.yaml", "marvek_pilot_name: R. Ostvald",
     "marvek_pilot_name: R. Nobody", "\"R. Nobody\", who is not a career driver"},
    {"NineTeams", CheckPilots, kPilots, ".*team_jessop.*", "", "needs ten teams"},
    {"RivalsNamedLikeThePlayer", CheckPilots, kPilots, "A. Brindlow, B. Caldrane, C. Dovrik, D. Eskarel, E. Fallorin, F. Grevault",
     "You, Yo, ou, Vo, Tu, Du", "needs 19 rival names that no language's player name contains"},
    {"TeamWithoutMotto", CheckPilots, "texts/championship.csv", "team_ashvane_motto,.*\n", "", "\"team_ashvane_motto\""},
    {"DifficultyWithNoOpenTeam", CheckPilots, kPilots, "start_unlocked_cars: .*", "start_unlocked_cars: [f1_g1tol1, f1_g3mcl]",
     "Medium needs a team whose car is open from the start"},
    {"TwoTriggersOfACar", CheckPilots, kPilots, "car_id: f1_g1mcl", "car_id: f1_g1tol1", "two triggers ask for f1_g1tol1"},
    {"LockedCarThatNoTriggerGives", CheckPilots, kPilots, ".*cars_reward: \\[f1_g1wil\\].*\n", "",
     "the locked f1_g1wil must be the first reward of exactly one trigger, not 0"},
    {"TriggerWithoutACar", CheckPilots, kPilots, "cars_reward: \\[f1_g1mcl\\]", "cars_reward: []", "gives no car"},
    {"TriggerOfAnotherDifficulty", CheckPilots, kPilots, "car_id: f1_g1mcl, unlock_rule: finish_easy_championship",
     "car_id: f1_g1mcl, unlock_rule: finish_hard_championship", "no team drives it at Hard"},
    {"SeasonOfSevenRaces", CheckChampionshipSeasons, "data/MarvekReferences.yaml", "races_amount: 6", "races_amount: 7",
     "has 6 races, as its screen says, not 7"},
    {"NoRaceToSpare", CheckChampionshipSeasons, "data/MarvekReferences.yaml", "race_name: chapter5_monaco",
     "race_name: chapter1_monaco", "more than 12 different races, one to spare; it has 12"},
    {"WeatherUnder100", CheckChampionshipSeasons, "data/driver/championship_weather.yaml", "chance: 70", "chance: 60",
     "the chances of race 1 add up to 90"},
    {"RaceWithoutOverrider", CheckChampionshipRace, "data/rivals/career_1.yaml", "race_objects: .*\n", "",
     "\"chapter1_kyalami\" needs one overrider"},
    {"FieldOfGroupsOfSeven", CheckChampionshipRace, "data/rivals/championship_easy.yaml", "amount: 1", "amount: 7",
     "the Easy field needs 19 groups of one car"},
    {"StandingsWithoutThePlayer", CheckMenus, "templates/championship/standings.yaml", ", 20\\]", "]",
     "\"rows\" has 19 rows, and needs one for each of the 20 drivers"},
    {"AddOnRaceWithoutUpgrades", CheckAddOnUpgrades, "data/LumbraeUpgradeContainer.yaml", ".*lumbrae_07_boardwalk.*\n", "",
     "one entry for each race, in order"},
    {"AddOnUpgradeUnknown", CheckAddOnUpgrades, "data/QuellinDLCUpgradeContainer.yaml", "upgrade_air_intake",
     "upgrade_wings", "ostrel_03_canyon_night: there is no upgrade \"upgrade_wings\""},
    {"AddOnRacesOutOfSort", CheckAddOnUpgrades, "data/QuellinDLCItemContainer.yaml", "ostrel_01_red_mesa, ostrel_02_dust_devil",
     "ostrel_02_dust_devil, ostrel_01_red_mesa", "QuellinDLCItemContainer.yaml:[0-9]+: the races must sort by cup, city and id"},
    {"CarIdInsideAPaint", CheckPaints, "data/CarColorDataList.yaml", "car_id: frostline", "car_id: rae",
     "\"rae\" is inside \"lumbrae_c1\""},
    {"AddOnPaintOfAnotherCar", CheckMenus, "scenes/UI.yaml", "skin_name: dunehawk_c3", "skin_name: marinetta_c3",
     "\"marinetta_c3\" is no paint of dunehawk"},
    {"AddOnRacesOutOfOrder", CheckMenus, "scenes/UI.yaml", R"((\{race_id: lumbrae_01_\w+\})(\s*- )(\{race_id: lumbrae_02_\w+\}))", "$3$2$1",
     "the races of \"01_lumbrae_city\" must be those of its city"}};
// clang-format on

class ContentRulesTest : public GameTest, public testing::WithParamInterface<Breach> {};

// One run for each row. The sound content is never changed: the edit is made on a copy in memory
// and written to the content of this test.
TEST_P(ContentRulesTest, CheckFindsIt) {
    const Breach& breach = GetParam();
    // Read from the source folder, so that a row starts from the sound file whatever other rows
    // have written. A file that cannot be read ends the test here.
    const std::string sound = engine::ReadFile(SourceFolder() / "content" / breach.file).value();
    // Replaces the first match alone, or "token_cost: .*" would change the cost of every city in
    // the file and break other rules as well. A dot does not match a line break, so ".*" ends with
    // its line; patterns that span lines use "[\s\S]" instead.
    const std::string broken = std::regex_replace(sound, std::regex(breach.pattern), breach.replacement,
                                                  std::regex_constants::format_first_only);
    // A pattern that matches nothing returns the text unchanged. Stopping here tells that apart
    // from a check that overlooks a fault.
    ASSERT_NE(broken, sound) << "the content has changed, so this case needs another pattern";
    // Has to come before the check, which loads the file when it is called.
    WriteContent(breach.file, broken);

    CheckReport report;
    breach.check(report);
    // Other faults may be reported beside the expected one, since a single edit can break several
    // rules. The expression needs to match only part of a message, so a row can leave out the file
    // and the line.
    EXPECT_THAT(report.Faults(), testing::Contains(testing::ContainsRegex(breach.fault)));
}

// A new row in the table becomes a test of its own, named by PrintTo, with nothing to register
// here.
INSTANTIATE_TEST_SUITE_P(Breaches, ContentRulesTest, testing::ValuesIn(kBreaches), testing::PrintToStringParamName());

}  // namespace

}  // namespace velmora
