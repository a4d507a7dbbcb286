#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace velmora {

/// Shows one of the race UI's prompts and later hides it, by firing two named calls. The delays are in engine time.
class TutorialCall : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialCall>& p_schema);

    void Check(engine::CheckReport& p_report) const override;

protected:
    explicit TutorialCall(bool p_callOnce) : m_callOnce(p_callOnce) {}

    void OnCreate() override;
    void OnStart() override;
    /// Once the race's UI has been found.
    virtual void OnReady() {}

    /// Shows the prompt after its delay.
    void Call();
    void CallIn();

private:
    engine::Routine WaitForRace();
    void CallOut();

    std::string m_animationCallIn;
    std::string m_animationCallOut;
    float m_delayBeforeCallIn = 0.0f;
    float m_delayBeforeCallOut = 0.0f;
    bool m_callOnce;
};

/// A prompt for when the race has loaded.
class TutorialActivateOnGameLoad : public TutorialCall {
public:
    TutorialActivateOnGameLoad() : TutorialCall(true) {}

private:
    void OnReady() override;
};

/// A prompt for when the countdown has ended.
class TutorialActivateOnGameStart : public TutorialCall {
public:
    TutorialActivateOnGameStart() : TutorialCall(true) {}

private:
    void OnReady() override;
};

/// A prompt for when the player's car touches this object.
class TutorialCollisionDetector : public TutorialCall {
public:
    TutorialCollisionDetector() : TutorialCall(false) {}

private:
    void OnTriggerEnter(engine::Collider& p_other) override;
};

/// The hint at the cockpit view, in the player's first race of the driver campaign.
class TutorialFirstPerson : public TutorialCall {
public:
    TutorialFirstPerson() : TutorialCall(false) {}

private:
    void OnReady() override;
};

/// Drains the tank once, when the player's car touches this object, to show what low fuel looks like.
class TutorialForceFuelLow : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& p_other) override;
};

}  // namespace velmora
