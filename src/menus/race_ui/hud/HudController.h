#pragma once

#include <string>

#include "menus/race_ui/BaseController.h"
#include "race/IRaceHud.h"

namespace velmora {

class HudView;
class PlayerCar;

/// What is drawn over the road: speed, time, laps, position, fuel, nitro, the banners and the touch buttons. The
/// buttons that pause the race and that leave the results end here too.
class HudController : public PanelController<HudView>, public IRaceHud {
public:
    /// The suffix of a position from 1: translated up to 20, English beyond.
    static std::string GetOrdinal(int p_number);

    void SetTotalLaps(int p_totalLaps) override;
    void SetPosition(int p_position, bool p_showPositionInfo) override;
    void StartCountdown() override;
    void SetNitroCount(int p_count) override;
    void PickUpNitroAnimation() override;
    void SetRevCounter(float p_value) override;
    void SetFuelGauge(float p_value) override;
    void ShowAllCoinsCollected(CoinTypeEnum p_coinType) override;
    void OutOfFuelFinish() override;
    /// After the control scheme has changed.
    void UpdateNitroState();
    /// Shows a line in the lap banner.
    void ShowSpecificInfo(std::string_view p_info);

    void OnPauseClick();
    /// The race goes on after this many seconds of engine time.
    void OnResumeClick(float p_waitTime);
    void OnNextResultsClick();
    void OnRetryClick();
    void OnMapResultsClick();

private:
    std::string_view Path() const override;
    void OnStart() override;
    void Update() override;

    void Call(std::string_view p_name);
    void CountDown(float& p_secondsLeft, std::string_view p_callAtEnd);
    void ShowSpeed(float p_metresPerSecond);
    void Unpause();
    engine::Routine PlayVictorySound(int p_position);

    void OnInitializationComplete();
    void OnGameStart();
    void OnGameEnd();
    void OnPlayerChangePosition(int p_position) { SetPosition(p_position, true); }
    void OnLapChange(int p_lap);
    void OnBestLapTime(float p_seconds);
    void OnNitroStart(int p_remainingUses);
    void OnNitroEnd(int p_remainingUses);
    void OnFuelLow();
    void OnOutOfFuel();
    void OnFuelRegain();
    void OnAllBoostCoins();

    engine::Handle<PlayerCar> m_playerCar;  // from the start of the race on
    int m_totalLaps = 0;
    int m_frameCount = 0;
    float m_lapInfoCounter = 0.0f;  // seconds until the banner leaves
    float m_positionInfoCounter = 0.0f;
};

}  // namespace velmora
