#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Opens the pause panel without a touch, by firing the trigger on its own object. The back key does so too.
class PauseComponent : public engine::Component {
public:
    static void Describe(engine::Schema<PauseComponent>& p_schema);
    static engine::Handle<PauseComponent> Instance() { return s_instance; }

    /// Only while the race is running.
    void Pause();

private:
    static inline engine::Handle<PauseComponent> s_instance;

    void OnCreate() override { s_instance = this; }
    void Update() override;
};

/// Pauses the race when the game goes to the background.
class AutoPauseComponent : public engine::Component {
public:
    static engine::Handle<AutoPauseComponent> Instance() { return s_instance; }

private:
    static inline engine::Handle<AutoPauseComponent> s_instance;

    void OnCreate() override { s_instance = this; }
    void OnApplicationPause(bool p_paused) override;
};

}  // namespace velmora
