/*
 * Stands in for a platform's game services on the desktop, with files in place of a server. Most
 * calls go through `Submit`, which answers in a later frame and tells the handler whether it may
 * go ahead. Achievements, best scores and event counts share one record file, which is loaded,
 * changed and written anew for each change. Saved games are one file per slot in the cloud folder.
 * Members that this version doesn't know are carried from reading to writing in both kinds of
 * file.
 */
#include "services/social/DesktopGameServices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/Lists.h"
#include "progression/storage/SaveJson.h"
#include "services/social/AchievementsScreen.h"

namespace velmora {

namespace {

constexpr double kCompletePercent = 100.0;

// These must match what `ParseRecord` reads and `Save` writes. A member missing here would also be
// taken for an unknown one and be written back with its old value in play.
constexpr std::array<std::string_view, 3> kRecordKeys = {"achievements", "scores", "events"};
constexpr std::array<std::string_view, 3> kSlotKeys = {"description", "played_seconds", "data"};

/// A count is clamped to what its field holds.
template <class Number>
Number Clamped(const SaveJson::Value& p_number) {
    using Limits = std::numeric_limits<Number>;
    // Unsigned comes first, because `is_number_integer` is true for it too, and a value above the
    // signed 64-bit range would turn negative there. For an int, 3000000000 becomes 2147483647.
    if (p_number.is_number_unsigned()) {
        const auto number = p_number.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<Number>(number);
    }
    if (p_number.is_number_integer()) {
        return static_cast<Number>(
            std::clamp<std::int64_t>(p_number.get<std::int64_t>(), Limits::min(), Limits::max()));
    }
    const double real = p_number.get<double>();
    // Converting a real that is out of range is undefined, so the limits are tested first. The
    // test is `>=` because the greatest 64-bit value rounds up to 2^63 as a double, which no
    // longer fits. Within range the fraction is cut: 12.9 gives 12.
    if (real >= static_cast<double>(Limits::max()) || real <= static_cast<double>(Limits::min())) {
        return real > 0.0 ? Limits::max() : Limits::min();
    }
    return static_cast<Number>(real);
}

/// An entry whose value is of another kind, or a number that JSON can't hold, is left out with a warning, as a value of
/// the profile keeps its default: the rest of the record stays.
template <class Number>
std::map<std::string, Number> ReadNumbers(const SaveJson::Value& p_json, std::string_view p_what) {
    std::map<std::string, Number> numbers;
    for (const auto& [key, value] : p_json.items()) {
        if (value.is_number()) {
            numbers[key] = Clamped<Number>(value);
        } else {
            engine::LogWarning("game_services.json's {} of {} is not a number; it is left out", p_what, key);
        }
    }
    return numbers;
}

std::optional<DesktopPlayerRecord> ParseRecord(std::string_view p_text) {
    // Text that can't be parsed becomes null, so it fails the checks below like a document of the
    // wrong kind.
    const SaveJson::Value json = SaveJson::Parse(p_text).value_or(nullptr);
    const auto member = [&](const char* p_key) {
        // `value` throws on anything but an object, hence the test.
        return json.is_object() ? json.value(p_key, SaveJson::Value()) : nullptr;
    };
    const SaveJson::Value achievements = member("achievements");
    const SaveJson::Value scores = member("scores");
    const SaveJson::Value events = member("events");
    // One missing member, or one of the wrong kind, rejects the whole record, while a bad entry
    // inside a member costs only that entry.
    if (!achievements.is_array() || !scores.is_object() || !events.is_object()) {
        return std::nullopt;
    }
    DesktopPlayerRecord record;
    for (const SaveJson::Value& achievement : achievements) {
        if (achievement.is_string() && !SaveJson::IsUnreadableNumber(achievement)) {
            record.Achievements.push_back(achievement.get<std::string>());
        }
    }
    record.Scores = ReadNumbers<int>(scores, "score");
    record.Events = ReadNumbers<long long>(events, "count");
    record.Unknown = SaveJson::UnknownMembers(json, kRecordKeys);
    return record;
}

engine::SaveFile RecordFile() {
    // The check is the full parse, so a copy that passes it is one that `Load` can use.
    return {engine::Platform::DataFolder() / "game_services.json",
            [](std::string_view p_text) { return ParseRecord(p_text).has_value(); }};
}

/// What a slot's file holds: the profile's bytes, which the slot is for, and what a newer version wrote besides.
struct SlotContent {
    std::string Bytes;
    UnknownFields Unknown;
};

std::optional<SlotContent> ParseSlot(std::string_view p_fileText) {
    const SaveJson::Value json = SaveJson::Parse(p_fileText).value_or(nullptr);
    // The order matters: `[]` on a const value requires the key to exist. `contains` is false for
    // null, which covers broken text.
    if (!json.contains("data") || !json["data"].is_string()) {
        return std::nullopt;
    }
    return SlotContent{json["data"].get<std::string>(), SaveJson::UnknownMembers(json, kSlotKeys)};
}

// The file's check keeps the bare pointer `p_read`, so its target must outlive the file. Each
// check overwrites it, a failed one with nothing.
engine::SaveFile SlotFile(const std::string& p_slot, std::optional<SlotContent>* p_read = nullptr) {
    return {engine::Platform::CloudFolder() / p_slot, [p_read](std::string_view p_text) {
                std::optional<SlotContent> content = ParseSlot(p_text);
                const bool isGood = content.has_value();
                if (p_read) {
                    *p_read = std::move(content);
                }
                return isGood;
            }};
}

/// Without the slot, progress goes on being saved locally but no longer travels: that must not pass unnoticed.
void WarnThatTheSlotIsOutOfReach(const std::string& p_what, const std::error_code& p_error) {
    engine::LogWarning("the cloud folder {} {}: {}; the saved game is not synced until it can be",
                       engine::Platform::CloudFolder().string(), p_what, p_error.message());
}

/// Nothing when the slot is there but can't be read, which must not pass for an empty one.
std::optional<SlotContent> ReadSlot(const std::string& p_slot) {
    // What the check of the copy that is read found, which is then not parsed again.
    std::optional<SlotContent> read;
    const engine::SaveFile file = SlotFile(p_slot, &read);
    std::error_code error;
    // A link is never read through: `Read` sets it aside.
    const bool isThere = !engine::IsLink(file.Path()) && std::filesystem::exists(file.Path(), error);
    // A slot that is there has to be readable, and one that seems absent must be so without an
    // error. Otherwise the answer would be an empty slot, and the game could take it for a first
    // start.
    if (isThere ? !engine::ReadFile(file.Path(), engine::Links::Refuse) : static_cast<bool>(error)) {
        WarnThatTheSlotIsOutOfReach(fmt::format("holds a slot {} that can't be read", p_slot),
                                    error ? error : std::error_code(errno, std::generic_category()));
        return std::nullopt;
    }
    // When no good copy is found, the content is empty but present, and `ReadSavedGame` reports
    // that as a success with no bytes.
    return file.Read() ? std::move(read) : SlotContent();
}

bool WriteSlot(const std::string& p_slot, const SavedGameUpdate& p_update, const UnknownFields& p_unknown) {
    SaveJson::Value json = {
        {"description", p_update.Description}, {"played_seconds", p_update.PlayedSeconds}, {"data", p_update.Bytes}};
    // Puts back what `ReadSlot` found beyond the three members above.
    SaveJson::AppendUnknown(json, p_unknown);
    return SlotFile(p_slot).Write(SaveJson::Write(json));
}

std::optional<SavedGameMetadata> NewestSlot() {
    std::optional<SavedGameMetadata> newest;
    auto newestTime = std::filesystem::file_time_type::min();
    std::error_code error;
    // A folder that is missing or can't be opened gives an empty loop, thus no slot. A slot's name
    // must not contain a dot: "save.1" would count as having an extension and never be found.
    for (const auto& file : std::filesystem::directory_iterator(engine::Platform::CloudFolder(), error)) {
        // Previous, damaged and half-written copies all have an extension.
        const bool isSlot = !file.path().has_extension() &&
                            ParseSlot(engine::ReadFile(file.path(), engine::Links::Refuse).value_or(""));
        // A time that can't be read comes back as the minimum, which is not later than the
        // starting value, so that file is passed over. Of two equal times the first one met stays.
        if (isSlot && file.last_write_time(error) > newestTime) {
            newestTime = file.last_write_time(error);
            newest = SavedGameMetadata{file.path().filename().string()};
        }
    }
    return newest;
}

bool KeepAchievement(const std::string& p_achievementId) {
    DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    // An achievement that is already there counts as kept, without a write. Otherwise the answer
    // is whether the write succeeded.
    return !Lists::AddUnlessPresent(record.Achievements, p_achievementId) || record.Save();
}

bool KeepBestScore(const std::string& p_leaderboardId, int p_score) {
    DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    int& best = record.Scores[p_leaderboardId];
    // With a best of 500, a score of 450 succeeds without a write and 620 replaces it. A new
    // leaderboard starts at 0, so a first score of 0 is not written either.
    if (p_score <= best) {
        return true;
    }
    best = p_score;
    return record.Save();
}

}  // namespace

DesktopPlayerRecord DesktopPlayerRecord::Load() {
    // With no usable file the text is empty, fails to parse and yields an empty record, which is
    // also how a new player starts.
    return ParseRecord(RecordFile().Read().value_or("")).value_or(DesktopPlayerRecord());
}

bool DesktopPlayerRecord::Save() const {
    SaveJson::Value json;
    json["achievements"] = Achievements;
    json["scores"] = Scores;
    json["events"] = Events;
    SaveJson::AppendUnknown(json, Unknown);
    return RecordFile().Write(SaveJson::Write(json));
}

void DesktopGameServices::Submit(Request p_request, Handler p_handler) {
    engine::StartRoutine(*this, HandleLater(p_request, std::move(p_handler)));
}

engine::Routine DesktopGameServices::HandleLater(Request p_request, Handler p_handler) {
    // The wait comes first, so a callback never runs inside the call that asked for it. The fault
    // is looked up anew each frame, and a stalled request goes on once its fault is changed.
    do {
        co_await engine::NextFrame{};
    } while (m_faults[p_request] == Fault::Stall);
    // Whether the player is signed in is judged now, not when the request was made. Only `SignIn`
    // may go ahead without it.
    p_handler(m_faults[p_request] != Fault::Fail && (m_isSignedIn || p_request == Request::SignIn));
}

void DesktopGameServices::SignIn(engine::Callback<bool> p_onDone) {
    Submit(Request::SignIn, [this, p_onDone](bool p_mayGoAhead) {
        // Set before the callback, so that calls made from within it see the new state. A failed
        // attempt also ends an earlier sign-in.
        m_isSignedIn = p_mayGoAhead;
        p_onDone(m_isSignedIn);
    });
}

void DesktopGameServices::ReportProgress(const std::string& p_achievementId, double p_percent,
                                         engine::Callback<bool> p_onDone) {
    // The handler runs in a later frame, when the caller's strings may be gone, so it captures
    // copies.
    Submit(Request::ReportProgress, [=](bool p_mayGoAhead) {
        // Partial progress is accepted but not stored: 50 reports success and writes nothing, 100
        // adds the id to the record.
        p_onDone(p_mayGoAhead && !p_achievementId.empty() &&
                 (p_percent < kCompletePercent || KeepAchievement(p_achievementId)));
    });
}

void DesktopGameServices::LoadAchievements(engine::Callback<const std::vector<PlatformAchievement>&> p_onDone) {
    Submit(Request::LoadAchievements, [p_onDone](bool p_mayGoAhead) {
        std::vector<PlatformAchievement> achievements;
        // The loop refers directly to a member of the temporary record, which keeps that whole
        // record alive until the loop ends. A refused request gives an empty list.
        for (const std::string& id :
             (p_mayGoAhead ? DesktopPlayerRecord::Load() : DesktopPlayerRecord()).Achievements) {
            achievements.push_back({id, true});
        }
        p_onDone(achievements);
    });
}

void DesktopGameServices::ShowAchievementsUI() {
    // It waits its turn, to show what was reported just before.
    Submit(Request::LoadAchievements, [](bool /*p_mayGoAhead*/) { AchievementsScreen::Show(); });
}

void DesktopGameServices::ReportScore(int p_score, const std::string& p_leaderboardId,
                                      engine::Callback<bool> p_onDone) {
    Submit(Request::ReportScore,
           [=](bool p_mayGoAhead) { p_onDone(p_mayGoAhead && KeepBestScore(p_leaderboardId, p_score)); });
}

void DesktopGameServices::IncrementEvent(const std::string& p_eventId, unsigned p_steps) {
    // This one skips `Submit`: it takes effect at once, and faults don't touch it. Steps counted
    // while signed out are dropped.
    if (m_isSignedIn) {
        DesktopPlayerRecord record = DesktopPlayerRecord::Load();
        record.Events[p_eventId] += p_steps;
        std::ignore = record.Save();  // the write warns of its failure, and nobody waits for an answer
    }
}

void DesktopGameServices::ShowSelectSavedGameUI(const SavedGamePicker& /*p_picker*/,
                                                engine::Callback<const std::optional<SavedGameMetadata>&> p_onDone) {
    // No choice is offered: the slot written last is taken as the player's pick.
    Submit(Request::Pick, [p_onDone](bool p_mayGoAhead) { p_onDone(p_mayGoAhead ? NewestSlot() : std::nullopt); });
}

void DesktopGameServices::OpenSavedGame(const std::string& /*p_slot*/, engine::Callback<bool> p_onDone) {
    Submit(Request::Open, [p_onDone](bool p_mayGoAhead) {
        std::error_code error;
        // Opening only makes sure that the folder exists, and the slot itself appears with the
        // first commit. A folder that is there already is no error.
        if (p_mayGoAhead) {
            std::filesystem::create_directories(engine::Platform::CloudFolder(), error);
        }
        if (error) {
            WarnThatTheSlotIsOutOfReach("can't be made", error);
        }
        p_onDone(p_mayGoAhead && !error);
    });
}

void DesktopGameServices::ReadSavedGame(const std::string& p_slot,
                                        engine::Callback<bool, const std::string&> p_onDone) {
    Submit(Request::Read, [this, p_slot, p_onDone](bool p_mayGoAhead) {
        const std::optional<SlotContent> content = p_mayGoAhead ? ReadSlot(p_slot) : std::nullopt;
        if (content) {
            // Remembered for `CommitSavedGame`, whose update knows nothing of these members. A
            // failed read leaves the earlier ones in place.
            m_slotsUnknown[p_slot] = content->Unknown;
        }
        p_onDone(content.has_value(), content ? content->Bytes : "");
    });
}

void DesktopGameServices::CommitSavedGame(const std::string& p_slot, SavedGameUpdate p_update,
                                          engine::Callback<bool> p_onDone) {
    Submit(Request::Commit, [this, p_slot, p_update, p_onDone](bool p_mayGoAhead) {
        // A slot has to be read before it is committed. Without that, `m_slotsUnknown` yields an
        // empty set, and the write drops what a newer version had stored in the file.
        p_onDone(p_mayGoAhead && WriteSlot(p_slot, p_update, m_slotsUnknown[p_slot]));
    });
}

}  // namespace velmora
