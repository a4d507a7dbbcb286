#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"

namespace engine {
class Application;
class Display;
}  // namespace engine

namespace velmora::drive {

class Autopilot;

/// A script line that is malformed, or whose wait ran out.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game through its input devices, a script line at a time; docs/testing.md lists the lines.
class Driver {
public:
    explicit Driver(engine::Application& p_application, std::uint64_t p_seed = 1);
    ~Driver();

    /// Throws a `ScriptError`. Blank lines and comments do nothing.
    void RunLine(std::string_view p_line);
    /// One step of the game, with the autopilot's input if it is on.
    void Step();

private:
    using Words = std::vector<std::string>;

    void Wait(const Words& p_words);
    void Until(const Words& p_words);
    void PressKey(const Words& p_words);
    void PressPad(const Words& p_words);
    void Click(const Words& p_words);
    void Touch(const Words& p_words);
    void Tilt(const Words& p_words);
    void Race(const Words& p_words);
    void SetAutopilot(const Words& p_words);
    void Monkey(const Words& p_words);
    void Shot(const Words& p_words);
    void State(const Words& p_words);

    void Step(int p_count);
    void StepUntil(const std::function<bool()>& p_condition, float p_seconds);
    /// Presses, releases or taps, as the word at this place says.
    void Actuate(const Words& p_words, std::size_t p_place, const std::function<void(bool)>& p_set);

    engine::Application& m_application;
    engine::Random m_random;
    std::unique_ptr<Autopilot> m_autopilot;
    std::unique_ptr<engine::Display> m_display;
};

}  // namespace velmora::drive
