#pragma once

#include <cstdint>
#include <set>

#include "framework/util/Singleton.h"

namespace Fenwold::UI::Debugger {

enum class EUIDebugState : std::uint8_t { ConfigurationLoad, ChangeState };

/// Switches for the UI framework's diagnostic log lines. The game turns none of them on.
class UIDebugStateManager : public Pattern::Singleton::Singleton<UIDebugStateManager> {
public:
    void EnableDebug(EUIDebugState p_switch) { m_enabled.insert(p_switch); }
    void DisableDebug(EUIDebugState p_switch) { m_enabled.erase(p_switch); }
    bool IsDebugEnabled(EUIDebugState p_switch) const { return m_enabled.contains(p_switch); }

private:
    friend Singleton;
    UIDebugStateManager() = default;

    std::set<EUIDebugState> m_enabled;
};

}  // namespace Fenwold::UI::Debugger
