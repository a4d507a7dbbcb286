#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

/// The things of one kind that are switched on, in the order in which they were.
template <class T>
class Roster {
public:
    static void Join(T& p_member) {
        const Handle<T> member(&p_member);
        if (!s_joined.insert(Key(member)).second) {
            Remove(member);
        }
        s_members.push_back(member);
    }

    static void Leave(const T& p_member) {
        const Handle<T> member(const_cast<T*>(&p_member));
        if (s_joined.erase(Key(member)) > 0) {
            Remove(member);
        }
    }

    /// Valid until the next join or leave.
    static const std::vector<Handle<T>>& Members() {
        std::erase_if(s_members, [](const Handle<T>& p_member) {
            if (p_member) {
                return false;
            }
            s_joined.erase(Key(p_member));
            return true;
        });
        return s_members;
    }

private:
    static std::uint64_t Key(const Handle<T>& p_member) {
        const Lifetime lifetime = p_member.GetLifetime();
        return std::uint64_t{lifetime.slot} << 32 | lifetime.generation;
    }

    /// A member is there once. Those that change most were the last to join, so the search starts at the end.
    static void Remove(const Handle<T>& p_member) {
        const Lifetime lifetime = p_member.GetLifetime();
        const auto found = std::find_if(s_members.rbegin(), s_members.rend(),
                                        [&](const Handle<T>& p_other) { return p_other.GetLifetime() == lifetime; });
        if (found != s_members.rend()) {
            s_members.erase(std::next(found).base());
        }
    }

    // Never freed, because scenes that are torn down at exit still leave it.
    static inline std::vector<Handle<T>>& s_members = *new std::vector<Handle<T>>();
    static inline std::unordered_set<std::uint64_t>& s_joined = *new std::unordered_set<std::uint64_t>();
};

}  // namespace engine
