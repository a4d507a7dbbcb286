#pragma once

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

    static void Leave(const T& p_member) {
        std::erase_if(s_members, [&](const Handle<T>& p_other) { return !p_other || p_other.Get() == &p_member; });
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
