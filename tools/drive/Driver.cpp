/*
 * Turns one script line into input for the game, then steps the game so that the input takes
 * effect. RunLine splits the line, finds the command in a table and calls its handler. Time passes
 * through Step(), where a running autopilot sets its input ahead of the application's step. A line
 * that cannot be carried out throws a ScriptError.
 */
#include "drive/Driver.h"

#include <cstdio>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Autopilot.h"
#include "drive/GameProbe.h"
#include "drive/Monkey.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/platform/Application.h"
#include "engine/platform/Devices.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace velmora::drive {
namespace {

using engine::InputFeed;
using engine::TouchPhase;

constexpr float kDefaultPatience = 30.0f;  // seconds
// A tap in Actuate is this many steps down and then the rest steps up, so that two taps in a row
// reach the game as two.
constexpr int kPressSteps = 2;
constexpr int kRestSteps = 2;

std::vector<std::string> SplitWords(std::string_view p_line) {
    std::istringstream stream{std::string(p_line)};
    std::vector<std::string> words;
    // A # starts a comment only where a new word would begin, so a#b is one word. Quotes hold
    // spaces together: click "New Game" # go gives two words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

// Place 0 is the command itself. The reference points into the caller's list and lasts no longer
// than that.
const std::string& WordAt(const std::vector<std::string>& p_words, std::size_t p_place) {
    if (p_place >= p_words.size()) {
        throw ScriptError("the line is too short");
    }
    return p_words[p_place];
}

template <class Value>
Value Known(const std::optional<Value>& p_value, std::string_view p_kind, std::string_view p_word) {
    if (!p_value) {
        throw ScriptError(fmt::format("\"{}\" is not {}", p_word, p_kind));
    }
    return *p_value;
}

float NumberAt(const std::vector<std::string>& p_words, std::size_t p_place) {
    const std::optional<float> number = engine::ParseFloat(WordAt(p_words, p_place));
    // WordAt has thrown by now if the word is missing, so p_words[p_place] exists. Infinity and
    // NaN are refused along with what does not parse.
    return Known(number && std::isfinite(*number) ? number : std::nullopt, "a number", p_words[p_place]);
}

float AmountAt(const std::vector<std::string>& p_words, std::size_t p_place) {
    const float amount = NumberAt(p_words, p_place);
    return Known(amount >= 0.0f ? std::optional(amount) : std::nullopt, "0 or more", p_words[p_place]);
}

// Rounds to whole steps, so a time well under half a step comes to none.
int StepsIn(float p_seconds) {
    return engine::RoundToInt(p_seconds * engine::kStepsPerSecond);
}

/// Joins the words of a name such as "Left Shift", so that "down" or "up" is the third word if it is there.
std::vector<std::string> WithWholeKeyName(std::vector<std::string> p_words) {
    // The line key Left Shift down becomes three words: key, Left Shift, down. Two words are
    // joined only when together they name a key.
    if (p_words.size() > 2 && engine::KeyNamed(p_words[1] + " " + p_words[2])) {
        p_words[1] += " " + p_words[2];
        p_words.erase(p_words.begin() + 2);
    }
    return p_words;
}

}  // namespace

Driver::Driver(engine::Application& p_application, std::uint64_t p_seed)
    : m_application(p_application), m_random(p_seed) {}

// Defined here because the header only declares Autopilot and Display, and unique_ptr needs the
// complete types to delete them.
Driver::~Driver() = default;

void Driver::RunLine(std::string_view p_line) {
    struct Command {
        void (Driver::*run)(const Words&);
        // Counts the command word too. The key command has room for 4 because a key's name may
        // come as two words; PressKey checks the length again after joining them.
        std::size_t mostWords;
    };
    static const std::map<std::string, Command> commands{
        {"wait", {&Driver::Wait, 2}},     {"until", {&Driver::Until, 4}}, {"key", {&Driver::PressKey, 4}},
        {"pad", {&Driver::PressPad, 3}},  {"click", {&Driver::Click, 2}}, {"touch", {&Driver::Touch, 5}},
        {"tilt", {&Driver::Tilt, 2}},     {"race", {&Driver::Race, 3}},   {"autopilot", {&Driver::SetAutopilot, 2}},
        {"monkey", {&Driver::Monkey, 2}}, {"shot", {&Driver::Shot, 2}},   {"state", {&Driver::State, 1}},
    };
    const Words words = SplitWords(p_line);
    if (words.empty()) {
        return;
    }
    const auto command = commands.find(words[0]);
    if (command == commands.end()) {
        throw ScriptError(fmt::format("\"{}\" is not a command", words[0]));
    }
    if (words.size() > command->second.mostWords) {
        throw ScriptError("the line is too long; put a text in double quotes");
    }
    // Asked before the command runs and not after it: the command that makes the game quit can
    // still end normally, and the next one is refused.
    if (engine::Platform::IsQuitRequested()) {
        throw ScriptError("the game has quit");
    }
    (this->*command->second.run)(words);
}

void Driver::Step() {
    if (m_autopilot) {
        m_autopilot->Step();
    }
    m_application.Step();
}

void Driver::Step(int p_count) {
    for (int step = 0; step < p_count; ++step) {
        Step();
    }
}

// The condition is tested before the first step and again after the last. Time for 2 steps allows
// three tests; 0 seconds allows one test and no step.
void Driver::StepUntil(const std::function<bool()>& p_condition, float p_seconds) {
    for (int left = StepsIn(p_seconds); !p_condition(); --left) {
        if (left <= 0) {
            throw ScriptError(fmt::format("not reached in {} s; the state is {}", p_seconds, DescribeState().dump()));
        }
        Step();
    }
}

// With no word at this place the control is tapped. With down or up it is set so for one step and
// left that way for later lines.
void Driver::Actuate(const Words& p_words, std::size_t p_place, const std::function<void(bool)>& p_set) {
    if (p_place >= p_words.size()) {
        p_set(true);
        Step(kPressSteps);
        p_set(false);
        Step(kRestSteps);
    } else if (p_words[p_place] == "down" || p_words[p_place] == "up") {
        p_set(p_words[p_place] == "down");
        Step();
    } else {
        throw ScriptError(fmt::format("expected down or up, found \"{}\"", p_words[p_place]));
    }
}

void Driver::Wait(const Words& p_words) {
    Step(StepsIn(AmountAt(p_words, 1)));
}

void Driver::Until(const Words& p_words) {
    const std::string& wanted = WordAt(p_words, 2);
    const float patience = p_words.size() > 3 ? AmountAt(p_words, 3) : kDefaultPatience;
    if (p_words[1] == "scene") {
        StepUntil([&] { return IsSceneReady(wanted); }, patience);
    } else if (p_words[1] == "text") {
        StepUntil([&] { return engine::CanvasProbe::ShowsText(wanted); }, patience);
    } else if (p_words[1] == "race") {
        StepUntil([&] { return RaceStateName() == wanted; }, patience);
    } else {
        throw ScriptError("expected scene, text or race");
    }
}

void Driver::PressKey(const Words& p_words) {
    const Words words = WithWholeKeyName(p_words);
    if (words.size() > 3) {
        throw ScriptError("the line is too long");
    }
    const engine::Key key = Known(engine::KeyNamed(WordAt(words, 1)), "a key", words[1]);
    Actuate(words, 2, [key](bool p_down) { InputFeed::SetKey(key, p_down); });
}

void Driver::PressPad(const Words& p_words) {
    const std::string& name = WordAt(p_words, 1);
    // Any name but disconnect plugs the gamepad in, so a button or axis needs no connect line
    // first.
    InputFeed::SetGamepadConnected(name != "disconnect");
    if (name == "connect" || name == "disconnect") {
        Step();
    } else if (const std::optional<engine::PadButton> button = engine::PadButtonNamed(name)) {
        Actuate(p_words, 2, [&](bool p_down) { InputFeed::SetPadButton(*button, p_down); });
    } else {
        const engine::PadAxis axis = Known(engine::PadAxisNamed(name), "a gamepad's button or axis", name);
        InputFeed::SetPadAxis(axis, NumberAt(p_words, 2));
        Step();
    }
}

void Driver::Click(const Words& p_words) {
    const engine::CanvasProbe::Aim aim = engine::CanvasProbe::AimAt(WordAt(p_words, 1));
    if (!aim.Point) {
        throw ScriptError(aim.Problem);
    }
    // The empty list makes this a tap. The point is found once, so press and release share it even
    // if the target moves in between.
    Actuate({}, 0, [&](bool p_down) { SetPointer(*aim.Point, p_down); });
}

void Driver::Touch(const Words& p_words) {
    const engine::Vec2 point = ScreenPoint({NumberAt(p_words, 1), NumberAt(p_words, 2)});
    // The finger is the fifth word, so naming one takes down, up or move before it, and a tap is
    // made by finger 0. The autopilot's hands count theirs from 4.
    const int finger = p_words.size() > 4 ? engine::RoundToInt(NumberAt(p_words, 4)) : 0;
    if (p_words.size() > 3 && p_words[3] == "move") {
        InputFeed::SetTouch(finger, TouchPhase::Moved, point);
        Step();
    } else {
        Actuate(p_words, 3, [&](bool p_down) {
            InputFeed::SetTouch(finger, p_down ? TouchPhase::Began : TouchPhase::Ended, point);
        });
    }
}

void Driver::Tilt(const Words& p_words) {
    SetTilt(NumberAt(p_words, 1));
    Step();
}

void Driver::Race(const Words& p_words) {
    // LoadRace needs a profile with a car and no load under way. This line ends one step after the
    // load is asked for; a script can wait for the race itself with until race grid.
    StepUntil(CanLoadRace, kDefaultPatience);
    LoadRace(WordAt(p_words, 1), p_words.size() > 2 ? p_words[2] : std::string());
    Step();
}

void Driver::SetAutopilot(const Words& p_words) {
    const std::string& skill = WordAt(p_words, 1);
    // The old autopilot goes first, so that it lets go of the controls before a new one takes
    // them.
    m_autopilot.reset();
    if (skill == "ace" || skill == "casual") {
        m_autopilot = std::make_unique<Autopilot>(skill == "ace" ? Autopilot::Skill::Ace : Autopilot::Skill::Casual);
    } else if (skill != "off") {
        throw ScriptError("expected ace, casual or off");
    }
}

void Driver::Monkey(const Words& p_words) {
    for (int left = engine::RoundToInt(AmountAt(p_words, 1)); left > 0; --left) {
        MakeRandomInput(m_random, m_application, [this](int p_steps) { Step(p_steps); });
        // Random input may ask the game to quit, and RunLine would then refuse the lines that
        // follow.
        engine::Platform::CancelQuit();
    }
    // Nothing pressed at random stays held for the next line. The rest steps let the game see the
    // release, and a quit requested during them is cancelled too.
    InputFeed::ReleaseAll();
    Step(kRestSteps);
    engine::Platform::CancelQuit();
}

void Driver::Shot(const Words& p_words) {
    // Made at the first shot and kept, so a script without shots creates no display here.
    if (!m_display) {
        m_display = std::make_unique<engine::Display>("velmora-drive");
    }
    m_display->SaveCaptures();
    m_display->GetRenderer().Capture(engine::Screen::Width(), engine::Screen::Height()).SavePng(WordAt(p_words, 1));
}

void Driver::State(const Words& /*p_words*/) {
    fmt::print("{}\n", DescribeState().dump());
    // Flushed at once, so that a program reading through a pipe gets the line without waiting for
    // a full buffer.
    std::fflush(stdout);
}

}  // namespace velmora::drive
