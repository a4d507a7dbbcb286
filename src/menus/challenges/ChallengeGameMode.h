#pragma once

#include "progression/modes/GameMode.h"

namespace velmora {

/// The day's challenge races: their settings and rivals come from the challenge, they pay no tokens and lead back to
/// the list of challenges.
class ChallengeGameMode : public GameMode {
public:
    ChallengeGameMode() : GameMode(GameModeType::Challenge) {}

    void OnRaceQuit() override;
    void OnResultsScreenNextButtonClick() override;

    bool RacesTheDailyChallenge() const override { return true; }
    /// The selected challenge race's.
    std::optional<RaceBackdrop> Backdrop() const override;
    bool HasCoinsOnTheRoad() const override { return false; }
    bool RivalsKeepTheirModels() const override { return false; }
    bool ApplyUpgrades(UpgradeManager& p_upgrades) const override;
    void RefreshUpgrades(UpgradeManager& p_upgrades) const override;

    std::shared_ptr<PlayerRace> RecordToScore() const override;
    bool PaysTokens() const override { return false; }
    bool OffersUpgrades() const override { return false; }
    bool OffersSharing() const override { return false; }
    bool OffersRetry() const override { return true; }
    std::string SeriesName(const Race& p_race) const override;
    bool AdvancesTheWorldTour() const override { return false; }
    bool KeepsLastPlayedCup() const override { return false; }
};

}  // namespace velmora
