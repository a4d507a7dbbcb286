/*
 * Defines what is fuzzed: a table that pairs functions making well-formed samples with functions
 * that feed one text to the game's parsers and answer whether it was accepted. The `Read...`
 * functions stay in the unlaunched game, while the `Play...` functions first ask the same parsers
 * and then launch the game with the input in a child process. A refusal is an answer of false; a
 * broken promise, such as a profile that changes when saved again, is thrown as a `Finding`.
 * Inputs pass through files and preferences in the data folder, which outlast a single input, so
 * the order of clearing, writing and loading matters.
 */
#include "soak/fuzz/Readers.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "drive/GameProbe.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Scene.h"
#include "framework/serialization/TableReader.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/storage/LocalPersistenceProvider.h"
#include "progression/storage/ProfileJson.h"
#include "progression/storage/SaveZipper.h"
#include "road/tracks/TrackFile.h"
#include "road/tracks/TrackScene.h"
#include "services/downloads/DownloadHelper.h"
#include "services/downloads/VersionVerifier.h"
#include "services/leaderboard/ReturnWS.h"
#include "services/popups/Promotions.h"
#include "services/social/SocialManager.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::string>;

// Bounds the key presses in `PlayProfile`, so a screen that never leads to a race can't hold it
// forever.
constexpr int kPressesToRace = 40;

void Require(bool p_holds, const char* p_complaint) {
    if (!p_holds) {
        throw Finding(p_complaint);
    }
}

// Replaces what an earlier input left. The stream is closed on return, so a reader opened next
// sees the whole text.
void Overwrite(const fs::path& p_path, std::string_view p_text) {
    fs::create_directories(p_path.parent_path());
    std::ofstream(p_path, std::ios::binary) << p_text;
}

// Both steps are needed: with the files gone but the preferences still in memory, values of the
// last input would leak into the next.
void EmptyDataFolder() {
    fs::remove_all(engine::Platform::DataFolder());
    engine::Preferences::Forget();
}

// The first file listed becomes the first sample, which the fuzzer feeds undamaged and which has
// to be accepted.
Samples ContentFiles(const engine::AssetKind& p_kind) {
    Samples files;
    for (const std::string& name : engine::Assets::List(p_kind)) {
        files.push_back(engine::Assets::Find(p_kind, name)->ReadBytes());
    }
    return files;
}

/// Launches the game in a copy of the process, so that this one stays unlaunched.
std::vector<std::string> InLaunchedGame(HeadlessGame& p_game, const std::function<void()>& p_play) {
    const auto play = [&] {
        p_game.Launch();
        p_play();
        // Has to be asked inside the child, because errors logged there don't reach the parent's
        // own check.
        p_game.RequireNoErrors();
    };
    // Returns the texts that the child passed to `Tell`.
    return ChildProcess(play, ChildProcess::Ending::Abrupt).Finish();
}

Samples PlayedProfiles(HeadlessGame& p_game) {
    return InLaunchedGame(p_game, [] {
        for (const int races : {0, 5, 99}) {
            HeadlessGame::WinRaces(races, false);
            // Sent as text, since the profile itself exists in the child's memory alone.
            ChildProcess::Tell(ProfileJson::Write(*UserProfilePersistence::Instance().GetUserProfile()));
        }
    });
}

Samples ProfileSamples(HeadlessGame& p_game) {
    Samples samples = PlayedProfiles(p_game);
    samples.push_back(SaveZipper::Zip(samples.front()));
    samples.emplace_back(
        R"({"MarvekChampionshipSaveData":{"HasPlayed":true,"Pilots":[{"PilotData":{"Name":"A","CarNumberIndex":1},)"
        R"("TotalScore":9,"ScoreByRace":[9,0]}],"UnlockedCars":["a"],"TriggerSaves":[{"Id":"b","HasUnlocked":true}]},)"
        R"("MarvekPradellsMarkSaveDataList":[{"MarkUniqueId":"c","Completed":true}],"UnlockedCarSkins":["fury_c2"]})");
    return samples;
}

Samples ExtraDataSamples(HeadlessGame& /*p_game*/) {
    // Written by the game's own writer, so the sample follows the format when that changes.
    ExtraUserData data{7, {std::make_shared<PlayerChallengeRace>()}, {"day_6"}, {"fury_c2"}};
    data.ChallengeRaces.front()->BestTime = 81.25;
    return {ProfileJson::Write(data)};
}

Samples PreferenceSamples(HeadlessGame& /*p_game*/) {
    // The profile is JSON inside a JSON string, so a change may damage the outer text or the inner
    // one.
    return {R"({"DoSocialAuth": 1, "unique_user": "me", "volume": 0.5, "user_profile": "{\"TotalRaceCount\":3}"})"};
}

Samples TableSamples(HeadlessGame& /*p_game*/) {
    constexpr std::size_t kSampleBytes = 1500;
    Samples samples = ContentFiles(kTextFiles);
    for (std::string& sample : samples) {
        // Whole tables would make each input slow to read. The cut may fall in the middle of a
        // row, and the first sample must be accepted even so.
        sample.resize(std::min(sample.size(), kSampleBytes));
    }
    samples.emplace_back("key,a,b\r\nfirst,1.5,\"1,000\"\r\nsecond,-2e3,(4)\r\n");
    // Serves the use as a pattern in `ReadTables`, where {0} is 7, {1} is 2.5 and {2} is "text".
    // The doubled braces stand for plain ones.
    samples.emplace_back("KEY,en\nlap,{0:00} {1:0.0#} {1:F2} {0:D3} {0:N0} {2} {{}}\n");
    return samples;
}

Samples TrackSamples(HeadlessGame& /*p_game*/) {
    return ContentFiles(TrackFile::kKind);
}

Samples AnswerSamples(HeadlessGame& /*p_game*/) {
    const fs::path banner = engine::Platform::DataFolder() / "banner.png";
    // The folder may not exist yet. The picture is saved just to get the bytes of a real PNG file
    // as a sample.
    fs::create_directories(banner.parent_path());
    engine::Pixels::Blank(8, 4).SavePng(banner);
    return {R"({"success":true,"error":{"code":0,"description":"No errors."},"data":{"current":{"id":"a","position":2,)"
            R"("time":"81250","car":"fury"},"list":[{"id":"b","position":1,"time":"80000","car":"cruiser"}]}})",
            R"({"PromoDatas":[{"Name":"a","Image":"b/c.png","Link":"https://example.org/","Event":"start"}]})",
            DownloadHelper::CacheItem::Serialize({"Sun, 01 Mar 2026 12:00:00 GMT", "1.9.30"}),
            "Sun, 01 Mar 2026 12:00:00 GMT",
            "1.9.30",
            engine::ReadFile(banner).value()};
}

bool ReadProfile(const std::string& p_input, HeadlessGame& /*p_game*/) {
    // The result doesn't matter here: unzipping arbitrary text just has to end without an
    // exception or a logged error.
    std::ignore = SaveZipper::Unzip(p_input);
    const std::shared_ptr<UserProfile> local = ProfileJson::ReadProfile(p_input);
    const std::shared_ptr<UserProfile> remote = UserProfile::Deserialize(p_input);
    // Both ways of reading must accept the text, as the merge below needs two profiles.
    if (!local || !remote) {
        return false;
    }
    // The comparison starts from this text and not from the input, which may have other spacing or
    // fields that reading drops. Reading and writing it once more must change nothing.
    const std::string written = UserProfile::Serialize(*UserProfile::Merge(*local, *remote));
    const std::shared_ptr<UserProfile> again = UserProfile::Deserialize(written);
    Require(again && UserProfile::Serialize(*again) == written, "what was read does not survive being saved");
    return true;
}

bool ReadExtraData(const std::string& p_input, HeadlessGame& /*p_game*/) {
    const std::optional<ExtraUserData> data = ProfileJson::ReadExtraData(ExtraUserData::FixCorruptedJsonSave(p_input));
    // A weaker demand than for profiles: the written data must be readable again, but is not
    // compared.
    Require(!data || ProfileJson::ReadExtraData(ProfileJson::Write(*data)),
            "what was read does not survive being saved");
    return data.has_value();
}

bool ReadPreferences(const std::string& p_input, HeadlessGame& /*p_game*/) {
    // Comes before the new file is written, so that the first question below loads that file and
    // not values kept from the last input.
    EmptyDataFolder();
    Overwrite(engine::Platform::DataFolder() / "preferences.json", p_input);
    const bool hasValues = engine::Preferences::Has(SocialManager::kDoSocialAuthKey);
    // The same value is asked for as a whole number and as a fraction, whatever type it has in the
    // file.
    engine::Preferences::GetInt(SocialManager::kDoSocialAuthKey);
    engine::Preferences::GetFloat(SocialManager::kDoSocialAuthKey);
    PlayerPrefsPersistenceProvider().LoadSynchronous()->UniqueUserID();

    // Whatever the file held, the preferences must go on working. `Forget` drops the copy in
    // memory, so the value can come back from the saved file alone.
    engine::Preferences::SetString("canary", "alive");
    Require(engine::Preferences::Save(), "the preferences can't be saved any more");
    engine::Preferences::Forget();
    Require(engine::Preferences::GetString("canary") == "alive", "a preference was lost");
    return hasValues;
}

bool ReadTables(const std::string& p_input, HeadlessGame& /*p_game*/) {
    // Caught right here so that a text that is no table still goes through the formatter and the
    // localization. Any other exception leaves the function and is a finding.
    try {
        Fenwold::Serialization::TableReader<>::ReadFromCSV(p_input);
    } catch (const Fenwold::Serialization::TableFormatError&) {
        // It says so when the text is no table of numbers.
    }
    // A translator's text is also a pattern.
    engine::ToUpper(engine::Format(p_input, 7, 2.5f, "text"));
    // This alone decides whether the input counts as accepted.
    return TextLocalization::Load(p_input);
}

bool ReadTrack(const std::string& p_input, HeadlessGame& /*p_game*/) {
    const engine::AssetFile file{"fuzzed", "tracks/fuzzed.yaml", engine::Platform::DataFolder() / "fuzzed.yaml"};
    Overwrite(file.path, p_input);
    // The scene is built within the same block, since a track may load and still have content that
    // can't be built.
    try {
        const std::shared_ptr<TrackFile> track = TrackFile::Load(file);
        engine::Scene scene(file.name);
        BuildTrackScene(*track, scene);
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

/// Any server may send anything, so each reader gets every input.
bool ReadAnswer(const std::string& p_input, HeadlessGame& /*p_game*/) {
    const std::optional<ReturnWS> reply = ReturnWS::Parse(p_input, ReturnWS::DataKind::Leaderboard);
    // The pointer is null both when nothing was parsed and when the answer holds another kind of
    // data.
    if (const Leaderboard* board = reply ? std::get_if<Leaderboard>(&reply->data) : nullptr; board && board->current) {
        board->current->GetTimeInSeconds();
    }
    VersionVerifier::IsAtLeast(engine::Platform::Version(), p_input);
    // An array and not a chain of ||, which would skip the remaining parsers after the first that
    // accepts.
    const std::array accepted{reply.has_value(),
                              ReturnWS::Parse(p_input, ReturnWS::DataKind::Anything).has_value(),
                              !ParsePromoArray(p_input).empty(),
                              DecodeBanner(p_input) != nullptr,
                              DownloadHelper::CacheItem::Deserialize(p_input).has_value(),
                              engine::Http::ParseDate(p_input).has_value()};
    return std::ranges::count(accepted, true) > 0;
}

/// A profile that the reader accepts must also get the player to the map and through the start of a race.
bool PlayProfile(const std::string& p_input, HeadlessGame& p_game) {
    // Costs little next to a launch, so refused inputs are dropped before one.
    if (!ProfileJson::ReadProfile(p_input)) {
        return false;
    }
    EmptyDataFolder();
    // Set before the launch, because the child starts as a copy of this process and gets the
    // preferences with it.
    engine::Preferences::SetString(PlayerPrefsPersistenceProvider::USER_PROFILE_KEY, p_input);
    InLaunchedGame(p_game, [&] {
        p_game.Drive("key Return\nuntil scene main_menu\nwait 1");
        // How many presses it takes depends on the profile, so the race state is asked before each
        // one.
        for (int press = 0; press < kPressesToRace && drive::RaceStateName() != "racing"; ++press) {
            p_game.Drive("key Return\nwait 1");
        }
    });
    return true;
}

/// A track that the reader accepts must also be fit to race on.
bool PlayTrack(const std::string& p_input, HeadlessGame& p_game) {
    if (!ReadTrack(p_input, p_game)) {
        return false;
    }
    // Takes the name of one of the game's tracks, which it hides, so the race command below loads
    // the fuzzed track.
    Overwrite(OwnContentFolder(engine::Platform::DataFolder()) / "tracks/san_francisco_01.yaml", p_input);
    InLaunchedGame(p_game, [&] { p_game.Drive("race san_francisco_01\nautopilot ace\nuntil race racing\nwait 10"); });
    return true;
}

// The last number is the shortest run. The played readers launch the game for an accepted input,
// so they get 2: the plain sample and one damaged input. The names also name the finding files and
// are read back up to the first dot, so they must not contain one.
constexpr std::array kReaders{
    Reader{"profile", ProfileSamples, ReadProfile, 100},
    Reader{"extra_data", ExtraDataSamples, ReadExtraData, 1000},
    Reader{"preferences", PreferenceSamples, ReadPreferences, 100},
    Reader{"csv", TableSamples, ReadTables, 500},
    Reader{"track", TrackSamples, ReadTrack, 100},
    Reader{"server_answer", AnswerSamples, ReadAnswer, 1000},
    Reader{"played_profile", PlayedProfiles, PlayProfile, 2},
    Reader{"played_track", TrackSamples, PlayTrack, 2},
};

}  // namespace

std::span<const Reader> AllReaders() {
    // The table is static, so the span and references to its elements stay valid for the whole
    // run.
    return kReaders;
}

// `ReaderRig` gives this folder to the game and `PlayTrack` writes into it, so both must get the
// path from here.
fs::path OwnContentFolder(const fs::path& p_dataFolder) {
    return p_dataFolder / "content";
}

}  // namespace velmora::soak
