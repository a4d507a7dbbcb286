/*
 * Turns the outcome of each save into a problem that the player can be told of, and compares a
 * count of unreadable data with a baseline to tell whether any turned up since. The state is
 * static, so the whole process shares it.
 */
#include "progression/storage/SaveStatus.h"

#include <cerrno>
#include <utility>

#include "engine/platform/Files.h"
#include "progression/storage/ProfileJson.h"

namespace velmora {

void SaveStatus::Reset() {
    s_problem = SaveProblem::None;
    s_unreadTold = false;
    // The counts aren't cleared here, so the present total becomes the baseline: after a reset at
    // 3, only a total of 4 or more is news.
    s_unreadBefore = UnreadCount();
}

int SaveStatus::UnreadCount() {
    return static_cast<int>(engine::DamagedSavesRead()) + ProfileJson::ValuesLeftOut();
}

bool SaveStatus::HasUnreadProgress() {
    return !s_unreadTold && UnreadCount() > s_unreadBefore;
}

void SaveStatus::Report(bool p_stored, std::error_code p_why) {
    const SaveProblem problem = p_stored ? SaveProblem::None : ProblemOf(p_why);
    // The new problem is stored before the event, so a handler that asks Problem() sees it. A
    // repeat of the same problem raises nothing.
    if (std::exchange(s_problem, problem) != problem) {
        onChanged.Raise();
    }
}

SaveProblem SaveStatus::ProblemOf(std::error_code p_error) {
    // Only the number is compared, not the category, so the error is taken to carry an errno
    // value; 0 gives Refused.
    switch (p_error.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveProblem::ReadOnly;
        case ENOENT:
            return SaveProblem::Missing;
        case ENOTDIR:
        case EEXIST:
            return SaveProblem::NotAFolder;
        default:
            return SaveProblem::Refused;
    }
}

std::string_view SaveStatus::TextKey(SaveProblem p_problem) {
    switch (p_problem) {
        case SaveProblem::None:
            return {};
        case SaveProblem::DiskFull:
            return "saves_notice_disk_full";
        case SaveProblem::ReadOnly:
            return "saves_notice_read_only";
        case SaveProblem::Missing:
            return "saves_notice_missing";
        case SaveProblem::NotAFolder:
            return "saves_notice_not_a_folder";
        case SaveProblem::Refused:
            return "saves_notice_refused";
    }
    return "saves_notice_refused";
}

}  // namespace velmora
