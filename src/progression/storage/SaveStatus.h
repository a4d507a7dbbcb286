#pragma once

#include <string_view>
#include <system_error>

#include "engine/base/Event.h"

namespace velmora {

/// Why the player's progress could not be stored, in the words that the notice gives.
enum class SaveProblem { None, DiskFull, ReadOnly, Missing, NotAFolder, Refused };

/// Whether the last save of the progress reached the disk, for the notice that tells the player when it did not.
class SaveStatus {
public:
    static SaveProblem Problem() { return s_problem; }
    /// After each save of the progress. `p_why` is the failed write's error.
    static void Report(bool p_stored, std::error_code p_why);
    /// Forgets the problem and what was read, as a new run would.
    static void Reset();

    /// Whether part of the saved progress could not be read since the start (a damaged copy gave way to an older one
    /// or to none, or a value of the wrong kind kept its default), and the player has not been told yet.
    static bool HasUnreadProgress();
    /// Once the notice has told the player; it is told once for each run.
    static void MarkUnreadProgressTold() { s_unreadTold = true; }

    static SaveProblem ProblemOf(std::error_code p_error);
    /// The key of the text that names the problem; empty for none.
    static std::string_view TextKey(SaveProblem p_problem);

    /// Raised when the problem changes, and so when a save succeeds again.
    static inline engine::Event<> onChanged;

private:
    static int UnreadCount();

    static inline SaveProblem s_problem = SaveProblem::None;
    static inline bool s_unreadTold = false;
    static inline int s_unreadBefore = 0;
};

}  // namespace velmora
