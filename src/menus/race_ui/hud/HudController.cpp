/*
 * Turns race events into view updates, named animation calls and sounds, and handles the pause and
 * results buttons. Subscriptions follow the race: OnStart hooks the game's events,
 * OnInitializationComplete the car's nitro and fuel, and OnGameStart the laps, which is also when
 * m_playerCar is set. Update refreshes speed and time and closes the lap and position messages
 * when their counters run out. Methods that can run without a view test View() first; the others,
 * Call() included, need one.
 */
#include "menus/race_ui/hud/HudController.h"

#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/base/Strings.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/hud/HudView.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/GlobalConfiguration.h"
#include "race/cars/PlayerCar.h"
#include "race/stats/CarPropertyManager.h"
#include "services/social/EventsDataHolder.h"
#include "services/social/SocialManager.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {
namespace {

// Update skips this many frames between two refreshes, so speed and time are written on every
// sixth unpaused frame.
constexpr int kFramesBetweenRefreshes = 5;
constexpr std::string_view kFuelWarningSound = "sfx_ui_fuellowwarning";

/// What the end of the race calls and plays: first, second, third, any other.
struct Ending {
    std::string_view Call;
    std::string_view Sound;
};
constexpr std::array<Ending, 4> kEndings = {{{"_call_endrace_1st", "sfx_ui_victory_1st"},
                                             {"_call_endrace_2nd", "sfx_ui_victory_2nd"},
                                             {"_call_endrace_3rd", "sfx_ui_victory_3rd"},
                                             {"_call_endrace_any", "sfx_ui_victory_4th"}}};

const Ending& EndingOf(int p_position) {
    // Places beyond the table share its last entry: 7 is clamped to 4 and takes index 3. A place
    // below 1 takes the first entry.
    return kEndings.at(static_cast<std::size_t>(engine::Clamp(p_position, 1, static_cast<int>(kEndings.size())) - 1));
}

GameManager& Game() {
    return *GxApplication::Instance()->Game();
}

bool PlaysVictoryTheme() {
    return CurrentGameMode().PlaysVictoryTheme();
}

}  // namespace

std::string HudController::GetOrdinal(int p_number) {
    if (p_number <= 0) {
        return std::to_string(p_number);
    }
    if (p_number <= kLastTranslatedOrdinal) {
        // The text keys have two digits, so 3 looks up "_03".
        return TextLocalization::Localize(engine::Format("_{0:00}", p_number));
    }
    constexpr std::array kSuffixes = {"th", "st", "nd", "rd"};
    // 111 to 113 take "th" despite their last digit. Otherwise the digit is the index: 21 gives
    // "st" and 22 "nd", while 24 lies past the table and falls back to "th".
    const bool isTeen = p_number % 100 >= 11 && p_number % 100 <= 13;
    const auto lastDigit = static_cast<std::size_t>(p_number % 10);
    return kSuffixes.at(isTeen || lastDigit >= kSuffixes.size() ? 0 : lastDigit);
}

std::string_view HudController::Path() const {
    return UIManager::ViewPath::HUDView;
}

void HudController::OnStart() {
    GxApplication::Instance()->onInitializationComplete.Add(this, &HudController::OnInitializationComplete);
    Game().onGameStart.Add(this, &HudController::OnGameStart);
    Game().onPlayerChangePosition.Add(this, &HudController::OnPlayerChangePosition);
    Game().onGameEnd.Add(this, &HudController::OnGameEnd);
    // Update writes the speed only once the car is known, so the display gets its zero here.
    ShowSpeed(0.0f);
}

void HudController::OnInitializationComplete() {
    PlayerCar& car = *Game().GetPlayerCar();
    // This subscription stays for the whole race, while OnNitroStart below comes and goes with
    // each nitro.
    car.OnNitro.Add(this, &HudController::SetNitroCount);
    car.OnNitro.Add(this, &HudController::OnNitroStart);
    car.FuelTank().OnFuelLow.Add(this, &HudController::OnFuelLow);
    car.FuelTank().OnOutOfFuel.Add(this, &HudController::OnOutOfFuel);
    car.FuelTank().OnFuelRegain.Add(this, &HudController::OnFuelRegain);
    // The event reports later uses only, so the count at the start is read directly.
    SetNitroCount(car.PropertyManager().RemainingNitroUses());
    Call("_call_out_loading");
}

void HudController::OnGameStart() {
    // Taken off at once, so a repeated start event cannot add the lap handlers twice.
    Game().onGameStart.Remove(this, &HudController::OnGameStart);
    m_playerCar = Game().GetPlayerCar();
    m_playerCar->OnLapChange.Add(this, &HudController::OnLapChange);
    m_playerCar->LapTimes().onBestLapTime.Add(this, &HudController::OnBestLapTime);
}

void HudController::Update() {
    // Leaving here also freezes the two message counters, so a message stays up through a pause.
    if (TimeManager::isPaused()) {
        return;
    }
    if (m_playerCar && m_frameCount-- <= 0) {
        m_frameCount = kFramesBetweenRefreshes;
        ShowSpeed(m_playerCar->CurrentSpeed());
        if (View()) {
            View()->SetTotalTime(m_playerCar->LapTimes().TotalTime());
        }
    }
    CountDown(m_lapInfoCounter, "_call_out_lapinfo");
    CountDown(m_positionInfoCounter, "_call_out_positioninfo");
}

void HudController::CountDown(float& p_secondsLeft, std::string_view p_callAtEnd) {
    // Zero or less means that nothing is running. The closing call is made once, in the frame that
    // crosses zero: 0.01 left and a step of 0.016 closes now, and the next frame does nothing.
    if (p_secondsLeft > 0.0f) {
        p_secondsLeft -= TimeManager::deltaTime();
        if (p_secondsLeft <= 0.0f) {
            Call(p_callAtEnd);
        }
    }
}

void HudController::Call(std::string_view p_name) {
    View()->Call(p_name);
}

void HudController::ShowSpeed(float p_metresPerSecond) {
    if (!View()) {
        return;
    }
    const SpeedConverterUtils::SpeedUnit unit = UserProfilePersistence::Instance().GetUserProfile()->FavoriteSpeedUnit;
    View()->SetSpeed(ShownSpeed(p_metresPerSecond, SpeedConverterUtils::SpeedUnit::MetersPerSecond, unit,
                                GxApplication::Instance()->Configuration()),
                     unit);
}

void HudController::SetTotalLaps(int p_totalLaps) {
    // Kept even without a view, because OnLapChange works out the laps left from it.
    m_totalLaps = p_totalLaps;
    if (View()) {
        View()->SetLap(1, p_totalLaps);
    }
}

void HudController::SetPosition(int p_position, bool p_showPositionInfo) {
    if (!View()) {
        return;
    }
    View()->SetPosition(p_position);
    if (p_showPositionInfo) {
        View()->SetPositionInfo(p_position);
        Call("_call_in_positioninfo");
        // Setting the counter anew lets a second change extend the message instead of closing it
        // early.
        m_positionInfoCounter = View()->PositionInfoDuration();
    }
}

void HudController::OnLapChange(int p_lap) {
    if (p_lap > m_totalLaps || !View()) {
        return;
    }
    // The lap just begun counts as left: lap 2 of 3 gives 2, and lap 3 gives 1, which shows the
    // final lap message without a number. The test above keeps this at 1 or more.
    const int lapsLeft = m_totalLaps - p_lap + 1;
    View()->SetLap(p_lap, m_totalLaps);
    View()->SetLapInfoCount(lapsLeft > 1 ? std::to_string(lapsLeft) : "");
    ShowSpecificInfo(TextLocalization::Localize(lapsLeft > 1 ? "laps_left" : "final_lap"));
}

void HudController::ShowSpecificInfo(std::string_view p_info) {
    if (View()) {
        View()->SetLapInfoMessage(p_info);
        Call("_call_in_lapinfo");
        m_lapInfoCounter = View()->LapInfoDuration();
    }
}

void HudController::OnBestLapTime(float p_seconds) {
    if (View()) {
        View()->SetBestLapTime(p_seconds);
    }
}

void HudController::StartCountdown() {
    Call("_call_start");
}

void HudController::SetRevCounter(float p_value) {
    View()->SetRevCounter(p_value);
}

void HudController::SetFuelGauge(float p_value) {
    View()->SetFuelGauge(p_value);
}

void HudController::SetNitroCount(int p_count) {
    View()->SetNitroCount(p_count);
}

void HudController::PickUpNitroAnimation() {
    View()->TriggerNitroAnimators("Pick Up");
}

void HudController::UpdateNitroState() {
    if (View() && m_playerCar) {
        View()->PlayNitroAnimation(m_playerCar->IsNitroOn(), m_playerCar->PropertyManager().RemainingNitroUses() > 0);
    }
}

// The two subscriptions take turns, so that each nitro is animated once as it starts and once as it ends.
void HudController::OnNitroStart(int p_remainingUses) {
    // While a nitro runs, another OnNitro still updates the count but does not start the animation
    // again.
    Game().GetPlayerCar()->OnNitro.Remove(this, &HudController::OnNitroStart);
    Game().GetPlayerCar()->OnNitroEnd.Add(this, &HudController::OnNitroEnd);
    View()->PlayNitroAnimation(true, p_remainingUses > 0);
}

void HudController::OnNitroEnd(int p_remainingUses) {
    Game().GetPlayerCar()->OnNitroEnd.Remove(this, &HudController::OnNitroEnd);
    Game().GetPlayerCar()->OnNitro.Add(this, &HudController::OnNitroStart);
    View()->PlayNitroAnimation(false, p_remainingUses > 0);
}

void HudController::ShowAllCoinsCollected(CoinTypeEnum p_coinType) {
    if (p_coinType == CoinTypeEnum::Golden) {
        View()->TriggerHudAnimator("all_coins_golden");
    } else if (p_coinType == CoinTypeEnum::Boost) {
        // Boost coins do more than animate: they also set off a nitro on the player's car.
        OnAllBoostCoins();
    } else {
        View()->TriggerHudAnimator("all_coins");
    }
}

void HudController::OnAllBoostCoins() {
    View()->TriggerHudAnimator("all_boost_coins");
    Game().GetPlayerCar()->DoNitro();
}

void HudController::OnFuelLow() {
    Call("_call_in_fuel_low");
    Sonvale::Play(kFuelWarningSound);
}

void HudController::OnOutOfFuel() {
    Call("_call_in_fuel_out");
}

void HudController::OnFuelRegain() {
    Call("_call_in_fuel_normal");
    // Ends the warning that OnFuelLow started.
    Sonvale::Stop(kFuelWarningSound);
}

void HudController::OutOfFuelFinish() {
    Call(std::string(CurrentGameMode().OutOfFuelCall()));
    Sonvale::Play("sfx_ui_youranoutoffuel");
}

void HudController::OnGameEnd() {
    // One end event is enough; a second must not replay the ending.
    Game().onGameEnd.Remove(this, &HudController::OnGameEnd);
    const PlayerCar& car = *Game().GetPlayerCar();
    // RacePosition counts from 0, while the view and the endings count from 1.
    const int position = car.RacePosition() + 1;
    // Puts the fuel display back to normal before the ending is called.
    Call("_call_in_fuel_normal");
    View()->SetFinalResult(position, car.LapTimes().TotalTime());
    Call(EndingOf(position).Call);
    Start(PlayVictorySound(position));
}

engine::Routine HudController::PlayVictorySound(int p_position) {
    co_await engine::NextFrame();
    // Only a first place can get the theme, and only in a mode that plays it. Otherwise the sound
    // comes from the same table as the call.
    Sonvale::Play(p_position == 1 && PlaysVictoryTheme() ? "sfx_ui_victory_1st_pradell_sting_pradell_theme"
                                                         : EndingOf(p_position).Sound);
}

void HudController::OnPauseClick() {
    if (!Game().HasGameFinished()) {
        // An earlier resume may still be waiting out its delay, and would end this new pause if it
        // were not cancelled.
        engine::CancelCalls({this, &HudController::Unpause});
        TimeManager::Pause(true);
    }
}

void HudController::OnResumeClick(float p_waitTime) {
    // Navigation returns to gameplay at once, even when the race itself stays paused for the wait
    // time.
    if (const auto navigation = UINavContextManager::Instance()) {
        navigation->ChangeContext(UINavContextId::Gameplay);
    }
    if (p_waitTime > 0.0f) {
        engine::CallLater(p_waitTime, {this, &HudController::Unpause});
    } else {
        Unpause();
    }
}

void HudController::Unpause() {
    TimeManager::Unpause();
}

void HudController::OnNextResultsClick() {
    SocialManager::Instance().ReportEvent(EventsDataHolder::GetNextPressedEventID(), 1);
    // The game mode decides what follows the results, whereas retry and map load a fixed scene.
    StaticData::GameModeData()->OnResultsScreenNextButtonClick();
}

void HudController::OnRetryClick() {
    SocialManager::Instance().ReportEvent(EventsDataHolder::GetRetryPressedEventID(), 1);
    LoadingManager::LoadScene(EProjectScene::Game);
}

void HudController::OnMapResultsClick() {
    SocialManager::Instance().ReportEvent(EventsDataHolder::GetBackToMapPressedEventID(), 1);
    LoadingManager::LoadScene(EProjectScene::Map);
}

}  // namespace velmora
