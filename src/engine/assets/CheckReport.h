#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace engine {

/// The faults that a check of the content has found, each once, as "file:line: message".
class CheckReport {
public:
    void Add(const Location& p_where, std::string_view p_message);
    void Add(const ContentError& p_error);

    /// Runs a step, and turns a `ContentError` that it throws into a fault.
    template <class Step>
    void Try(Step&& p_step) {
        try {
            p_step();
        } catch (const ContentError& error) {
            Add(error);
        }
    }

    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    std::vector<std::string> m_faults;
};

/// Loads every asset, template and scene without running any, and applies each `Check` and each registered rule.
CheckReport CheckContent();

}  // namespace engine
