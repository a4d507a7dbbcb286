/*
 * Fills the rewards panel and plays its rows one after another: position, coins, fuel. SetUp
 * writes the amounts, and OnEnable starts the rows, or jumps to their end if they have been shown
 * before. `m_rowsPlayed` ties the steps together, being both the number of rows done and the index
 * of the row that is playing or next. Rows that play out and rows that are skipped meet in Finish,
 * which marks the animation as played; the score update is scheduled just before that.
 */
#include "menus/race_ui/results/RewardsComponent.h"

#include "audio/GxAudio.h"
#include "core/roots/GxApplication.h"
#include "core/util/CallManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/UIManager.h"
#include "menus/race_ui/results/ResultsComponent.h"
#include "menus/race_ui/results/RewardsElement.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"

namespace velmora {
namespace {

constexpr int kFullTankPoints = 10;
constexpr float kSecondsBetweenRows = 0.5f;
// The wait after the last row has played out. Any skip that ends the rows uses the shorter wait
// below.
constexpr float kScoreUpdateDelaySeconds = 0.8f;
constexpr float kSkippedScoreUpdateDelaySeconds = 0.3f;
constexpr float kHintDelaySeconds = 0.25f;
constexpr float kHintSeconds = 1.4f;

}  // namespace

void RewardsComponent::Describe(engine::Schema<RewardsComponent>& p_schema) {
    p_schema.Field("txt_title", &RewardsComponent::m_txtTitle).Required();
    p_schema.Field("txt_coin_plus", &RewardsComponent::m_txtCoinPlus).Required();
    p_schema.Field("txt_total_score", &RewardsComponent::m_txtTotalScore).Required();
    p_schema.Field("position_element", &RewardsComponent::m_positionElement).Required();
    p_schema.Field("coins_element", &RewardsComponent::m_coinsElement).Required();
    p_schema.Field("fuel_element", &RewardsComponent::m_fuelElement).Required();
    p_schema.Field("seconds_to_fill_position", &RewardsComponent::m_secondsToFillPosition);
    p_schema.Field("seconds_to_fill_coins", &RewardsComponent::m_secondsToFillCoins);
    p_schema.Field("seconds_to_fill_fuel", &RewardsComponent::m_secondsToFillFuel);
    p_schema.Field("normal_score_coin", &RewardsComponent::m_normalScoreCoin).Required();
    p_schema.Field("pro_score_coin", &RewardsComponent::m_proScoreCoin).Required();
    p_schema.Field("go_new_score", &RewardsComponent::m_goNewScore).Required();
    p_schema.Field("animation_skipper", &RewardsComponent::m_animationSkipper).Required();
    p_schema.Field("back_button", &RewardsComponent::m_backButton).Required();
    p_schema.Field("back_to_car_button", &RewardsComponent::m_backToCarButton).Required();
    p_schema.Field("back_to_upgrades_button", &RewardsComponent::m_backToUpgradesButton).Required();
    p_schema.Field("animator", &RewardsComponent::m_animator).Required();
    p_schema.Method("OnPartialSkipAnimation", &RewardsComponent::OnPartialSkipAnimation);
    p_schema.Method("OnSkipAnimation", &RewardsComponent::OnSkipAnimation);
}

void RewardsComponent::SetUp(const Race& p_race, const DuePanels& p_due) {
    const GameManager& game = *GxApplication::Instance()->Game();
    const int coins = game.NumberOfCoinsCollected();
    // Takes every coin and the full prize; fuel has no part in it. With 20 coins and a prize of 50
    // on offer, 20 and 50 qualify, while 19 and 50 do not.
    const bool hasProScore = coins == p_race.NumberOfCoins && game.PrizeEarnedByPosition == p_race.TokenPrize;

    m_txtTitle->SetText(TextLocalization::Localize(p_race.ItemName));
    // A negative difference is shown as "+0".
    m_txtCoinPlus->SetText(engine::Format("+{0}", std::max(game.PointsDiff, 0)));
    // Fuel adds to the score but not to the total beside it, so the first number can be the
    // larger: prize 50 of 50, coins 20 of 20 and 5 fuel give "75/70".
    m_txtTotalScore->SetText(engine::Format("{0}/{1}", coins + game.PrizeEarnedByPosition + game.RemainingFuel,
                                            p_race.TokenPrize + p_race.NumberOfCoins));
    m_proScoreCoin->SetActive(hasProScore);
    m_normalScoreCoin->SetActive(!hasProScore);
    m_goNewScore->SetActive(game.HasNewScoreRecord);

    m_positionElement->SetPosition(game.EndPlayerPosition);
    m_positionElement->SetAmount(game.PrizeEarnedByPosition, p_race.TokenPrize);
    m_coinsElement->SetAmount(coins, p_race.NumberOfCoins);
    m_fuelElement->SetAmount(game.RemainingFuel, kFullTankPoints);

    // Back leads to the nearest panel before this one. As the car comes before the upgrades, the
    // upgrades are tested first.
    ShowOnly(p_due.Upgrade ? m_backToUpgradesButton : (p_due.NewCar ? m_backToCarButton : m_backButton),
             {m_backToUpgradesButton, m_backToCarButton, m_backButton});
}

void RewardsComponent::OnEnable() {
    // The rows wake after their panel, and cannot run a routine before.
    Start(Begin());
}

engine::Routine RewardsComponent::Begin() {
    co_await engine::EndOfFrame();
    // On a later enable the rows go straight to their final state instead of playing again.
    if (m_animationPlayed) {
        OnSkipAnimation();
    } else {
        m_rowsPlayed = 0;
        StartRow();
    }
}

RewardsElement& RewardsComponent::Row(std::size_t p_row) const {
    // Has the same order as the durations in StartRow, because `m_rowsPlayed` indexes both. An
    // index past the last row makes `at` throw.
    const std::array<engine::Handle<RewardsElement>, kRowCount> rows{m_positionElement, m_coinsElement, m_fuelElement};
    return *rows.at(p_row);
}

void RewardsComponent::StartRow() {
    const std::array secondsPerStep{m_secondsToFillPosition, m_secondsToFillCoins, m_secondsToFillFuel};
    Row(m_rowsPlayed).StartAnimation(secondsPerStep.at(m_rowsPlayed), {this, &RewardsComponent::OnRowDone});
}

void RewardsComponent::OnRowDone() {
    if (EndRow()) {
        engine::CallLater(kScoreUpdateDelaySeconds, {this, &RewardsComponent::RaiseScoreUpdate});
        Finish();
    }
}

bool RewardsComponent::EndRow() {
    // Counts first, then names the trigger: the first row to end fires "step1" and the last
    // "step3". From here on `m_rowsPlayed` points to the next row, even during the pause before it
    // starts.
    m_animator->SetTrigger("step" + std::to_string(++m_rowsPlayed));
    if (m_rowsPlayed < kRowCount) {
        Start(LeadIntoNextRow());
        return false;
    }
    GxAudio::PlayRaceOrTotalScoreSound();
    return true;
}

engine::Routine RewardsComponent::LeadIntoNextRow() {
    co_await engine::Seconds(kSecondsBetweenRows);
    StartRow();
}

void RewardsComponent::OnPartialSkipAnimation() {
    // Ends a pause that LeadIntoNextRow may be in. Left running, it would start a row in addition
    // to the one that EndRow schedules below. A skip during the pause thus completes the row that
    // was about to start.
    StopAllRoutines();
    if (m_rowsPlayed < kRowCount) {
        Row(m_rowsPlayed).SkipAnimation();
        Row(m_rowsPlayed).PlayGoodResultSoundIfDue();
        if (!EndRow()) {
            return;
        }
        // The last row has just ended, so the common ending takes over. OnRowDone is not involved
        // here, and SkipRows schedules the score update in its place.
        SkipRows();
    }
}

void RewardsComponent::OnSkipAnimation() {
    m_animator->SetTrigger("total");
    SkipRows();
}

void RewardsComponent::SkipRows() {
    StopAllRoutines();
    for (std::size_t row = 0; row < kRowCount; ++row) {
        Row(row).SkipAnimation();
    }
    // Has to be tested before Finish sets the flag. A re-enabled panel also comes through here,
    // and must not raise the score update again.
    if (!m_animationPlayed) {
        engine::CallLater(kSkippedScoreUpdateDelaySeconds, {this, &RewardsComponent::RaiseScoreUpdate});
    }
    Finish();
}

void RewardsComponent::Finish() {
    // With the count at its maximum, a later partial skip finds no row left to end.
    m_rowsPlayed = kRowCount;
    m_animationPlayed = true;
    m_animationSkipper->SetActive(false);
    if (!UserProfilePersistence::Instance().HasSeenTutorialStep(TutorialSteps::ProScoreTutorial)) {
        // Marked as seen before the hint is scheduled, so another Finish within the delay does not
        // schedule it twice.
        UserProfilePersistence::Instance().SetSeenTutorialStep(TutorialSteps::ProScoreTutorial);
        engine::CallLater(kHintDelaySeconds, {this, &RewardsComponent::ShowProScoreHint});
    }
}

void RewardsComponent::ShowProScoreHint() {
    const auto navigation = UINavContextManager::Instance();
    const engine::Handle<UINavContext> context = navigation ? navigation->ActiveContext() : nullptr;
    // Keeps the context that is active now, so that the one whose inputs were suspended gets them
    // back, even if another has become active by then. Without a context the hint still plays, and
    // no inputs are suspended.
    const auto showHint = [context](bool p_shown) {
        if (context) {
            context->SetSuspendInputs(p_shown);
        }
        CallManager(*UIManager::Canvas())
            .Call(p_shown ? "_call_tutorial_pro_score_in" : "_call_tutorial_pro_score_out");
    };
    showHint(true);
    engine::CallLater(kHintSeconds, {this, [showHint] { showHint(false); }});
}

}  // namespace velmora
