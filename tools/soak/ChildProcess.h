#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::soak {

/// What a soak is there to find.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Work done in a copy of this process. The game keeps process-wide state, so each launch needs one; it also lets the
/// parent outlive a crash and say what led to it.
class ChildProcess {
public:
    /// A child that leaves a running game behind must not shut it down, nor look for leaks in it.
    enum class Ending { Orderly, Abrupt };

    explicit ChildProcess(const std::function<void()>& p_work, Ending p_ending = Ending::Orderly);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// In the child: one line for the parent.
    static void Tell(std::string_view p_line);
    /// In the child: it is ended as hung unless it says this again, or ends, within that time.
    static void ExpectProgressWithin(unsigned p_seconds);

    /// Waits for the child's next line. Nothing once the child has ended.
    std::optional<std::string> Hear();
    /// Waits for the end, and answers the lines not yet heard. Throws a `Finding` unless the child succeeded.
    std::vector<std::string> Finish();
    /// As `Finish`, after a SIGKILL.
    std::vector<std::string> Kill();

private:
    pid_t m_id = 0;
    std::FILE* m_lines = nullptr;
    bool m_wasKilled = false;
};

}  // namespace velmora::soak
