#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Base of a component whose log lines carry its class's name, and can be silenced.
class ComponentWithLog : public engine::Component {
public:
    void Log(std::string_view p_text, engine::LogLevel p_level = engine::LogLevel::Info) const;

    bool SuppressLog() const { return m_suppressLog; }
    void SetSuppressLog(bool p_suppress) { m_suppressLog = p_suppress; }

private:
    bool m_suppressLog = false;
};

/// Base of a plain class whose log lines carry its name.
class WithLog {
public:
    virtual ~WithLog() = default;

    static void Log(std::string_view p_caller, std::string_view p_text,
                    engine::LogLevel p_level = engine::LogLevel::Info);
    void Log(std::string_view p_text, engine::LogLevel p_level = engine::LogLevel::Info) const;
};

}  // namespace velmora

namespace Fenwold::Logging {

enum class LogType { INFO, WARNING, ERROR };

/// A logger with a minimum level for each type of line. Messages are "{0}" patterns; a missing level is 0.
class ILogger {
public:
    using Params = std::initializer_list<engine::FormatArgument>;

    virtual ~ILogger() = default;

    virtual void SetLogLevel(LogType p_type, int p_level) = 0;
    virtual int GetLogLevel(LogType p_type) const = 0;
    virtual void Log(LogType p_type, int p_level, std::string_view p_message, Params p_params = {}) = 0;

    void SetLogLevel(int p_level);
    void Log(std::string_view p_message, Params p_params = {}) { Log(0, p_message, p_params); }
    void LogWarning(std::string_view p_message, Params p_params = {}) { LogWarning(0, p_message, p_params); }
    void LogError(std::string_view p_message, Params p_params = {}) { LogError(0, p_message, p_params); }
    void Log(int p_level, std::string_view p_message, Params p_params = {});
    void LogWarning(int p_level, std::string_view p_message, Params p_params = {});
    void LogError(int p_level, std::string_view p_message, Params p_params = {});
};

/// Filters and formats, and leaves the writing to a subclass.
class BaseLogger : public ILogger {
public:
    explicit BaseLogger(std::string p_prefix = {}) : m_prefix(std::move(p_prefix)) {}

    using ILogger::Log;
    using ILogger::SetLogLevel;
    void SetLogLevel(LogType p_type, int p_level) override;
    int GetLogLevel(LogType p_type) const override;
    void Log(LogType p_type, int p_level, std::string_view p_message, Params p_params = {}) override;

protected:
    virtual void LogString(LogType p_type, std::string_view p_message) = 0;

private:
    std::array<int, 3> m_currentLogLevel{};
    std::string m_prefix;
};

/// Writes to the engine's console.
class ConsoleLogger : public BaseLogger {
public:
    using BaseLogger::BaseLogger;

protected:
    void LogString(LogType p_type, std::string_view p_message) override;
};

namespace LoggerFactory {

/// The one shared logger. It keeps the prefix of whoever asked first.
ILogger& GetLogger(std::string_view p_prefix);

}  // namespace LoggerFactory
}  // namespace Fenwold::Logging
