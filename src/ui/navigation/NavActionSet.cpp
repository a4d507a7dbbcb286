/*
 * Polls the current input source and passes pressed buttons to the listeners. CheckActions has to
 * run each frame, since the source answers only for the current one. Besides loading, two things
 * hold a press back: a delay that starts again with each delivery, and m_heldOver, the directions
 * that were pressed when a listener joined.
 */
#include "ui/navigation/NavActionSet.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "core/flow/LoadingManager.h"
#include "core/input/InputSourceManager.h"
#include "engine/base/Time.h"

namespace velmora {

namespace {

using Question = bool (IInputSource::*)() const;

/// In the order of `NavButton`.
constexpr std::pair<NavButton, Question> kQuestions[] = {
    {NavButton::Left, &IInputSource::WasLeftButtonPressedThisFrame},
    {NavButton::Right, &IInputSource::WasRightButtonPressedThisFrame},
    {NavButton::Up, &IInputSource::WasUpButtonPressedThisFrame},
    {NavButton::Down, &IInputSource::WasDownButtonPressedThisFrame},
    {NavButton::Confirm, &IInputSource::WasConfirmButtonPressedThisFrame},
    {NavButton::Cancel, &IInputSource::WasCancelButtonPressedThisFrame},
    {NavButton::Option, &IInputSource::WasOptionButtonPressedThisFrame},
    {NavButton::Extra, &IInputSource::WasExtraButtonPressedThisFrame},
    {NavButton::Start, &IInputSource::WasStartButtonPressedThisFrame},
    {NavButton::LeftBumper, &IInputSource::WasLeftBumperButtonPressedThisFrame},
    {NavButton::RightBumper, &IInputSource::WasRightBumperButtonPressedThisFrame},
};

bool IsPressed(NavButton p_button) {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    // The button's value is the index, so kQuestions needs one entry for each NavButton, in the
    // same order. With no source nothing is pressed.
    return input != nullptr && (input->*kQuestions[static_cast<std::size_t>(p_button)].second)();
}

}  // namespace

NavActionSet::NavActionSet() {
    m_inputDelay.Restart();
}

void NavActionSet::AddListener(INavListener& p_listener) {
    m_listeners.emplace_back(p_listener);
    // If Left is pressed when a listener joins, later checks skip it for all listeners until one
    // finds it released. Confirm and the other buttons aren't held over.
    m_heldOver = {NavButton::Left, NavButton::Right, NavButton::Up, NavButton::Down};
    std::erase_if(m_heldOver, std::not_fn(IsPressed));
}

void NavActionSet::RemoveListener(INavListener& p_listener) {
    // Entries whose listener no longer exists go too.
    std::erase_if(m_listeners, [&](const auto& p_entry) { return !p_entry || p_entry.Get() == &p_listener; });
}

void NavActionSet::CheckActions() {
    // Done before the early return, so that a release during loading or the delay is noticed.
    std::erase_if(m_heldOver, std::not_fn(IsPressed));
    if (LoadingManager::HoldsInput() || !m_inputDelay.IsOver()) {
        return;
    }
    for (const NavButton button : kQuestions | std::views::keys) {
        if (!IsPressed(button) || std::ranges::count(m_heldOver, button) > 0) {
            continue;
        }
        // By index: a listener may leave the list from inside its call.
        for (std::size_t index = 0; index < m_listeners.size(); ++index) {
            if (const engine::Handle<INavListener> listener = m_listeners[index]) {
                // Only a delivery starts the delay, and it holds back the next checks, not this
                // one: two buttons pressed together both arrive.
                m_inputDelay.Restart();
                listener->OnNavButton(button);
            }
        }
    }
}

}  // namespace velmora
