#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "framework/util/Singleton.h"

namespace Fenwold::Debugging {

/// The framework's logging front. As a component it holds a list of switches that callers may ask about; the logging
/// calls themselves always write.
class DebugMessenger : public Pattern::Singleton::SingletonResourceBehaviour<DebugMessenger> {
public:
    struct DebugSetting {
        static void Describe(engine::Schema<DebugSetting>& p_schema);

        std::string DebugId;
        bool Active = false;
        bool ActiveInDevBuild = false;
    };
    using Arguments = std::initializer_list<engine::FormatArgument>;

    static void Describe(engine::Schema<DebugMessenger>& p_schema);

    /// The class's name without its namespace; worked out once for each type.
    static const std::string& GetTypeName(const std::type_info& p_type);

    /// False without a messenger. An id that is asked about for the first time is registered as switched on.
    static bool CheckDebugActivation(std::string_view p_debugId);
    template <class Sender>
    static bool CheckDebugActivation() {
        return CheckDebugActivation(GetTypeName(typeid(Sender)));
    }

    static void Log(std::string_view p_message) { engine::Log(engine::LogLevel::Info, p_message); }
    static void LogWarning(std::string_view p_message) { engine::Log(engine::LogLevel::Warning, p_message); }
    static void LogError(std::string_view p_message) { engine::Log(engine::LogLevel::Error, p_message); }

    /// These fill "{0}" patterns from a list, and add no prefix.
    static void LogFormat(std::string_view p_message, Arguments p_parameters);
    static void LogWarningFormat(std::string_view p_message, Arguments p_parameters);
    static void LogErrorFormat(std::string_view p_message, Arguments p_parameters);

    /// These take one to four parameters, and put "[Sender] " in front. A place without a parameter prints 0.
    template <class Sender, class... Parameters>
    static void LogFormat(const Sender*, std::string_view p_message, const Parameters&... p_parameters) {
        Log(Prefixed<Sender>(p_message, p_parameters...));
    }
    template <class Sender, class... Parameters>
    static void LogWarningFormat(const Sender*, std::string_view p_message, const Parameters&... p_parameters) {
        LogWarning(Prefixed<Sender>(p_message, p_parameters...));
    }
    template <class Sender, class... Parameters>
    static void LogErrorFormat(const Sender*, std::string_view p_message, const Parameters&... p_parameters) {
        LogError(Prefixed<Sender>(p_message, p_parameters...));
    }

    std::vector<DebugSetting> DebugSettings;

private:
    void OnEnable() override { s_instance = this; }

    template <class Sender, class... Parameters>
    static std::string Prefixed(std::string_view p_message, const Parameters&... p_parameters) {
        static_assert(sizeof...(Parameters) >= 1 && sizeof...(Parameters) <= 4);
        return "[" + GetTypeName(typeid(Sender)) + "] " + engine::Format(p_message, p_parameters..., 0, 0, 0);
    }
};

}  // namespace Fenwold::Debugging
