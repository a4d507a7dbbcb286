#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the console. Safe on any thread.
void Log(LogLevel p_level, std::string_view p_text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> p_format, Args&&... p_args) {
    Log(LogLevel::Info, fmt::format(p_format, std::forward<Args>(p_args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> p_format, Args&&... p_args) {
    Log(LogLevel::Warning, fmt::format(p_format, std::forward<Args>(p_args)...));
}

/// An error is a fault in the code or the content: it fails a test or a drive script.
template <class... Args>
void LogError(fmt::format_string<Args...> p_format, Args&&... p_args) {
    Log(LogLevel::Error, fmt::format(p_format, std::forward<Args>(p_args)...));
}

/// Lines below this level stay off the console; listeners still get them. Starts at `Warning`.
void SetConsoleLogLevel(LogLevel p_level);

/// Receives every logged line for as long as it lives. The receiver must not log.
class LogListener {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Receiver p_receiver);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Receiver m_receiver;
};

}  // namespace engine
