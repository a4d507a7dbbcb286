/*
 * Gathers log entries in memory while an operation runs and posts them as web forms when it fails.
 * `SetCurrentOperation` opens an operation, the `Log` overloads add entries through the one
 * instance, and `FinishOperation` either drops the entries or sends them, then closes the
 * operation. Entries carry the operation's name as text, fixed when they are built.
 */
#include "services/remote_log/LogglyOutputHandler.h"

#include "engine/base/Enum.h"
#include "engine/platform/CallStack.h"
#include "engine/platform/Platform.h"
#include "services/web/OnlineSettings.h"
#include "services/web/WebRequest.h"

namespace velmora {
namespace {

/// Every device sends the same, so that none can be followed.
constexpr const char* kDeviceUid = "Unknown (Android)";

}  // namespace

LogglyEntry::LogglyEntry(LoggedOperation p_operation, std::string p_message, std::string p_stackTrace)
    : Operation(engine::EnumName(p_operation)),
      Message(std::move(p_message)),
      StackTrace(p_stackTrace.empty() ? engine::CallStack() : std::move(p_stackTrace)) {}

void LogglyOutputHandler::OnCreate() {
    // The first handler stays, with its entries and its operation, and a later one removes itself.
    if (s_instance) {
        engine::Destroy(*this);
        return;
    }
    s_instance = this;
    engine::KeepAcrossScenes(GetObject());
    m_deviceModel = engine::Platform::DeviceModel();
}

LogglyOutputHandler::LoggedOperation LogglyOutputHandler::CurrentOperation() {
    return s_instance ? s_instance->m_currentOperation : LoggedOperation::None;
}

void LogglyOutputHandler::SetCurrentOperation(LoggedOperation p_operation) {
    if (!s_instance) {
        return;
    }
    // The new operation is set even when the old one was unfinished. Setting the same one twice,
    // or `None` over an open one, warns too.
    const LoggedOperation unfinished = std::exchange(s_instance->m_currentOperation, p_operation);
    if (unfinished != LoggedOperation::None) {
        // This goes out directly and doesn't join the list. Entries gathered so far stay there
        // until the next `FinishOperation` or `SendLogs`.
        s_instance->Send(
            {LoggedOperation::None, fmt::format("[LogglyOutputHandler] Warning: changing operation from {} to {}",
                                                engine::EnumName(unfinished), engine::EnumName(p_operation))});
    }
}

void LogglyOutputHandler::FinishOperation(bool p_success) {
    if (!s_instance) {
        return;
    }
    if (p_success) {
        s_instance->ClearLogs();
    } else {
        s_instance->SendLogs();
    }
    // Without this, the next `SetCurrentOperation` would warn of an operation that has in fact
    // ended.
    s_instance->m_currentOperation = LoggedOperation::None;
}

void LogglyOutputHandler::Log(std::string p_message, std::string p_stackTrace) {
    // The operation is the one open at the time of the call, or `None`.
    Log(CurrentOperation(), std::move(p_message), std::move(p_stackTrace));
}

void LogglyOutputHandler::Log(LoggedOperation p_operation, std::string p_message, std::string p_stackTrace) {
    Log(LogglyEntry(p_operation, std::move(p_message), std::move(p_stackTrace)));
}

void LogglyOutputHandler::Log(LogglyEntry p_entry) {
    if (s_instance) {
        s_instance->m_logEntries.push_back(std::move(p_entry));
    }
}

void LogglyOutputHandler::SendLogs() {
    for (const LogglyEntry& entry : m_logEntries) {
        Send(entry);
    }
    // The list is emptied whether or not the posts arrive, so an entry is not sent a second time.
    ClearLogs();
}

void LogglyOutputHandler::Send(const LogglyEntry& p_entry) const {
    const std::string token = OnlineSettings::LogToken();
    // With no token nothing is posted, but `SendLogs` still empties its list.
    if (token.empty()) {
        return;
    }
    const engine::HttpFields form{{"OPERATION", p_entry.Operation},
                                  {"Message", p_entry.Message},
                                  {"Stack_Trace", p_entry.StackTrace},
                                  {"Device_Model", m_deviceModel},
                                  {"Device_UID", kDeviceUid}};
    // This address holds the token, so it must stay out of the console.
    WebRequest::Post(OnlineSettings::Instance()->RemoteLog.Url("/inputs/" + token + "/tag/http/"),
                     "application/x-www-form-urlencoded", engine::Http::EncodeForm(form));
}

}  // namespace velmora
