/*
 * Puts the sender's name in front of messages and passes them to the engine's log. The velmora
 * classes do so directly. In Fenwold::Logging, the calls for each kind of message meet in
 * BaseLogger::Log, which filters by level, formats, adds the prefix and hands the text to
 * LogString, where ConsoleLogger picks the engine's level.
 */
#include "core/util/Logging.h"

#include "engine/scene/TypeInfo.h"

namespace velmora {

void ComponentWithLog::Log(std::string_view p_text, engine::LogLevel p_level) const {
    if (!m_suppressLog) {
        engine::Log(p_level, fmt::format("[{}] {}", TypeName(), p_text));
    }
}

void WithLog::Log(std::string_view p_caller, std::string_view p_text, engine::LogLevel p_level) {
    engine::Log(p_level, fmt::format("<b>[{}]</b> {}", p_caller, p_text));
}

void WithLog::Log(std::string_view p_text, engine::LogLevel p_level) const {
    // With the namespace cut out, a type velmora::Foo is logged as "<b>[Foo]</b> text".
    Log(engine::ReplaceAll(engine::QualifiedTypeName(typeid(*this)), "velmora::", ""), p_text, p_level);
}

}  // namespace velmora

namespace Fenwold::Logging {

void ILogger::SetLogLevel(int p_level) {
    for (const LogType type : {LogType::INFO, LogType::WARNING, LogType::ERROR}) {
        SetLogLevel(type, p_level);
    }
}

void ILogger::Log(int p_level, std::string_view p_message, Params p_params) {
    Log(LogType::INFO, p_level, p_message, p_params);
}

void ILogger::LogWarning(int p_level, std::string_view p_message, Params p_params) {
    Log(LogType::WARNING, p_level, p_message, p_params);
}

void ILogger::LogError(int p_level, std::string_view p_message, Params p_params) {
    Log(LogType::ERROR, p_level, p_message, p_params);
}

void BaseLogger::SetLogLevel(LogType p_type, int p_level) {
    // A type without a slot in the array throws std::out_of_range, here and in GetLogLevel.
    m_currentLogLevel.at(static_cast<std::size_t>(p_type)) = p_level;
}

int BaseLogger::GetLogLevel(LogType p_type) const {
    return m_currentLogLevel.at(static_cast<std::size_t>(p_type));
}

void BaseLogger::Log(LogType p_type, int p_level, std::string_view p_message, Params p_params) {
    // The level is a minimum for its type: at 2, messages of level 2 and 3 pass and 1 is dropped,
    // before any formatting is done.
    if (p_level >= GetLogLevel(p_type)) {
        const std::string text = engine::Format(p_message, p_params);
        LogString(p_type, m_prefix.empty() ? text : fmt::format("[{}] {}", m_prefix, text));
    }
}

void ConsoleLogger::LogString(LogType p_type, std::string_view p_message) {
    // Indexed by the value of LogType, so the order here must follow that enum.
    constexpr std::array kLevels{engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error};
    engine::Log(kLevels.at(static_cast<std::size_t>(p_type)), p_message);
}

ILogger& LoggerFactory::GetLogger(std::string_view p_prefix) {
    static ConsoleLogger logger{std::string(p_prefix)};
    return logger;
}

}  // namespace Fenwold::Logging
