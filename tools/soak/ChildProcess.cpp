/*
 * Runs a piece of work in a forked child and carries its lines back through a pipe. The child
 * writes with Tell, the parent reads with Hear, and a failure arrives either as a marked line or
 * as the exit status; both become a Finding. Finish reads to the end of the pipe before it
 * collects the status, and Kill goes the same way.
 */
#include "soak/ChildProcess.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace velmora::soak {
namespace {

// Shares the pipe with ordinary lines, so no line passed to Tell may begin with it.
constexpr std::string_view kFailureMark = "failed: ";

int g_pipeToParent = -1;

// Must not return, or the child would carry on with the parent's code from the fork onwards.
[[noreturn]] void RunAndExit(const std::function<void()>& p_work, ChildProcess::Ending p_ending) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        p_work();
    } catch (const std::exception& error) {
        ChildProcess::Tell(fmt::format("{}{}", kFailureMark, error.what()));
        // _Exit flushes nothing, so the report would be lost without this.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    if (p_ending == ChildProcess::Ending::Abrupt) {
        std::_Exit(EXIT_SUCCESS);
    }
    std::exit(EXIT_SUCCESS);
}

std::string DescribeEnd(int p_status) {
    if (!WIFSIGNALED(p_status)) {
        return fmt::format("it ended with code {}; see the report above", WEXITSTATUS(p_status));
    }
    return WTERMSIG(p_status) == SIGALRM ? "it hung" : fmt::format("it crashed: {}", ::strsignal(WTERMSIG(p_status)));
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& p_work, Ending p_ending) {
    std::array<int, 2> ends{};
    // Text still in a buffer would be copied by the fork and printed twice.
    std::fflush(nullptr);
    if (::pipe(ends.data()) != 0 || (m_id = ::fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "no process can be started");
    }
    if (m_id == 0) {
        ::close(ends[0]);
        g_pipeToParent = ends[1];
        RunAndExit(p_work, p_ending);
    }
    ::close(ends[1]);
    // The parent's copy of the write end is closed by now; while it stayed open, reading would
    // never meet the end.
    m_lines = ::fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    // Zero after Finish has collected the child, whose id may by then belong to another process.
    if (m_id != 0) {
        ::kill(m_id, SIGKILL);
        ::waitpid(m_id, nullptr, 0);
    }
    std::fclose(m_lines);
}

void ChildProcess::Tell(std::string_view p_line) {
    // One write, so that a kill never leaves half a line.
    const std::string line = fmt::format("{}\n", p_line);
    if (::write(g_pipeToParent, line.data(), line.size()) < 0) {
        std::_Exit(EXIT_FAILURE);
    }
}

void ChildProcess::ExpectProgressWithin(unsigned p_seconds) {
    ::alarm(p_seconds);
}

std::optional<std::string> ChildProcess::Hear() {
    std::string line;
    for (int character = std::fgetc(m_lines); character != '\n'; character = std::fgetc(m_lines)) {
        // A last line without its newline is dropped.
        if (character == EOF) {
            return std::nullopt;
        }
        line += static_cast<char>(character);
    }
    if (line.starts_with(kFailureMark)) {
        throw Finding(line.substr(kFailureMark.size()));
    }
    return line;
}

std::vector<std::string> ChildProcess::Finish() {
    std::vector<std::string> lines;
    // Reading comes before waiting, as a child blocked on a full pipe would never end.
    while (std::optional<std::string> line = Hear()) {
        lines.push_back(std::move(*line));
    }
    int status = 0;
    ::waitpid(std::exchange(m_id, 0), &status, 0);
    // A SIGKILL is accepted only if Kill sent it. A child that failed by itself before the signal
    // came is still reported.
    if (status != 0 && !(m_wasKilled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
        throw Finding(DescribeEnd(status));
    }
    return lines;
}

std::vector<std::string> ChildProcess::Kill() {
    m_wasKilled = true;
    ::kill(m_id, SIGKILL);
    return Finish();
}

}  // namespace velmora::soak
