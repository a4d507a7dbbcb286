#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "progression/items/UnknownFields.h"
#include "services/social/GameServices.h"

namespace velmora {

/// What the desktop's game services know about the player.
struct DesktopPlayerRecord {
    std::vector<std::string> Achievements;
    /// The best score, by leaderboard.
    std::map<std::string, int> Scores;
    std::map<std::string, long long> Events;
    /// What a newer version of the game keeps in the record besides.
    UnknownFields Unknown;

    /// From the data folder's game_services.json, or its previous good copy.
    static DesktopPlayerRecord Load();
    [[nodiscard]] bool Save() const;
};

/// Game services without a server. The player's record lies in the data folder, and each saved-game slot is a file in
/// the cloud folder, which two installations may share. Each request is carried out, and answered, on the next step.
class DesktopGameServices : public GameServices, public engine::Tracked {
public:
    enum class Request { SignIn, ReportProgress, LoadAchievements, ReportScore, Pick, Open, Read, Commit };
    enum class Fault { None, Fail, Stall };

    /// For tests. A stalled request waits for as long as the fault stays.
    void InjectFault(Request p_request, Fault p_fault) { m_faults[p_request] = p_fault; }
    void SignOut() { m_isSignedIn = false; }

    void Activate() override {}
    bool IsSignedIn() const override { return m_isSignedIn; }
    void SignIn(engine::Callback<bool> p_onDone) override;

    void ReportProgress(const std::string& p_achievementId, double p_percent, engine::Callback<bool> p_onDone) override;
    void LoadAchievements(engine::Callback<const std::vector<PlatformAchievement>&> p_onDone) override;
    void ShowAchievementsUI() override;
    void ReportScore(int p_score, const std::string& p_leaderboardId, engine::Callback<bool> p_onDone) override;
    void IncrementEvent(const std::string& p_eventId, unsigned p_steps) override;

    /// There is no screen for it: the slot that was written last is picked.
    void ShowSelectSavedGameUI(const SavedGamePicker& p_picker,
                               engine::Callback<const std::optional<SavedGameMetadata>&> p_onDone) override;
    void OpenSavedGame(const std::string& p_slot, engine::Callback<bool> p_onDone) override;
    void ReadSavedGame(const std::string& p_slot, engine::Callback<bool, const std::string&> p_onDone) override;
    void CommitSavedGame(const std::string& p_slot, SavedGameUpdate p_update, engine::Callback<bool> p_onDone) override;

private:
    /// Does a request's work if it may go ahead, and answers the caller either way.
    using Handler = std::function<void(bool p_mayGoAhead)>;

    void Submit(Request p_request, Handler p_handler);
    engine::Routine HandleLater(Request p_request, Handler p_handler);

    bool m_isSignedIn = false;
    std::map<Request, Fault> m_faults;
    /// What a newer version of the game wrote in each slot's file besides, as it was last read. A slot is always read
    /// before it is written, and it goes back in.
    std::map<std::string, UnknownFields> m_slotsUnknown;
};

}  // namespace velmora
