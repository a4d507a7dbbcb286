#pragma once

#include <string>

#include "menus/race_ui/BaseController.h"

namespace velmora {

class HudView;
class PlayerCar;

/// What is drawn over the road: speed, time, laps, position, fuel, nitro, the banners and the touch buttons. The
/// buttons that pause the race and that leave the results end here too.
class HudController : public PanelController<HudView> {
public:
    /// The suffix of a position from 1: translated up to 20, English beyond.
    static std::string GetOrdinal(int p_number);

    /// The touch buttons: true on a press, false on the release.
    engine::Event<bool> onLeftPress;
    engine::Event<bool> onRightPress;
    engine::Event<bool> onAcceleratorPress;
    engine::Event<bool> onNitroPress;
    engine::Event<bool> onFirstPersonPress;

    /// The race manager raises one of these at the last coin.
    engine::Event<> OnAllCoinsCollected;
    engine::Event<> OnAllBoostCoinsCollected;
    engine::Event<> OnAllGoldenCoinsCollected;

    void SetTotalLaps(int p_totalLaps);
    /// From 1.
    void SetPosition(int p_position, bool p_showPositionInfo);
    void StartCountdown();
    void SetNitroCount(int p_count);
    void PickUpNitroAnimation();
    /// Both are fractions of the full range.
    void SetRevCounter(float p_value);
    void SetFuelGauge(float p_value);
    void OutOfFuelFinish();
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
