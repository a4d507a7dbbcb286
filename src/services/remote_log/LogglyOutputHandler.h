#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// One line for the remote log.
struct LogglyEntry {
    enum class LoggedOperation { None, SplashScreenAuthentication };

    /// Without a stack trace it takes the current call stack.
    LogglyEntry(LoggedOperation p_operation, std::string p_message, std::string p_stackTrace = {});

    std::string ToString() const { return "{" + Operation + "} " + Message; }

    std::string Operation;
    std::string Message;
    std::string StackTrace;
};

/// Collects entries about one operation at a time, and posts them to the remote log only if the operation fails.
/// It lives across scenes. Without one, the static calls do nothing.
class LogglyOutputHandler : public engine::Component {
public:
    using LoggedOperation = LogglyEntry::LoggedOperation;

    static LoggedOperation CurrentOperation();
    /// Doing so before the last one has finished posts a warning at once.
    static void SetCurrentOperation(LoggedOperation p_operation);
    static void FinishOperation(bool p_success);

    static void Log(std::string p_message, std::string p_stackTrace = {});
    static void Log(LoggedOperation p_operation, std::string p_message, std::string p_stackTrace = {});
    static void Log(LogglyEntry p_entry);

    void SendLogs();
    void ClearLogs() { m_logEntries.clear(); }

private:
    void OnCreate() override;

    void Send(const LogglyEntry& p_entry) const;

    static inline engine::Handle<LogglyOutputHandler> s_instance;

    std::vector<LogglyEntry> m_logEntries;
    std::string m_deviceModel;
    LoggedOperation m_currentOperation = LoggedOperation::None;
};

}  // namespace velmora
