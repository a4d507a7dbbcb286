/*
 * Runs tutorial prompts as pairs of named calls on the race canvas, one to show and one to hide. A
 * component waits until the application root exists; `OnReady` then lets its subclass subscribe to
 * a race event or act at once, while the collision variants react to a trigger. `Call` applies the
 * first delay and leads to `CallIn`, which in turn schedules `CallOut`.
 */
#include "race/tutorial/TutorialCall.h"

#include "core/roots/GxApplication.h"
#include "core/util/CallManager.h"
#include "engine/assets/CheckReport.h"
#include "engine/contacts/Collider.h"
#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/collisions/CarCollidable.h"
#include "road/spline/SplineManager.h"

namespace velmora {

namespace {

/// The loading screen takes this long to clear.
constexpr float kSecondsAfterLoad = 0.75f;

engine::Handle<engine::Object> RaceUi() {
    return GxApplication::Instance()->RaceCanvas();
}

bool IsPlayerCar(const engine::Collider& p_collider) {
    const engine::Handle<CarCollidable> car = p_collider.Get<CarCollidable>();
    return car && car->Car().IsPlayer();
}

}  // namespace

void TutorialCall::Describe(engine::Schema<TutorialCall>& p_schema) {
    p_schema.Field("animation_call_in", &TutorialCall::m_animationCallIn);
    p_schema.Field("animation_call_out", &TutorialCall::m_animationCallOut);
    p_schema.Field("delay_before_call_in", &TutorialCall::m_delayBeforeCallIn);
    p_schema.Field("delay_before_call_out", &TutorialCall::m_delayBeforeCallOut);
    p_schema.Field("call_once", &TutorialCall::m_callOnce);
}

void TutorialCall::Check(engine::CheckReport& p_report) const {
    const CallManager calls(*engine::Assets::LoadTemplate("race_ui/in_game_ui"));
    for (const std::string& name : {m_animationCallIn, m_animationCallOut}) {
        if (!name.empty() && !calls.Has(name)) {
            p_report.Add(Where(), fmt::format("no trigger of the race's canvas is called \"{}\"", name));
        }
    }
}

void TutorialCall::OnCreate() {
    // With neither name set there is nothing to fire. One name is enough to keep the component.
    if (m_animationCallIn.empty() && m_animationCallOut.empty()) {
        engine::DestroyNow(*this);
    }
}

void TutorialCall::OnStart() {
    Start(WaitForRace());
}

engine::Routine TutorialCall::WaitForRace() {
    // The track's scene starts a step before the shared race scene is loaded on top of it.
    while (!GxApplication::Instance()) {
        co_await engine::NextFrame();
    }
    // `OnReady` runs only once a canvas is known to be there, because `CallIn` and `CallOut`
    // dereference it without a test of their own.
    if (RaceUi()) {
        OnReady();
    } else {
        engine::DestroyNow(*this);
    }
}

void TutorialCall::Call() {
    engine::CallLater(m_delayBeforeCallIn, {this, &TutorialCall::CallIn});
}

void TutorialCall::CallIn() {
    CallManager(*RaceUi()).Call(m_animationCallIn);
    // The second delay counts from the showing: delays of 1 and 3 seconds hide the prompt 4
    // seconds after `Call`.
    engine::CallLater(m_delayBeforeCallOut, {this, &TutorialCall::CallOut});
}

void TutorialCall::CallOut() {
    CallManager(*RaceUi()).Call(m_animationCallOut);
    if (m_callOnce) {
        engine::Destroy(*this);
    }
}

void TutorialActivateOnGameLoad::OnReady() {
    GxApplication::Instance()->Spline()->onCurveFinishedBaking.Add(this, [this](const BakedCurve&) {
        // `Call` adds its own delay to this one: with 1 second configured, the prompt shows 1.75
        // seconds after the baking.
        engine::CallLater(kSecondsAfterLoad, {this, [this] { Call(); }});
    });
}

void TutorialActivateOnGameStart::OnReady() {
    GxApplication::Instance()->Game()->onGameStart.Add(this, [this] { Call(); });
}

void TutorialCollisionDetector::OnTriggerEnter(engine::Collider& p_other) {
    if (IsPlayerCar(p_other)) {
        // This goes straight to `CallIn`, so the configured delay before showing plays no part
        // here.
        CallIn();
    }
}

void TutorialFirstPerson::OnReady() {
    // Both conditions are read once, when the UI is ready, and the profile's flag is not set here.
    if (CurrentGameMode().DrivesFormulaCars() &&
        !UserProfilePersistence::Instance().GetUserProfile()->HasSeenFirstPersonTutorial) {
        CallIn();
    }
}

void TutorialForceFuelLow::OnTriggerEnter(engine::Collider& p_other) {
    if (IsPlayerCar(p_other)) {
        GxApplication::Instance()->Game()->GetPlayerCar()->TutorialSetLowFuel();
        // Removing itself is what limits this to one time; a rival's touch leaves it in place.
        engine::Destroy(*this);
    }
}

}  // namespace velmora
