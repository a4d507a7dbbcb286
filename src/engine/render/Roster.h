#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// The things of one kind that are switched on, in the order in which they were.
template <class T>
class Roster {
public:
    static void Join(T& p_member) {
        Leave(p_member);
        s_members.emplace_back(&p_member);
    }

    /// A member is there once. Those that change most were the last to join, so the search starts at the end.
    static void Leave(const T& p_member) {
        const Lifetime lifetime = Handle<T>(const_cast<T*>(&p_member)).GetLifetime();
        const auto found = std::find_if(s_members.rbegin(), s_members.rend(),
                                        [&](const Handle<T>& p_other) { return p_other.GetLifetime() == lifetime; });
        if (found != s_members.rend()) {
            s_members.erase(std::next(found).base());
        }
    }

    /// Valid until the next join or leave.
    static const std::vector<Handle<T>>& Members() {
        std::erase_if(s_members, [](const Handle<T>& p_member) { return !p_member; });
        return s_members;
    }

private:
    // Never freed, because scenes that are torn down at exit still leave it.
    static inline std::vector<Handle<T>>& s_members = *new std::vector<Handle<T>>();
};

}  // namespace engine
