/*
 * Names the place where the game is, and searches by weighted chance for a way from there to the
 * main menu and out of it again with a single controller. Each try presses one thing on the screen
 * or one button, runs the game for a moment and compares the place's name with the goal. Most
 * tries do what a player would do to leave, and the rest are random, so that an unusual exit can
 * be found too. A search that runs out of tries throws a finding with its start and the state at
 * its end.
 */
#include "soak/WayOut.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/flow/LoadingManager.h"
#include "core/time/TimeManager.h"
#include "drive/GameProbe.h"
#include "drive/Monkey.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "soak/ChildProcess.h"
#include "soak/HeadlessGame.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/state/UIManager.h"

namespace velmora::soak {
namespace {

constexpr std::string_view kMainMenu = "main_menu MAIN_MENU";
constexpr int kMostTries = 1000;
constexpr int kStepsBetweenTries = 20;
constexpr int kPressSteps = 2;
/// How often the obvious thing is done. The rest is left to chance, which in the end tries everything.
constexpr float kObviousShare = 0.8f;

// Each text is a line of a drive script. The order of the arrows matters: ChooseButton uses the
// first two, down and right, to move towards the end of the pause menu.
struct Buttons {
    std::string_view confirm, back, pause;
    std::array<std::string_view, 4> arrows;
};
constexpr Buttons kKeys{"key Return", "key Escape", "key Escape", {"key Down", "key Right", "key Up", "key Left"}};
constexpr Buttons kGamepad{"pad a", "pad b", "pad start", {"pad dpdown", "pad dpright", "pad dpup", "pad dpleft"}};

// The point is one where a hit test found this object, so a press there goes to it.
struct Control {
    engine::Handle<engine::Object> object;
    engine::Vec2 point;
};

template <class List>
const auto& AnyOf(const List& p_list, engine::Random& p_random) {
    // The list must not be empty, or at() throws. Range leaves out its upper bound, so the index
    // stays valid.
    return p_list.at(static_cast<std::size_t>(p_random.Range(0, static_cast<int>(p_list.size()))));
}

bool LooksLikeExit(const engine::Handle<engine::Object>& p_control) {
    constexpr std::array kWords{"back",  "leave", "quit", "close",      "skip",
                                "pause", "ok_",   "yes_", "answer_yes", "next_button"};
    // The pages after a race lead on to one another, and "back" there turns to the page before: the way out is ahead.
    constexpr std::array kOnwardWords{"leave", "to_", "install", "close", "skip", "ok_", "yes_", "answer_yes"};
    const auto startsWithAny = [&](const auto& p_words) {
        return std::ranges::any_of(p_words, [&](const char* p_word) { return p_control->Name().starts_with(p_word); });
    };
    // The null test has to come first: startsWithAny reads the control's name, and there may be no
    // selection. A name such as "back_button" counts as an exit anywhere but on the results pages.
    return p_control && p_control->IsActiveInHierarchy() &&
           (drive::RaceStateName() == "results" ? startsWithAny(kOnwardWords) : startsWithAny(kWords));
}

/// Those that a pointer can reach.
std::vector<Control> FindControls() {
    const engine::Vec2 screen = engine::ScreenPixels();
    std::vector<Control> controls;
    for (const engine::Handle<engine::Canvas>& canvas : engine::Canvas::InOrder()) {
        canvas->Visit(screen, [&](const engine::ShownGraphic& p_graphic) {
            const engine::Vec2 point = p_graphic.Place.ScreenArea().Center();
            if (!p_graphic.TakesPointer || !p_graphic.Clip.Contains(point)) {
                return;
            }
            // The hit test decides, not the graphic itself, as something else may lie in front of
            // it. Several graphics can lead to one object, which is listed once, with the first
            // point found.
            const auto object = engine::PointerRouter::PressTargetOf(engine::PointerRouter::HitAt(point));
            if (object && std::ranges::count(controls, object, &Control::object) == 0) {
                controls.push_back({object, point});
            }
        });
    }
    return controls;
}

void TryPointer(HeadlessGame& p_game, engine::Random& p_random) {
    const std::vector<Control> controls = FindControls();
    std::vector<Control> exits = controls;
    std::erase_if(exits, [](const Control& p_control) { return !LooksLikeExit(p_control.object); });
    // Without an exit in sight, any control will do. Without any control, the press goes to the
    // middle of the screen.
    const std::vector<Control>& choices = !exits.empty() && p_random.Value() < kObviousShare ? exits : controls;
    const engine::Vec2 point = choices.empty() ? drive::ScreenPoint({0.5f, 0.5f}) : AnyOf(choices, p_random).point;
    drive::SetPointer(point, true);
    p_game.Step(kPressSteps);
    // The release is only set here. The steps that TryUntil runs next let the game see it.
    drive::SetPointer(point, false);
}

std::string_view ChooseButton(const Buttons& p_buttons, engine::Random& p_random) {
    const auto mostly = [&](std::string_view p_usual, std::string_view p_other) {
        return p_random.Value() < kObviousShare ? p_usual : p_other;
    };
    const std::string_view anyArrow = AnyOf(p_buttons.arrows, p_random);
    // Four times in five an arrow, otherwise back or confirm with equal chance.
    const std::string_view anything = mostly(anyArrow, p_random.Value() < 0.5f ? p_buttons.back : p_buttons.confirm);
    const std::string race = drive::RaceStateName();
    if (LooksLikeExit(engine::UiEvents::Selected())) {
        // The arrows or the game itself have brought the selection to an exit, so confirming it
        // comes before all other rules.
        return mostly(p_buttons.confirm, anything);
    }
    if (race == "racing") {
        // The pause menu ends with its exit, which then asks for a yes beside the no.
        return mostly(TimeManager::isPaused() ? p_buttons.arrows.at(p_random.Next() % 2) : p_buttons.pause, anything);
    }
    // Outside a race, back gets 0.8 * 0.8 = 64% and confirm 16%. The remaining 20% is split into
    // 16% arrows, 2% back and 2% confirm. In any other race state, such as the results, confirm is
    // the usual choice.
    return mostly(race.empty() ? mostly(p_buttons.back, p_buttons.confirm) : p_buttons.confirm, anything);
}

void TryUntil(const std::function<bool()>& p_isThere, HeadlessGame& p_game, Controller p_controller,
              engine::Random& p_random) {
    const std::string start = NamePlace();
    // The goal is tested before the first try, so nothing is pressed if the game is already there,
    // and once more after the last try.
    for (int tries = 0; !p_isThere(); ++tries) {
        if (tries == kMostTries) {
            throw Finding(fmt::format("no way out of \"{}\" with the {}; the search ended at {}", start,
                                      engine::ToLower(engine::EnumName(p_controller)), drive::DescribeState().dump()));
        }
        if (p_controller == Controller::Pointer) {
            TryPointer(p_game, p_random);
        } else {
            p_game.Drive(ChooseButton(p_controller == Controller::Keys ? kKeys : kGamepad, p_random));
        }
        p_game.Step(kStepsBetweenTries);
        // Going back from the main menu may ask the game to quit, which would end the search.
        engine::Platform::CancelQuit();
        p_game.RequireNoErrors();
    }
}

}  // namespace

// Loading hides everything else, then comes a race, then the scene with its menu. The names are
// compared as exact text with kMainMenu and the monkey's list of important places, so a change of
// format has to be made there too.
std::string NamePlace() {
    if (LoadingManager::IsLoading()) {
        return "loading";
    }
    if (const std::string race = drive::RaceStateName(); !race.empty()) {
        return fmt::format("{} {}", StaticData::SelectedGameMode() == GameModeType::Challenge ? "challenge" : "race",
                           TimeManager::isPaused() ? "paused" : race);
    }
    std::string place = engine::Scenes::Active().Name();
    const auto contexts = UINavContextManager::Instance();
    if (contexts && contexts->ActiveContext()) {
        place += fmt::format(" {}", engine::EnumName(contexts->ActiveContextId()));
    } else if (const auto states = Fenwold::UI::Base::UIManager::Instance(); states && place == "main_menu") {
        place += " " + engine::Join(states->CurrentStates(), " ");
    }
    return place;
}

void FindWayOut(HeadlessGame& p_game, Controller p_controller, engine::Random& p_random) {
    // Also unplugs a pad left over from earlier play, so that keys and pointer have to manage
    // without it.
    p_game.Drive(p_controller == Controller::Gamepad ? "pad connect" : "pad disconnect");
    TryUntil([] { return NamePlace() == kMainMenu; }, p_game, p_controller, p_random);
    // The main menu must not be a dead end either. Any other name will do, "loading" included.
    TryUntil([] { return NamePlace() != kMainMenu; }, p_game, p_controller, p_random);
}

}  // namespace velmora::soak
