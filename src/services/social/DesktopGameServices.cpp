#include "services/social/DesktopGameServices.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/Lists.h"
#include "progression/storage/SaveJson.h"
#include "services/social/AchievementsScreen.h"

namespace velmora {

namespace {

constexpr double kCompletePercent = 100.0;

std::optional<DesktopPlayerRecord> ParseRecord(std::string_view p_text) {
    try {
        const SaveJson::Value json = SaveJson::Parse(p_text).value_or(nullptr);
        DesktopPlayerRecord record;
        json.at("achievements").get_to(record.Achievements);
        json.at("scores").get_to(record.Scores);
        json.at("events").get_to(record.Events);
        return record;
    } catch (const SaveJson::Value::exception&) {
        return std::nullopt;
    }
}

engine::SaveFile RecordFile() {
    return {engine::Platform::DataFolder() / "game_services.json",
            [](std::string_view p_text) { return ParseRecord(p_text).has_value(); }};
}

std::optional<std::string> BytesInSlot(std::string_view p_fileText) {
    const SaveJson::Value json = SaveJson::Parse(p_fileText).value_or(nullptr);
    return json.contains("data") && json["data"].is_string() ? std::optional(json["data"].get<std::string>())
                                                             : std::nullopt;
}

engine::SaveFile SlotFile(const std::string& p_slot) {
    return {engine::Platform::CloudFolder() / p_slot,
            [](std::string_view p_text) { return BytesInSlot(p_text).has_value(); }};
}

/// Without the slot, progress goes on being saved locally but no longer travels: that must not pass unnoticed.
void WarnThatTheSlotIsOutOfReach(const std::string& p_what, const std::error_code& p_error) {
    engine::LogWarning("the cloud folder {} {}: {}; the saved game is not synced until it can be",
                       engine::Platform::CloudFolder().string(), p_what, p_error.message());
}

/// Nothing when the slot is there but can't be read, which must not pass for an empty one.
std::optional<std::string> ReadSlot(const std::string& p_slot) {
    const engine::SaveFile file = SlotFile(p_slot);
    std::error_code error;
    // A link is never read through: `Read` sets it aside.
    const bool isThere = !engine::IsLink(file.Path()) && std::filesystem::exists(file.Path(), error);
    if (isThere ? !engine::ReadFile(file.Path()) : static_cast<bool>(error)) {
        WarnThatTheSlotIsOutOfReach(fmt::format("holds a slot {} that can't be read", p_slot),
                                    error ? error : std::error_code(errno, std::generic_category()));
        return std::nullopt;
    }
    const std::optional<std::string> text = file.Read();
    return text ? BytesInSlot(*text) : "";
}

bool WriteSlot(const std::string& p_slot, const SavedGameUpdate& p_update) {
    return SlotFile(p_slot).Write(SaveJson::Write(
        {{"description", p_update.Description}, {"played_seconds", p_update.PlayedSeconds}, {"data", p_update.Bytes}}));
}

std::optional<SavedGameMetadata> NewestSlot() {
    std::optional<SavedGameMetadata> newest;
    auto newestTime = std::filesystem::file_time_type::min();
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(engine::Platform::CloudFolder(), error)) {
        // Previous, damaged and half-written copies all have an extension.
        const bool isSlot = !file.path().has_extension() &&
                            BytesInSlot(engine::ReadFile(file.path(), engine::Links::Refuse).value_or(""));
        if (isSlot && file.last_write_time(error) > newestTime) {
            newestTime = file.last_write_time(error);
            newest = SavedGameMetadata{file.path().filename().string()};
        }
    }
    return newest;
}

bool KeepAchievement(const std::string& p_achievementId) {
    DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    return !Lists::AddUnlessPresent(record.Achievements, p_achievementId) || record.Save();
}

bool KeepBestScore(const std::string& p_leaderboardId, int p_score) {
    DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    int& best = record.Scores[p_leaderboardId];
    if (p_score <= best) {
        return true;
    }
    best = p_score;
    return record.Save();
}

}  // namespace

DesktopPlayerRecord DesktopPlayerRecord::Load() {
    return ParseRecord(RecordFile().Read().value_or("")).value_or(DesktopPlayerRecord());
}

bool DesktopPlayerRecord::Save() const {
    SaveJson::Value json;
    json["achievements"] = Achievements;
    json["scores"] = Scores;
    json["events"] = Events;
    return RecordFile().Write(SaveJson::Write(json));
}

void DesktopGameServices::Submit(Request p_request, Handler p_handler) {
    engine::StartRoutine(*this, HandleLater(p_request, std::move(p_handler)));
}

engine::Routine DesktopGameServices::HandleLater(Request p_request, Handler p_handler) {
    do {
        co_await engine::NextFrame{};
    } while (m_faults[p_request] == Fault::Stall);
    p_handler(m_faults[p_request] != Fault::Fail && (m_isSignedIn || p_request == Request::SignIn));
}

void DesktopGameServices::SignIn(engine::Callback<bool> p_onDone) {
    Submit(Request::SignIn, [this, p_onDone](bool p_mayGoAhead) {
        m_isSignedIn = p_mayGoAhead;
        p_onDone(m_isSignedIn);
    });
}

void DesktopGameServices::ReportProgress(const std::string& p_achievementId, double p_percent,
                                         engine::Callback<bool> p_onDone) {
    Submit(Request::ReportProgress, [=](bool p_mayGoAhead) {
        p_onDone(p_mayGoAhead && !p_achievementId.empty() &&
                 (p_percent < kCompletePercent || KeepAchievement(p_achievementId)));
    });
}

void DesktopGameServices::LoadAchievements(engine::Callback<const std::vector<PlatformAchievement>&> p_onDone) {
    Submit(Request::LoadAchievements, [p_onDone](bool p_mayGoAhead) {
        std::vector<PlatformAchievement> achievements;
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
    if (m_isSignedIn) {
        DesktopPlayerRecord record = DesktopPlayerRecord::Load();
        record.Events[p_eventId] += p_steps;
        std::ignore = record.Save();  // the write warns of its failure, and nobody waits for an answer
    }
}

void DesktopGameServices::ShowSelectSavedGameUI(const SavedGamePicker& /*p_picker*/,
                                                engine::Callback<const std::optional<SavedGameMetadata>&> p_onDone) {
    Submit(Request::Pick, [p_onDone](bool p_mayGoAhead) { p_onDone(p_mayGoAhead ? NewestSlot() : std::nullopt); });
}

void DesktopGameServices::OpenSavedGame(const std::string& /*p_slot*/, engine::Callback<bool> p_onDone) {
    Submit(Request::Open, [p_onDone](bool p_mayGoAhead) {
        std::error_code error;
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
    Submit(Request::Read, [=](bool p_mayGoAhead) {
        const std::optional<std::string> bytes = p_mayGoAhead ? ReadSlot(p_slot) : std::nullopt;
        p_onDone(bytes.has_value(), bytes.value_or(""));
    });
}

void DesktopGameServices::CommitSavedGame(const std::string& p_slot, SavedGameUpdate p_update,
                                          engine::Callback<bool> p_onDone) {
    Submit(Request::Commit, [=](bool p_mayGoAhead) { p_onDone(p_mayGoAhead && WriteSlot(p_slot, p_update)); });
}

}  // namespace velmora
