/*
 * Puts the race's figures on the canvas and hands the clicks and touches made there to the
 * HudController. Describe ties the scene's names to fields and handlers; from then on the setters
 * write texts, fills and animator parameters, while the button handlers look up the controller and
 * raise its events or call its methods. The one thing the view asks about the race itself is
 * whether it has begun, which decides how pausing and resuming treat the resume count. OnCreate
 * has to run before Call, since it makes the CallManager.
 */
#include "menus/race_ui/hud/HudView.h"

#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "core/util/CallManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/CheckReport.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/hud/HudController.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/views/TransformUtils.h"

namespace velmora {
namespace {

// Pausing must stop the very clip that resuming plays, so both take its name from here.
constexpr std::string_view kResumeCountClip = "3-2-1_fast";

/// Every call that the race's panels make. An unknown name does nothing at run time, so the check looks for them.
constexpr std::string_view kCallsMade[] = {"_call_out_loading",
                                           "_call_start",
                                           "_call_in_lapinfo",
                                           "_call_out_lapinfo",
                                           "_call_in_positioninfo",
                                           "_call_out_positioninfo",
                                           "_call_in_fuel_low",
                                           "_call_in_fuel_out",
                                           "_call_in_fuel_normal",
                                           "_call_endrace_1st",
                                           "_call_endrace_2nd",
                                           "_call_endrace_3rd",
                                           "_call_endrace_any",
                                           "_call_in_race_over",
                                           "_call_in_race_over_championship",
                                           "_call_tutorial_pro_score_in",
                                           "_call_tutorial_pro_score_out"};

// Parts a pause before the start from one during the race: only the latter gets a resume count and
// a wait. It is asked at each click, since the answer changes while the HUD lives.
bool HasRaceStarted() {
    return GxApplication::Instance()->Game()->HasGameStarted();
}

}  // namespace

// Without a text on the object the suffix is dropped with a warning that says where the object
// sits, and SetFinalResult goes on to the other views.
void PositionSuffixView::SetSuffix(std::string_view p_suffix) {
    if (const engine::Handle<engine::Text> text = Get<engine::Text>()) {
        text->SetText(p_suffix);
    } else {
        engine::LogWarning("No text found on {}", TransformUtils::GetHierarchyNames(GetObject(), 3));
    }
}

void GameClockClips::OnCreate() {
    TimeManager::AddPauseListener({this, &GameClockClips::OnPause});
}

// The speed is set to 0 rather than the clip stopped, so each clip keeps its place and goes on
// from there. Resuming sets 1 for every state, whatever speed it had before the pause.
void GameClockClips::OnPause(bool p_paused) {
    for (const std::unique_ptr<engine::ClipState>& state : Get<engine::ClipPlayer>()->States()) {
        state->SetSpeed(p_paused ? 0.0f : 1.0f);
    }
}

// Constructor and destructor are defaulted here because the header only declares CallManager, and
// the unique_ptr that owns it needs the full type to destroy it.
HudView::HudView() = default;
HudView::~HudView() = default;

// Event and direction are template arguments, so each end of a button becomes a function without
// parameters that Describe can bind. The events belong to IRaceHud, hence the type of the member
// pointer. A press that finds no controller is dropped.
template <engine::Event<bool> IRaceHud::*Press, bool IsDown>
void HudView::RaisePress() {
    if (const engine::Handle<HudController> controller = ControllerAs<HudController>()) {
        ((*controller).*Press).Raise(IsDown);
    }
}

template <void (HudController::*Handler)()>
void HudView::Forward() {
    ((*ControllerAs<HudController>()).*Handler)();
}

// The strings are the names by which the scene finds these members, so a name changed here has to
// change there too. Handles marked Required are used below without a null test, while the optional
// ones are tested first; moving a handle from one group to the other means changing its users as
// well.
void HudView::Describe(engine::Schema<HudView>& p_schema) {
    p_schema.Field("txt_speed", &HudView::m_txtSpeed).Required();
    p_schema.Field("txt_speed_unit", &HudView::m_txtSpeedUnit).Required();
    p_schema.Field("txt_lap", &HudView::m_txtLap).Required();
    p_schema.Field("txt_lap_info_count", &HudView::m_txtLapInfoCount).Required();
    p_schema.Field("txt_lap_info_message", &HudView::m_txtLapInfoMessage).Required();
    p_schema.Field("total_time_fields", &HudView::m_totalTimeFields).Required();
    p_schema.Field("best_lap_time_fields", &HudView::m_bestLapTimeFields).Required();
    p_schema.Field("podium_time_fields", &HudView::m_podiumTimeFields).Required();
    p_schema.Field("podium_any_time_fields", &HudView::m_podiumAnyTimeFields).Required();
    p_schema.Field("result_time_fields", &HudView::m_resultTimeFields).Required();
    p_schema.Field("position_fields", &HudView::m_positionFields).Required();
    p_schema.Field("position_info_fields", &HudView::m_positionInfoFields).Required();
    p_schema.Field("podium_any_position_fields", &HudView::m_podiumAnyPositionFields).Required();
    p_schema.Field("result_position_fields", &HudView::m_resultPositionFields).Required();
    p_schema.Field("rev_counter", &HudView::m_revCounter).Required();
    p_schema.Field("fuel_gauge", &HudView::m_fuelGauge).Required();
    p_schema.Field("rev_counter_unlit", &HudView::m_revCounterUnlit);
    p_schema.Field("fuel_gauge_unlit", &HudView::m_fuelGaugeUnlit);
    p_schema.Field("nitro_count_list", &HudView::m_nitroCountList);
    p_schema.Field("nitro_animator_list", &HudView::m_nitroAnimatorList);
    p_schema.Field("nitro_gamepad_indicator", &HudView::m_nitroGamepadIndicator);
    p_schema.Field("hud_animator", &HudView::m_hudAnimator).Required();
    p_schema.Field("321_animation", &HudView::m_321Animation).Required();
    p_schema.Field("pradells_marks_object", &HudView::m_pradellsMarksObject);
    p_schema.Field("lap_info_duration", &HudView::m_lapInfoDuration).Positive();
    p_schema.Field("position_info_duration", &HudView::m_positionInfoDuration).Positive();

    // Both ends of a touch button raise the same event, true for down and false for up, so a
    // button without its second entry would never report its release.
    p_schema.Method("OnLeftDown", &HudView::RaisePress<&HudController::onLeftPress, true>);
    p_schema.Method("OnLeftUp", &HudView::RaisePress<&HudController::onLeftPress, false>);
    p_schema.Method("OnRightDown", &HudView::RaisePress<&HudController::onRightPress, true>);
    p_schema.Method("OnRightUp", &HudView::RaisePress<&HudController::onRightPress, false>);
    p_schema.Method("OnAcceleratorDown", &HudView::RaisePress<&HudController::onAcceleratorPress, true>);
    p_schema.Method("OnAcceleratorUp", &HudView::RaisePress<&HudController::onAcceleratorPress, false>);
    p_schema.Method("OnNitroDown", &HudView::RaisePress<&HudController::onNitroPress, true>);
    p_schema.Method("OnNitroUp", &HudView::RaisePress<&HudController::onNitroPress, false>);
    p_schema.Method("OnFirstPersonDown", &HudView::RaisePress<&HudController::onFirstPersonPress, true>);
    p_schema.Method("OnFirstPersonUp", &HudView::RaisePress<&HudController::onFirstPersonPress, false>);
    p_schema.Method("OnPauseClick", &HudView::OnPauseClick);
    p_schema.Method("OnResumeClick", &HudView::OnResumeClick);
    p_schema.Method("OnNextResultsClick", &HudView::Forward<&HudController::OnNextResultsClick>);
    p_schema.Method("OnRetryClick", &HudView::Forward<&HudController::OnRetryClick>);
    p_schema.Method("OnMapResultsClick", &HudView::Forward<&HudController::OnMapResultsClick>);
    p_schema.Method("TutorialPlayNitroHighlight", &HudView::TutorialPlayNitroHighlight);
}

void HudView::OnCreate() {
    // Built on the parent, not on the HUD's own object, so that calls also reach triggers on the
    // panels beside it.
    m_callManager = std::make_unique<CallManager>(*GetObject().Parent());
    if (m_pradellsMarksObject) {
        m_pradellsMarksObject->SetActive(CurrentGameMode().IsCareerChapter());
    }
    // The marks above are switched both ways, but the indicator is only switched on: with another
    // input type it keeps the state the scene gave it.
    if (m_nitroGamepadIndicator && UserProfilePersistence::Instance().GetInputType() == EInputType::Controller) {
        m_nitroGamepadIndicator->SetActive(true);
    }
}

void HudView::Check(engine::CheckReport& p_report) const {
    // A CallManager of its own, on the same parent as in OnCreate, lets the check run on a view
    // whose OnCreate has not run.
    const CallManager calls(*GetObject().Parent());
    for (const std::string_view call : kCallsMade) {
        if (!calls.Has(call)) {
            p_report.Add(Where(), fmt::format("the race makes the call \"{}\", but no trigger has that name", call));
        }
    }
}

void HudView::Call(std::string_view p_name) {
    m_callManager->Call(p_name);
}

// Cut down to whole lamps: 0.5 * 17 = 8.5 lights 8, a fill of 8/17. The remainder is taken by 18,
// one more than there are lamps, so that a full value of 1 gives 17 and not 0.
float HudView::RevCounterFill(float p_value) {
    const int lamps = engine::TruncateToInt(p_value * REV_COUNTER_NUMBER_OF_LEDS) % (REV_COUNTER_NUMBER_OF_LEDS + 1);
    return static_cast<float>(lamps) / REV_COUNTER_NUMBER_OF_LEDS;
}

float HudView::FuelGaugeFill(float p_value) {
    return std::ceil(p_value * FUEL_GAUGE_COUNT) / FUEL_GAUGE_COUNT;
}

namespace {

/// The lit lamps, and the unlit ones only where they do not cover them: blending a picture costs every pixel it spans.
void Light(engine::Image& p_lit, engine::Image* p_unlit, float p_fill) {
    // The two fills add up to 1: with 0.4 lit, the unlit picture shows the other 0.6.
    p_lit.SetFillAmount(p_fill);
    if (p_unlit != nullptr) {
        p_unlit->SetFillAmount(1.0f - p_fill);
    }
}

}  // namespace

void HudView::SetRevCounter(float p_value) {
    Light(*m_revCounter, m_revCounterUnlit.Get(), RevCounterFill(p_value));
}

void HudView::SetFuelGauge(float p_value) {
    Light(*m_fuelGauge, m_fuelGaugeUnlit.Get(), FuelGaugeFill(p_value));
}

void HudView::SetSpeed(float p_speed, SpeedConverterUtils::SpeedUnit p_unit) {
    // The exchange stores the new unit and returns the old one, so the key is looked up only when
    // the unit changes. The test for an empty key covers a first call with None, the value the
    // member starts with.
    if (std::exchange(m_shownUnit, p_unit) != p_unit || m_unitKey.empty()) {
        m_unitKey = SpeedConverterUtils::AbbreviationKey(p_unit);
    }
    m_txtSpeed->SetText(engine::Format("{0:0}", p_speed));
    m_txtSpeedUnit->SetText(TextLocalization::Localize(m_unitKey));
}

void HudView::SetLap(int p_lap, int p_totalLaps) {
    m_txtLap->SetText(engine::Format("{0}/{1}", p_lap, p_totalLaps));
}

void HudView::SetLapInfoCount(std::string_view p_count) {
    m_txtLapInfoCount->SetText(p_count);
}

void HudView::SetLapInfoMessage(std::string_view p_message) {
    m_txtLapInfoMessage->SetText(p_message);
}

void HudView::SetNitroCount(int p_count) {
    for (const engine::Handle<engine::Text>& text : m_nitroCountList) {
        if (text) {
            text->SetText(std::to_string(p_count));
        }
    }
}

// Animators that are missing, inactive or disabled are passed over; the trigger is not kept for
// them.
void HudView::TriggerNitroAnimators(std::string_view p_trigger) {
    for (const engine::Handle<engine::Animator>& animator : m_nitroAnimatorList) {
        if (animator && animator->IsActiveAndEnabled()) {
            animator->SetTrigger(p_trigger);
        }
    }
}

void HudView::PlayNitroAnimation(bool p_starting, bool p_hasNitros) {
    for (const engine::Handle<engine::Animator>& animator : m_nitroAnimatorList) {
        if (animator && animator->IsActiveAndEnabled()) {
            animator->SetBool("Nitro On", p_starting);
        }
    }
    // A start fires Pressed. An end fires Disabled only when no nitro is left; with 2 left it
    // merely clears the flag above.
    if (p_starting || !p_hasNitros) {
        TriggerNitroAnimators(p_starting ? "Pressed" : "Disabled");
    }
}

void HudView::TriggerHudAnimator(std::string_view p_trigger) {
    m_hudAnimator->SetTrigger(p_trigger);
}

void HudView::SetFinalResult(int p_position, float p_seconds) {
    m_podiumTimeFields.Show(p_seconds);
    m_podiumAnyTimeFields.Show(p_seconds);
    // Position 1 takes slot 0 and position 3 slot 2; from 4 on the clamp gives the last slot, the
    // one for any other place.
    m_resultTimeFields.at(static_cast<std::size_t>(engine::Clamp(p_position - 1, 0, kPodiumPlaces))).Show(p_seconds);

    const std::string suffix = HudController::GetOrdinal(p_position);
    // Inactive objects are searched too, since a banner or podium may still be hidden when the
    // result is written.
    for (const auto& view :
         GetObject().Parent()->GetAllInChildren<PositionSuffixView>(engine::Search::IncludeInactive)) {
        view->SetSuffix(suffix);
    }
    // Only places beyond the podium write a number; for the others these fields keep what they
    // held.
    if (p_position > kPodiumPlaces) {
        m_podiumAnyPositionFields.ShowInCapitals(p_position);
        m_resultPositionFields.ShowInCapitals(p_position);
    }
}

void HudView::OnPauseClick() {
    // The count of an earlier resume may still be running and must not play on during the new
    // pause. Before the start OnResumeClick does not play it, so there is nothing to stop.
    if (HasRaceStarted()) {
        m_321Animation->Stop(kResumeCountClip);
    }
    ControllerAs<HudController>()->OnPauseClick();
}

void HudView::OnResumeClick(float p_waitTime) {
    if (HasRaceStarted()) {
        m_321Animation->PlayForward(kResumeCountClip);
    }
    // The wait belongs to the count just played; without a count it is 0.
    ControllerAs<HudController>()->OnResumeClick(HasRaceStarted() ? p_waitTime : 0.0f);
}

}  // namespace velmora
