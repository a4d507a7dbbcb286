#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/util/SpeedConverterUtils.h"
#include "menus/race_ui/BaseController.h"
#include "menus/race_ui/RaceTexts.h"

namespace engine {
class Animator;
class ClipPlayer;
class Image;
}  // namespace engine

namespace velmora {

class CallManager;
class HudController;
class IRaceHud;

/// A text that shows the suffix of the player's final position.
class PositionSuffixView : public engine::Component {
public:
    void SetSuffix(std::string_view p_suffix);
};

/// Holds the clips on its object still while the race is paused, so that a countdown keeps in step with the start.
class GameClockClips : public engine::Component {
private:
    void OnCreate() override;
    void OnPause(bool p_paused);
};

/// The HUD's texts, gauges and animators, and the calls that the canvas's buttons make.
class HudView : public BaseView {
public:
    static constexpr int REV_COUNTER_NUMBER_OF_LEDS = 17;
    static constexpr int FUEL_GAUGE_COUNT = 10;

    HudView();
    ~HudView() override;
    static void Describe(engine::Schema<HudView>& p_schema);

    /// The fills for a fraction of the range: whole lamps, and tenths rounded up.
    static float RevCounterFill(float p_value);
    static float FuelGaugeFill(float p_value);

    /// Fires the trigger of that name anywhere on the canvas.
    void Call(std::string_view p_name);
    float LapInfoDuration() const { return m_lapInfoDuration; }
    float PositionInfoDuration() const { return m_positionInfoDuration; }

    void SetSpeed(float p_speed, SpeedConverterUtils::SpeedUnit p_unit);
    void SetTotalTime(float p_seconds) { m_totalTimeFields.Show(p_seconds); }
    void SetBestLapTime(float p_seconds) { m_bestLapTimeFields.Show(p_seconds); }
    void SetLap(int p_lap, int p_totalLaps);
    void SetLapInfoCount(std::string_view p_count);
    void SetLapInfoMessage(std::string_view p_message);
    void SetPosition(int p_position) { m_positionFields.ShowInCapitals(p_position); }
    void SetPositionInfo(int p_position) { m_positionInfoFields.ShowInCapitals(p_position); }
    void SetRevCounter(float p_value);
    void SetFuelGauge(float p_value);
    void SetNitroCount(int p_count);
    void TriggerNitroAnimators(std::string_view p_trigger);
    void PlayNitroAnimation(bool p_starting, bool p_hasNitros);
    void TutorialPlayNitroHighlight() { TriggerNitroAnimators("Tutorial"); }
    void TriggerHudAnimator(std::string_view p_trigger);
    /// Writes the position, from 1, and the time into the finish banners and the podiums.
    void SetFinalResult(int p_position, float p_seconds);

    void OnPauseClick();
    void OnResumeClick(float p_waitTime);

    void Check(engine::CheckReport& p_report) const override;

private:
    /// A touch button's press or release.
    template <engine::Event<bool> IRaceHud::*Press, bool IsDown>
    void RaisePress();
    /// A click that is the controller's business.
    template <void (HudController::*Handler)()>
    void Forward();

    void OnCreate() override;

    engine::Handle<engine::Text> m_txtSpeed;
    engine::Handle<engine::Text> m_txtSpeedUnit;
    engine::Handle<engine::Text> m_txtLap;
    engine::Handle<engine::Text> m_txtLapInfoCount;
    engine::Handle<engine::Text> m_txtLapInfoMessage;
    TimeFields m_totalTimeFields;
    TimeFields m_bestLapTimeFields;
    TimeFields m_podiumTimeFields;
    TimeFields m_podiumAnyTimeFields;
    std::array<TimeFields, 4> m_resultTimeFields;  // first, second, third, any other
    PositionFields m_positionFields;
    PositionFields m_positionInfoFields;
    PositionFields m_podiumAnyPositionFields;
    PositionFields m_resultPositionFields;
    engine::Handle<engine::Image> m_revCounter;
    engine::Handle<engine::Image> m_fuelGauge;
    // The unlit lamps under them, which fill from the other side.
    engine::Handle<engine::Image> m_revCounterUnlit;
    engine::Handle<engine::Image> m_fuelGaugeUnlit;
    std::vector<engine::Handle<engine::Text>> m_nitroCountList;
    std::vector<engine::Handle<engine::Animator>> m_nitroAnimatorList;
    engine::Handle<engine::Object> m_nitroGamepadIndicator;
    engine::Handle<engine::Animator> m_hudAnimator;
    engine::Handle<engine::ClipPlayer> m_321Animation;
    engine::Handle<engine::Object> m_pradellsMarksObject;
    float m_lapInfoDuration = 2.0f;  // seconds
    float m_positionInfoDuration = 1.0f;

    std::unique_ptr<CallManager> m_callManager;
    // Kept so that the speed's refresh builds no string.
    SpeedConverterUtils::SpeedUnit m_shownUnit = SpeedConverterUtils::SpeedUnit::None;
    std::string m_unitKey;
};

}  // namespace velmora
