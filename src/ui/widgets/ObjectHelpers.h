#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace velmora {

/// Lets a toggle switch an object off, whichever way it goes.
class RaceToggleHelper : public engine::Component {
public:
    static void Describe(engine::Schema<RaceToggleHelper>& p_schema);

    void OnToggle() { m_target->SetActive(false); }

private:
    engine::Handle<engine::Object> m_target;
};

/// Shows one of a gamepad's button symbols.
class PS4IconHelper : public engine::Component {
public:
    enum class PS4Icon { None, Circle, Square, Triangle, X, R1, R2 };

    static void Describe(engine::Schema<PS4IconHelper>& p_schema);

private:
    void OnCreate() override;

    PS4Icon m_chosenIcon = PS4Icon::None;
    std::map<PS4Icon, engine::Handle<engine::Object>> m_icons;
};

/// Quits the game behind the connection overlay.
class CloseApp : public engine::Component {
public:
    static void Describe(engine::Schema<CloseApp>& p_schema);

    void CloseApplicationIfAndroid() { Start(Close()); }

private:
    static engine::Routine Close();
};

/// Lets a call switch its object off later.
class TimedDeactivatableObject : public engine::Component {
public:
    static void Describe(engine::Schema<TimedDeactivatableObject>& p_schema);

    void DeactivateAfterTime(float p_seconds) { Start(Deactivate(p_seconds)); }

private:
    engine::Routine Deactivate(float p_seconds);
};

}  // namespace velmora
