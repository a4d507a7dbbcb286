/*
 * Sends lines to stderr and to the registered receivers, with one mutex around the level, the last
 * line and the list. Receivers run on the logging thread while that mutex is held, so one that
 * logged would try to lock it again.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Warning;
    std::string lastConsoleLine;  // a fault that recurs in every step would bury all else
    std::vector<const LogListener::Receiver*> receivers;
};

LogState& State() {
    // Built on first use, so that static constructors in other files can already log.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel p_level) {
    switch (p_level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log(LogLevel p_level, std::string_view p_text) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // Compares with the last printed line alone: A, A, B, A prints A, B, A.
    if (p_level >= state.consoleLevel && p_text != state.lastConsoleLine) {
        state.lastConsoleLine = p_text;
        // A view need not end in a zero, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", Prefix(p_level), static_cast<int>(p_text.size()), p_text.data());
    }
    for (const LogListener::Receiver* receiver : state.receivers) {
        (*receiver)(p_level, p_text);
    }
}

void SetConsoleLogLevel(LogLevel p_level) {
    const std::scoped_lock lock(State().mutex);
    State().consoleLevel = p_level;
}

LogListener::LogListener(Receiver p_receiver) : m_receiver(std::move(p_receiver)) {
    const std::scoped_lock lock(State().mutex);
    State().receivers.push_back(&m_receiver);
}

LogListener::~LogListener() {
    // Waits for a dispatch on another thread to finish before the receiver is destroyed.
    const std::scoped_lock lock(State().mutex);
    std::erase(State().receivers, &m_receiver);
}

}  // namespace engine
