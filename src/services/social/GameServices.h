#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "services/social/SavedGame.h"

namespace velmora {

struct PlatformAchievement {
    std::string Id;
    bool Completed = false;
};

/// A platform's client for sign-in, achievements, scores and saved games. A port supplies its own.
/// Every request is answered exactly once, on the main thread, and never before the call has returned.
class GameServices {
public:
    /// The desktop's client, unless another was installed.
    static GameServices& Instance();
    static void Install(std::unique_ptr<GameServices> p_client);

    virtual ~GameServices() = default;

    /// Sets the client up, with saved games, before the first sign-in.
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(engine::Callback<bool> p_onDone) = 0;

    virtual void ReportProgress(const std::string& p_achievementId, double p_percent,
                                engine::Callback<bool> p_onDone) = 0;
    /// The list is empty on failure.
    virtual void LoadAchievements(engine::Callback<const std::vector<PlatformAchievement>&> p_onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ReportScore(int p_score, const std::string& p_leaderboardId, engine::Callback<bool> p_onDone) = 0;
    virtual void IncrementEvent(const std::string& p_eventId, unsigned p_steps) = 0;

    /// Answers with the slot that was picked, or with nothing.
    virtual void ShowSelectSavedGameUI(const SavedGamePicker& p_picker,
                                       engine::Callback<const std::optional<SavedGameMetadata>&> p_onDone) = 0;
    /// A slot is opened before each read or commit. Conflicts between devices are the client's to resolve.
    virtual void OpenSavedGame(const std::string& p_slot, engine::Callback<bool> p_onDone) = 0;
    /// A slot that was never written reads successfully, as no bytes.
    virtual void ReadSavedGame(const std::string& p_slot, engine::Callback<bool, const std::string&> p_onDone) = 0;
    virtual void CommitSavedGame(const std::string& p_slot, SavedGameUpdate p_update,
                                 engine::Callback<bool> p_onDone) = 0;
};

}  // namespace velmora
