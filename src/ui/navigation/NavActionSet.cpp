#include "ui/navigation/NavActionSet.h"

#include "core/flow/LoadingManager.h"
#include "engine/base/Time.h"
#include "race/input/InputSourceManager.h"

namespace velmora {

namespace {

using Question = bool (IInputSource::*)() const;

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

}  // namespace

NavActionSet::NavActionSet() : m_lastInputTime(engine::Time::Now()) {}

void NavActionSet::RemoveListener(INavListener& p_listener) {
    std::erase_if(m_listeners, [&](const auto& p_entry) { return !p_entry || p_entry.Get() == &p_listener; });
}

void NavActionSet::CheckActions() {
    const IInputSource* input = InputSourceManager::Instance().GetCurrentInputSource();
    if (!input || LoadingManager::HoldsInput() || engine::Time::Now() <= m_lastInputTime + kInputDelaySeconds) {
        return;
    }
    for (const auto& [button, wasPressed] : kQuestions) {
        if (!(input->*wasPressed)()) {
            continue;
        }
        // By index: a listener may leave the list from inside its call.
        for (std::size_t index = 0; index < m_listeners.size(); ++index) {
            if (const engine::Handle<INavListener> listener = m_listeners[index]) {
                m_lastInputTime = engine::Time::Now();
                listener->OnNavButton(button);
            }
        }
    }
}

}  // namespace velmora
